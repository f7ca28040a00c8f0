#pragma once
// The battle frame of the targeted monster and of the boss: the monster's own
// name (whatever name it is given) and its portrait by kind, a boss larger.

#include "ui/hud/battle/GUIHUD_BattleUnit.h"

class GUIHUD_BattleMonsterCommon : public GUIHUD_BattleUnit {
 public:
  bool Initialize(const std::any& data) override;
  void OnChangeName(const std::string* name) override;
  // Both show the portrait again (the school is not read).
  void OnChangeSchool(Type_School school) override;
  void OnChangePortrait() override;
  using GUIHUD_BattleUnit::OnChangePortrait;
  void OnChangeFrame() override {}
};
