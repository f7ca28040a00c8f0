#pragma once
// The battle frame of an allied monster shown as a minion: the monster's own
// name (when the frame has a name label) and its small square portrait.

#include "ui/hud/battle/GUIHUD_BattleUnit.h"

class GUIHUD_BattleMinion : public GUIHUD_BattleUnit {
 public:
  bool Initialize(const std::any& data) override;
  void OnChangeName(const std::string* name) override;
  void OnChangePortrait() override;
  using GUIHUD_BattleUnit::OnChangePortrait;
  void PortraitInit() override;
};
