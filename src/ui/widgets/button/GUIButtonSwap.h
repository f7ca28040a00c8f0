#pragma once
// Shows `On` or `Off` by a flag.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "ui/widgets/GUIOnOffPair.h"

class GUIButtonSwap : public engine::Behaviour, public GUIOnOffPair {
 public:
  void SetOn(bool isShow) { Show(isShow); }
  BOOST_DESCRIBE_CLASS(GUIButtonSwap, (GUIOnOffPair), (), (), ())
};
