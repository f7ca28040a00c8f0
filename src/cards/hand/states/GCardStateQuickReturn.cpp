#include "cards/hand/states/GCardStateQuickReturn.h"

#include "cards/hand/GUICardDeck.h"
#include "cards/hand/GUICardMgr.h"
#include "cards/hand/GUICardOutList.h"

void GCardStateQuickReturn::OnBegin(engine::Component* owner, const std::any& /*arg*/) {
  m_Owner.Reset(dynamic_cast<GUICardOutList*>(owner));
}

void GCardStateQuickReturn::RecvState(const std::any& data) {
  const NDCardAddToHands* recv = RecordOf<NDCardAddToHands>(data, "QuickReturn");
  if (!recv) return;
  if (m_Owner && m_Owner->QuickReturn(*recv)) return;
  // Nothing comes into the hand: back to rest rather than waiting for ever.
  GUICardMgr* mgr = GUICardMgr::Get();
  mgr->ChangeHands();
  if (GUICardDeck* deck = mgr->GetCardDeck()) deck->OnSuffleButtonActive(true);
}
