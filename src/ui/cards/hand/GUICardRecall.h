#pragma once
// The recall panel: after a recall answer it makes the new pile's face-down
// card objects at the recall point, flies the top one onto the pile 0.5 s
// later, then deals the cards the server drew after the recall (kept by
// Pullout) into the hand, one every 0.2 s, and changes to Hands when the last
// one lands (at once when there is none, or nothing can come).

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "ui/cards/hand/GUICardNode.h"

class GUICard;
struct NDCardReCall;
struct NDCardAddToHands;

class GUICardRecall : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> m_RecallEffect;
  engine::Ref<GUICardNode> m_RecallNode;
  engine::Ref<GUICardNode> m_PulloutNode;
  BOOST_DESCRIBE_CLASS(GUICardRecall, (), (m_RecallEffect, m_RecallNode, m_PulloutNode), (), ())

  void Awake() override { Init(); }
  void Init() {
    if (m_RecallEffect) m_RecallEffect->SetActive(false);
  }
  engine::Routine RecallDeck(NDCardReCall data);
  void Pullout(const NDCardAddToHands& recv);
  void OnRecallComplate(GUICard* card);
  engine::Routine RecallPullout(std::vector<uint32_t> cards);
  void RecallComplate(GUICard* card);
  void RecallPulloutComplate(GUICard* card);
  void OnCreateRecallEffect();
  void StopCoroutine();

  std::optional<std::vector<uint32_t>> m_Cards;
  engine::Coroutine m_EffectCoroutine;
  engine::Coroutine m_RecallCoroutine;

 private:
  engine::Routine HideEffect(engine::Ref<GUICardRecall> self);
  void BackToHands();
};
