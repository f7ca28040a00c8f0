#pragma once
// The paths of a hand shuffle: out of the hand into the pile, and the new
// cards into the hand.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "ui/cards/hand/GUICardNode.h"

class GUICardHandsShuffle : public engine::Behaviour {
 public:
  engine::Ref<GUICardNode> m_HandsOutNode;
  engine::Ref<GUICardNode> m_HandsShuffleNode;
  BOOST_DESCRIBE_CLASS(GUICardHandsShuffle, (), (m_HandsOutNode, m_HandsShuffleNode), (), ())
  void Init() {}
};
