#include "stage/phase/Seq_Dialog.h"

#include "cards/hand/GUICardMgr.h"
#include "stage/GStageWindows.h"

namespace Phase {

void Seq_Dialog::OnStateBegin() {
  if (GUICardMgr* hand = PresentCardHand()) hand->OnDialogStart();
  GStageWindows::Get().ShowBattleDialog(m_DialogID);
}

void Seq_Dialog::OnStateEnd() {
  if (GUICardMgr* hand = PresentCardHand()) hand->OnDialogEnd();
  GStageWindows::Get().CloseBattleDialog();
}

void Seq_Dialog::PreLoad() { GStageWindows::Get().LoadBattleDialog(); }

}  // namespace Phase
