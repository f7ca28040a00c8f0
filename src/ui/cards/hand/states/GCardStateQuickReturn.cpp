#include "ui/cards/hand/states/GCardStateQuickReturn.h"

#include "ui/cards/hand/GUICardDeck.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "ui/cards/hand/GUICardOutList.h"

void GCardStateQuickReturn::OnBegin(engine::Component* owner, const CardStateArg& /*arg*/) {
  m_Owner.Reset(dynamic_cast<GUICardOutList*>(owner));
}

void GCardStateQuickReturn::RecvState(const CardStateRecord& data) {
  const NDCardAddToHands* recv = RecordOf<NDCardAddToHands>(data, "QuickReturn");
  if (!recv) return;
  if (m_Owner && m_Owner->QuickReturn(*recv)) return;
  // Nothing comes into the hand: back to rest rather than waiting for ever.
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->ChangeHands();
  if (GUICardDeck* deck = mgr->GetCardDeck()) deck->OnSuffleButtonActive(true);
}
