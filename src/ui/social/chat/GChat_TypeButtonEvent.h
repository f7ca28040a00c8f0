#pragma once
// A chat channel button: its lit and unlit looks and its "new" mark.
// GChatExtension_ButtonOnOff is the same button under its other name.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

class GChat_TypeButtonEvent : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> On;
  engine::Ref<engine::GameObject> Off;
  engine::Ref<engine::GameObject> Mark;
  BOOST_DESCRIBE_CLASS(GChat_TypeButtonEvent, (), (On, Off, Mark), (), ())

  // Lit (the mark goes) or unlit.
  void SetShow(bool isOn);
  void SetMark(bool isShow);
  void MarkOff() { SetMark(false); }
};

class GChatExtension_ButtonOnOff : public GChat_TypeButtonEvent {};
