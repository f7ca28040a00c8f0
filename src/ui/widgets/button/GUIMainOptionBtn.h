#pragma once
// An option button of the main menu: `OnBtn` shows `On`, `OffBtn` shows `Off`.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "ui/widgets/GUIOnOffPair.h"

class GUIMainOptionBtn : public engine::Behaviour, public GUIOnOffPair {
 public:
  void OnBtn() { Show(true); }
  void OffBtn() { Show(false); }
  BOOST_DESCRIBE_CLASS(GUIMainOptionBtn, (GUIOnOffPair), (), (), ())
};
