/*
 * Passes card touches on to the hand layout, which OnBegin takes from the owner or, when that is
 * not a GUICardHands, from the manager; with neither, touches do nothing.
 */
#include "ui/cards/hand/states/GCardStateHands.h"

#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"

void GCardStateHands::OnBegin(engine::Component* owner, const CardStateArg& /*arg*/) {
  m_Owner.Reset(dynamic_cast<GUICardHands*>(owner));
  if (!m_Owner) m_Owner.Reset(GUICardMgr::Get()->GetCardHands());
}

void GCardStateHands::OnCardSelectStart(GUICard* card) {
  if (m_Owner) m_Owner->OnCardSelectStart(card);
}

void GCardStateHands::OnCardSelectUp(GUICard* card) {
  if (m_Owner) m_Owner->OnCardSelectUp(card);
}

void GCardStateHands::OnCardDragStart(GUICard* card) {
  if (m_Owner) m_Owner->OnCardDragStart(card);
}

void GCardStateHands::OnCardDragEnd(GUICard* card) {
  if (m_Owner) m_Owner->OnCardDragEndUp(card);
}
