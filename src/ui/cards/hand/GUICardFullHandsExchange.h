#pragma once
// The out paths of a full-hand exchange: node 0 is where the thrown-out hand
// gathers, node 1 where it enters the pile.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "ui/cards/hand/GUICardNode.h"

class GUICardFullHandsExchange : public engine::Behaviour {
 public:
  engine::Ref<GUICardNode> m_HandsOutNode;
  BOOST_DESCRIBE_CLASS(GUICardFullHandsExchange, (), (m_HandsOutNode), (), ())
  void Init() {}
};
