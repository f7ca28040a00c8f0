#pragma once
// The battle frame of an allied monster shown as an NPC: the monster's own
// name and its small square portrait.

#include "ui/hud/battle/GUIHUD_BattleUnit.h"

class GUIHUD_BattleNPCCommon : public GUIHUD_BattleUnit {
 public:
  bool Initialize(const std::any& data) override;
  void OnChangeName(const std::string* name) override;
  void OnChangePortrait() override;
  using GUIHUD_BattleUnit::OnChangePortrait;
  void PortraitInit() override;
};
