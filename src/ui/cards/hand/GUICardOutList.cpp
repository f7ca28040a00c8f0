/*
 * Creates a card under this object, fills it with the server's id and the current MP modifiers and
 * sends it along the out path; on arrival it joins the hand.
 */
#include "ui/cards/hand/GUICardOutList.h"

#include "engine/GameObject.h"
#include "net/protocol/records/CardMessages.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"

bool GUICardOutList::QuickReturn(const NDCardAddToHands& recv) {
  if (recv.Cards.empty() || recv.Cards[0] == 0) return false;
  GUICardMgr* mgr = GUICardMgr::Get();
  GUICard* card = mgr->NewCard(gameObject());
  if (!card) return false;
  card->SetCardInfo(recv.Cards[0], mgr->MpModifiers);
  card->SetCardActive(true);
  engine::Ref<GUICardOutList> self(this);
  card->MoveStart(PathOf(m_OutBaseNode), [self](GUICard* c) {
    if (self) self->QuickReturnComplate(c);
  });
  return true;
}

void GUICardOutList::QuickReturnComplate(GUICard* card) {
  GUICardMgr* mgr = GUICardMgr::Get();
  // Added before the change, so the Hands state starts with the card in place.
  if (GUICardHands* hands = mgr->GetCardHands()) hands->AddCard(card);
  mgr->ChangeHands();
}
