#pragma once
// The chase row: the cards the server offers, side by side and centred on the
// row's base node; the touched card is enlarged and drawn on top. The chase
// states move the cards along its paths.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "ui/cards/hand/GUICardNode.h"

class GUICard;

class GUICardChase : public engine::Behaviour {
 public:
  engine::Ref<GUICardNode> m_ChaseNode;
  engine::Ref<GUICardNode> m_ChaseBaseNode;
  engine::Ref<GUICardNode> m_ChaseCancelNode;
  engine::Ref<GUICardNode> m_ChaseSelectNode;
  engine::Vector3 m_CardScale{0.45f, 0.45f, 0.45f};
  engine::Vector3 m_SelectCardScale{0.6f, 0.6f, 0.6f};
  BOOST_DESCRIBE_CLASS(GUICardChase, (),
                       (m_ChaseNode, m_ChaseBaseNode, m_ChaseCancelNode, m_ChaseSelectNode, m_CardScale,
                        m_SelectCardScale),
                       (), ())

  void Init() {}
  void OnEnable() override { m_RenderDepth = 1; }
  void AddChaseCard(GUICard* card);
  void RemoveChaseCard(GUICard* card);
  bool isValidCard(GUICard* card) const;
  void OnCardSelectStart(GUICard* card);
  bool OnCardSelectUp(GUICard* card);
  void OnResetCard();
  void CardSorting();
  void OffsetSort(float offset);
  void SetDepthShorting();
  void CardShorting(GUICard* card);
  void SetChaseBoxCollier(bool enable);
  void KillTween(bool complete);
  void Destory();

  std::vector<engine::Ref<GUICard>> m_ChaseCardList;
  engine::Vector3 m_CardStartPosition;
  engine::Ref<GUICard> m_SelectCard;
  int32_t m_RenderDepth = 1;
};
