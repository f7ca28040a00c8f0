#pragma once
// A button that shows its `On` or its `Off` object.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "ui/widgets/GUIOnOffPair.h"

class GUIButtonOnOffBase : public engine::Behaviour, public GUIOnOffPair {
 public:
  virtual void SetOn() { Show(true); }
  virtual void SetOff() { Show(false); }
  BOOST_DESCRIBE_CLASS(GUIButtonOnOffBase, (GUIOnOffPair), (), (), ())
};
