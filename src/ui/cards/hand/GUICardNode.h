#pragma once
// A path of the battle hand: the marker poses every card movement walks
// (Trans: world position, world rotation, local scale), each step with its
// duration and the wait before it. Set in the card window's template; the
// nodes are shared, so a duration written to one stays on it.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

struct CardNode {
  engine::Ref<engine::Transform> Trans;
  float Duration = 1.0f;
  float Delay = 0.0f;
};
BOOST_DESCRIBE_STRUCT(CardNode, (), (Trans, Duration, Delay))

class GUICardNode : public engine::Behaviour {
 public:
  using CardNode = ::CardNode;
  std::vector<CardNode> m_CardNode;
  BOOST_DESCRIBE_CLASS(GUICardNode, (), (m_CardNode), (), ())

  // The first node, or none for an empty path.
  CardNode* First() { return m_CardNode.empty() ? nullptr : &m_CardNode.front(); }
};

// The nodes of a path, empty without one.
inline const std::vector<CardNode>& PathOf(const engine::Ref<GUICardNode>& node) {
  static const std::vector<CardNode> kNone;
  return node ? node->m_CardNode : kNone;
}
// A path of one node of `node` (empty when it has no such node).
inline std::vector<CardNode> NodeOf(const engine::Ref<GUICardNode>& node, size_t index) {
  if (!node || index >= node->m_CardNode.size()) return {};
  return {node->m_CardNode[index]};
}
