#pragma once
// The battle fields' touch type: a tap walks the avatar to the ground point of
// the nearest hit when the ground comes first in the pick, or asks the server
// to target the first picked unit the avatar may select (GAME_SELECT_TARGET);
// the drags, press and tooltip go to their bound callbacks. Ends by
// withdrawing from the catcher only.

#include "world/touch/GTouchType.h"

class GTouchType_BattleField : public GTouchType {
 public:
  void OnBegin(OnDragStart dragStart, OnDrag drag, OnDragEnd dragEnd, OnClick click, OnPress press,
               OnToolTip toolTip) override;
  void _OnClick() override;
  void OnEnd() override { Withdraw(); }
};
