#pragma once
// The shuffle widget of the card hand: the anchors the hand's shuffle
// animation moves cards between, and a completion effect flashed for half a
// second when the cards have been mixed. Each flash starts its own hide
// routine (on the window manager); a later flash does not cancel it.

#include <boost/describe/class.hpp>

#include "ui/cards/hand/GUICardNode.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

class GUIShuffle : public engine::Behaviour {
 public:
  static constexpr float kEffectSeconds = 0.5f;
  // Above the panel's first queue, so the effect draws over its widgets.
  static constexpr int kEffectQueueOffset = 2;

  engine::Ref<engine::GameObject> m_SuffleCompleteEffect;
  // Anchors of the hand's shuffle animation: the left and right fans and the
  // way into the draw pile.
  engine::Ref<GUICardNode> m_MixLeftNode;
  engine::Ref<GUICardNode> m_MixRightNode;
  engine::Ref<GUICardNode> m_CardDeckNode;
  BOOST_DESCRIBE_CLASS(GUIShuffle, (), (m_SuffleCompleteEffect, m_MixLeftNode, m_MixRightNode, m_CardDeckNode), (),
                       ())

  void Awake() override { Init(); }
  // Shown, the effect hidden.
  void Init();
  void OnCreateSuffleEffect();
  void OnEnd();
  // The panel starts its queue at a fixed value; every material under
  // `effect` draws 2 above it.
  void SetEffectSorting(engine::GameObject* effect);

 private:
  static engine::Routine HideEffect(engine::Ref<engine::GameObject> effect);
};
