#pragma once
// An option button of the main menu: `OnBtn` shows `On`, `OffBtn` shows `Off`.

#include "engine/Component.h"
#include "ui/widgets/GUIOnOffPair.h"

class GUIMainOptionBtn : public engine::Behaviour, public GUIOnOffPair {
 public:
  void OnBtn() { Show(true); }
  void OffBtn() { Show(false); }
};
