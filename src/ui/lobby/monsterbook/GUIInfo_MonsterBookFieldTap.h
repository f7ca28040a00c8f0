#pragma once
// A field tab of the monster book: its data is the open field's name, shown
// on its button; a tab without data hides itself.

#include "ui/widgets/tabs/GUIMenuTap_Base.h"

class GUIInfo_MonsterBookFieldTap : public GUIMenuTap_Base {
 public:
  void UpdateData(bool isActive, const std::any& data) override;
};
