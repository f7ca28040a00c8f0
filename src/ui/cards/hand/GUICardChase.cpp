/*
 * Keeps the chase cards in a row centred on the base node. Adding a card, selecting one or
 * resetting the selection runs CardSorting, which finds the left end and lets OffsetSort send each
 * card to its place. The selected card differs only in scale, and the list order is the order from
 * left to right.
 */
#include "ui/cards/hand/GUICardChase.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Panel.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardMgr.h"

void GUICardChase::AddChaseCard(GUICard* card) {
  if (!card) return;
  m_ChaseCardList.emplace_back(card);
  card->transform()->SetParent(transform());
  CardSorting();
}

void GUICardChase::RemoveChaseCard(GUICard* card) {
  // Also drops entries whose card is already destroyed. The remaining cards don't close up until
  // the next CardSorting.
  std::erase_if(m_ChaseCardList, [card](const engine::Ref<GUICard>& c) { return !c || c.Get() == card; });
}

bool GUICardChase::isValidCard(GUICard* card) const {
  return card && std::any_of(m_ChaseCardList.begin(), m_ChaseCardList.end(),
                             [card](const engine::Ref<GUICard>& c) { return c.Get() == card; });
}

void GUICardChase::OnCardSelectStart(GUICard* card) {
  if (!isValidCard(card)) return;
  m_SelectCard.Reset(card);
  CardSorting();
}

bool GUICardChase::OnCardSelectUp(GUICard* card) {
  if (!isValidCard(card)) return false;
  m_SelectCard.Reset(card);
  // Blocks touches on every chase card, not just the chosen one.
  SetChaseBoxCollier(false);
  return true;
}

void GUICardChase::OnResetCard() {
  m_SelectCard.Reset();
  CardSorting();
}

void GUICardChase::CardSorting() {
  std::erase_if(m_ChaseCardList, [](const engine::Ref<GUICard>& c) { return !c; });
  const int n = static_cast<int>(m_ChaseCardList.size());
  if (n < 1) return;
  const float o = GUICardMgr::Get()->GetCardOffset();
  const std::vector<CardNode> base = NodeOf(m_ChaseBaseNode, 0);
  const float b = base.empty() || !base[0].Trans ? 0.0f : base[0].Trans->position().x;
  // Integer halving centres an odd row, and an even one needs half a step more: with b 0 and o 10,
  // three cards start at -10 and four at -20 + 5 = -15, ending at 15.
  float x0 = b - o * static_cast<float>(n / 2);
  if (n % 2 == 0) x0 += o / 2.0f;
  OffsetSort(x0);
}

void GUICardChase::OffsetSort(float offset) {
  const std::vector<CardNode> base = NodeOf(m_ChaseBaseNode, 0);
  engine::Vector3 angles;
  m_CardStartPosition = {};
  if (!base.empty() && base[0].Trans) {
    m_CardStartPosition = base[0].Trans->position();
    angles = base[0].Trans->eulerAngles();
  }
  const float o = GUICardMgr::Get()->GetCardOffset();
  for (size_t k = 0; k < m_ChaseCardList.size(); ++k) {
    GUICard* card = m_ChaseCardList[k].Get();
    if (!card) continue;
    const bool selected = m_SelectCard && m_SelectCard.Get() == card;
    card->MovePosition({offset + o * static_cast<float>(k), m_CardStartPosition.y, m_CardStartPosition.z}, angles,
                       selected ? m_SelectCardScale : m_CardScale, 0.3f, 0.0f, nullptr);
  }
}

// The selected card is handled last and so gets the highest depth of the row.
void GUICardChase::SetDepthShorting() {
  for (const auto& c : m_ChaseCardList)
    if (c && c.Get() != m_SelectCard.Get()) CardShorting(c.Get());
  if (m_SelectCard) CardShorting(m_SelectCard.Get());
}

void GUICardChase::CardShorting(GUICard* card) {
  engine::Panel* own = gameObject()->GetComponent<engine::Panel>();
  engine::Panel* cardPanel = card ? card->gameObject()->GetComponent<engine::Panel>() : nullptr;
  if (!own || !cardPanel) return;
  cardPanel->SetDepth(own->depth() + m_RenderDepth);
  ++m_RenderDepth;
}

void GUICardChase::SetChaseBoxCollier(bool enable) {
  for (const auto& c : m_ChaseCardList)
    if (c) c->SetBoxCollier(enable);
}

void GUICardChase::KillTween(bool complete) {
  // Works on a copy, since completing a movement runs its callback, which may change the list.
  const auto cards = m_ChaseCardList;
  for (const auto& c : cards)
    if (c) c->KillTween(complete);
}

void GUICardChase::Destory() {
  KillTween(true);
  for (const auto& c : m_ChaseCardList) {
    if (!c) continue;
    // Cleared after the movements have ended, so that the completing KillTween in the card's
    // OnDestroy cannot call back into the hand.
    c->m_Callback = nullptr;
    engine::Object::Destroy(c->gameObject());
  }
  m_ChaseCardList.clear();
}
