#pragma once
// Touch type picking minions only. It acts through the callbacks bound at its begin.

#include "world/touch/GTouchType.h"

class GTouchType_Minion : public GTouchType {
 public:
  void OnBegin(OnDragStart dragStart, OnDrag drag, OnDragEnd dragEnd, OnClick click, OnPress press,
               OnToolTip toolTip) override {
    GTouchType::OnBegin(std::move(dragStart), std::move(drag), std::move(dragEnd), std::move(click),
                        std::move(press), std::move(toolTip));
    SetPickableLayers({"Minion"});
  }
};
