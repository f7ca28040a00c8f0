#pragma once
// The blessing list's adapter: the auras of a list of aura id and aura, each
// row handed its aura and the window to refresh.

#include <cstdint>
#include <utility>
#include <vector>

#include "ui/widgets/scroll/GUIScroll_Updater.h"

class GAuraBase;

class GUIBlessBuff_ScrollUpdater : public GUIScroll_Updater {
 public:
  // What the window hands over: aura id and aura, in the avatar's list order.
  using BlessList = std::vector<std::pair<int32_t, const GAuraBase*>>;

  void SetData(const std::any& data) override;
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex) override;
  void Clear() override { GUIScroll_Updater::Clear(); }
};
