#pragma once
// The path of a card the server creates straight into the hand (quick return).

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "ui/cards/hand/GUICardNode.h"

class GUICard;
struct NDCardAddToHands;

class GUICardOutList : public engine::Behaviour {
 public:
  engine::Ref<GUICardNode> m_OutBaseNode;
  BOOST_DESCRIBE_CLASS(GUICardOutList, (), (m_OutBaseNode), (), ())

  void Init() {}
  // Makes the record's first card and flies it into the hand; false when
  // nothing was made (no first id, or the template gives no card).
  bool QuickReturn(const NDCardAddToHands& recv);
  void QuickReturnComplate(GUICard* card);
};
