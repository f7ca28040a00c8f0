#pragma once
// Switches between two sides: its own object (the first) and `Target` (the
// second).

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

class GUISwitchGameObject : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Target;
  BOOST_DESCRIBE_CLASS(GUISwitchGameObject, (), (Target), (), ())

  // Shows the first side when the second shows now.
  void ShowFirst();
  // Shows the second side when the first shows now.
  void ShowSecond();
  // Shows the side that is hidden; nothing when both are hidden.
  void Change();
  // Whether the first side (its own object, itself) is active.
  bool IsFirst() const { return gameObject()->activeSelf(); }
};
