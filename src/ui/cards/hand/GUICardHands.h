#pragma once
// The hand of a battle: the card objects held, left to right, in the order
// they were added. It lays the hand out (every card glides in 0.5 s to a pose
// chosen from the hand's situation, the selection and whether the card can be
// played now), carries out the touches of the Hands state (a tap plays a card,
// a drag shows an enlarged preview that follows the finger and plays the card
// when released outside the hand area), and follows HP, MP, the modifiers and
// the manager's requests to lower, raise, hide and show the hand. The card
// objects are children of the hand's object while they are in it.

#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/Behaviour.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "ui/cards/hand/GUICardNode.h"

class GUICard;
class GUICombo;
class GUILongTapUseGuide;
namespace engine {
class Panel;
class WidgetCollider;
}  // namespace engine

class GUICardHands : public engine::Behaviour {
 public:
  // Events "ReadyPulloutComplate" and "OnUseCard" (the card); steps add and remove their handlers.
  using OnCallBackFunc = engine::MulticastDelegate<void(const std::string& CallBackEvent, const ObjectArray& Param)>;

  engine::Ref<GUICardNode> m_HandsBasePosNode;
  engine::Ref<GUICardNode> m_LongTapPosNode;
  engine::Ref<GUICardNode> m_CardInvaildPosNode;
  engine::Ref<GUICardNode> m_CardInvisiblePosNode;
  engine::Ref<GUILongTapUseGuide> m_LongTapUseGuide;
  engine::Ref<engine::WidgetCollider> m_LongTapUseCollider;
  engine::Ref<GUICombo> m_Combo;
  engine::Ref<engine::Panel> m_BasePanel;
  BOOST_DESCRIBE_CLASS(GUICardHands, (),
                       (m_HandsBasePosNode, m_LongTapPosNode, m_CardInvaildPosNode, m_CardInvisiblePosNode,
                        m_LongTapUseGuide, m_LongTapUseCollider, m_Combo, m_BasePanel),
                       (), ())

  void Init();
  void OnEnable() override;
  void Update() override;

  const std::vector<engine::Ref<GUICard>>& GetHands() const { return m_CardHands; }
  void AddCard(GUICard* newCard);
  void RemoveHands(GUICard* card);
  void ClearHandsAll();
  void DestroyHandsAll();
  void Destory() { DestroyHandsAll(); }
  void KillTween(bool complate);
  void OnMpModifier();
  void UpdateValidCard();
  void OnChangeMp(int32_t mp);
  void OnChangeHp(int32_t hp);
  void OnCardSorting(bool colliderCheck = false);
  void OnCardSortingReset();
  float GetCardOffsetX(const engine::Vector3& pos, float horizontal) const;
  void OnCardSelectStart(GUICard* card);
  void OnCardSelectUp(GUICard* card);
  void OnCardDragStart(GUICard* card);
  void OnCardDragEndUp(GUICard* card);
  void OnUseCard(GUICard* card);
  void ResetSelectCard();
  void SignalOut();
  void FullOut() { SignalOut(); }
  void SignalIn();
  void FullIn() { SignalIn(); }
  void PhaseStart();
  void PhaseEnd();
  void OnVisible(bool visible);
  void SetHandsBoxCollier(bool enable);
  void UpdateFactionEffect();
  void SetTacicsEffectDisable();
  void UpdateCombo();

  std::vector<engine::Ref<GUICard>> m_CardHands;
  bool m_bUpdatePreivewPos = false;
  OnCallBackFunc CallBackFunc;

 private:
  // The hand's situation for a layout (the gone cards dropped first): hidden,
  // lowered, the centre and scale of a card in play and the card spacing.
  struct Situation {
    bool hidden, lowered;
    engine::Vector3 base, scale;
    float spacing;
  };
  Situation Read();
  template <class F>
  void Each(F f) const {
    for (const auto& c : m_CardHands)
      if (c) f(*c);
  }
  bool InPlay() const;
  bool ReleasedInsideHand() const;
  static float NodeY(const engine::Ref<GUICardNode>& node, float fallback);
};
