#pragma once
// Touch type picking the ground alone: aiming at a point (taps, the charging hold, the ground flick). It acts through the callbacks bound at its begin.

#include "world/touch/GTouchType.h"

class GTouchType_BGCollision : public GTouchType {
 public:
  void OnBegin(OnDragStart dragStart, OnDrag drag, OnDragEnd dragEnd, OnClick click, OnPress press,
               OnToolTip toolTip) override {
    GTouchType::OnBegin(std::move(dragStart), std::move(drag), std::move(dragEnd), std::move(click),
                        std::move(press), std::move(toolTip));
    SetPickableLayers({"BG_Collision_Land"});
  }
  // Ends by withdrawing from the catcher only (its hits and callbacks stay).
  void OnEnd() override { Withdraw(); }
};
