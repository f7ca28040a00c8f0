#pragma once
// The data adapter of the mission lists (period, general and event windows):
// SetData takes the shown missions (std::vector<const GMissionInfo*>) and keeps
// a copy of each server record, so that a row never reads a record the model
// has since replaced; ChangeScroll hands a row its record as [GMission*].

#include "ui/widgets/scroll/GUIScroll_Updater.h"

class GUIMission_ScrollUpdaterPeriod : public GUIScroll_Updater {
 public:
  void SetData(const std::any& data) override;
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex) override;
  void Clear() override { GUIScroll_Updater::Clear(); }
};
