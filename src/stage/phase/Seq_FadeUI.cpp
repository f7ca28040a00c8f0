#include "stage/phase/Seq_FadeUI.h"

#include "cards/hand/GUICardMgr.h"
#include "cards/hand/GUICardHands.h"
#include "stage/GStageWindows.h"

namespace Phase {

void Seq_FadeUI::OnStateBegin() {
  if (GUICardMgr* hand = CardHand())
    if (GUICardHands* hands = hand->GetCardHands()) hands->SetHandsBoxCollier(false);
  if (GUICardMgr* hand = CardHand()) hand->HideTacicsEffect();
  if (m_FadeIn && !m_FadeOut) {
    GStageWindows::Get().FadeScreenIn(m_FadeOutDuration);
  } else if (m_FadeOut) {
    GStageWindows::Get().FadeScreenOut(m_FadeInDuration);
  }
}

void Seq_FadeUI::OnStateEnd() {
  if (GUICardMgr* hand = CardHand())
    if (GUICardHands* hands = hand->GetCardHands()) hands->SetHandsBoxCollier(true);
  if (GUICardMgr* hand = CardHand()) hand->ShowTacicsEffect();
  if (m_FadeIn && m_FadeOut) GStageWindows::Get().FadeScreenIn(m_FadeOutDuration);
}

}  // namespace Phase
