#pragma once
// The draw pile's background: slides in once per battle (0.3 s from node 0 to
// node 1 of its path) when the pile is first built.

#include <boost/describe/class.hpp>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "ui/cards/hand/GUICardNode.h"

class GUICardDeckBG : public engine::Behaviour {
 public:
  engine::Ref<GUICardNode> m_DeckBgInNode;
  BOOST_DESCRIBE_CLASS(GUICardDeckBG, (), (m_DeckBgInNode), (), ())

  void Awake() override { ResetDeckInFlag(); }
  void Init() {}
  void ResetDeckInFlag();
  void OnDeckIn();
  void MovePosition(const engine::Vector3& position, float duration, std::function<void()> action);
  void DeckInComplate() {}
  void DeckOutComplate() {}

  int64_t m_TweenID = 0;
  bool m_bDeckIn = false;
};
