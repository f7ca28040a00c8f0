#pragma once
// The own avatar's battle frame (also the opponent's frame in a duel): the
// player frame, whose successful initialisation runs the registration's
// completion callback; the level shows in the portrait only (once the
// portrait's player is known), and the MP regeneration interval paces the
// filling effect of the mana pips.

#include "ui/hud/battle/GUIHUD_BattlePartyCommon.h"

class GUIHUD_BattleAvatarCommon : public GUIHUD_BattlePartyCommon {
 public:
  bool Initialize(const std::any& data) override;
  // The interval in milliseconds.
  void OnChangeRegen(int32_t newValue) override;
  void OnChangeLv(int32_t val, bool isInit) override;
  void PortraitInit() override;
};
