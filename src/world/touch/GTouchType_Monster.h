#pragma once
// Touch type picking monsters only. It acts through the callbacks bound at its begin.

#include "world/touch/GTouchType.h"

class GTouchType_Monster : public GTouchType {
 public:
  void OnBegin(OnDragStart dragStart, OnDrag drag, OnDragEnd dragEnd, OnClick click, OnPress press,
               OnToolTip toolTip) override {
    GTouchType::OnBegin(std::move(dragStart), std::move(drag), std::move(dragEnd), std::move(click),
                        std::move(press), std::move(toolTip));
    SetPickableLayers({"Monster"});
  }
};
