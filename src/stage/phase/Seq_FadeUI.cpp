#include "stage/phase/Seq_FadeUI.h"

#include "cards/hand/GUICardMgr.h"
#include "cards/hand/GUICardHands.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"

namespace Phase {

namespace {
void Uncover(float duration) {
  if (GUIMgr* ui = GUIMgr::Get(); ui && ui->IsFade()) ui->FadeIn(duration);
}
}  // namespace

void Seq_FadeUI::OnStateBegin() {
  if (GUICardMgr* hand = CardHand())
    if (GUICardHands* hands = hand->GetCardHands()) hands->SetHandsBoxCollier(false);
  if (GUICardMgr* hand = CardHand()) hand->HideTacicsEffect();
  if (m_FadeIn && !m_FadeOut) {
    Uncover(m_FadeOutDuration);
  } else if (m_FadeOut) {
    if (GUIMgr* ui = GUIMgr::Get()) ui->FadeOut(m_FadeInDuration, static_cast<int32_t>(GUIFadeWindow::eType::BlackIn));
  }
}

void Seq_FadeUI::OnStateEnd() {
  if (GUICardMgr* hand = CardHand())
    if (GUICardHands* hands = hand->GetCardHands()) hands->SetHandsBoxCollier(true);
  if (GUICardMgr* hand = CardHand()) hand->ShowTacicsEffect();
  if (m_FadeIn && m_FadeOut) Uncover(m_FadeOutDuration);
}

}  // namespace Phase
