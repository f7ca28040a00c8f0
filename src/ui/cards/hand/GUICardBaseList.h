#pragma once
// Marks the object under which card objects made outside the draw pile are
// created (the battle-start shuffle, a draw from an empty pile).

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"

class GUICardBaseList : public engine::Behaviour {
 public:
  void Init() {}
  BOOST_DESCRIBE_CLASS(GUICardBaseList, (), (), (), ())
};
