#include "stage/phase/Seq_Dialog.h"

#include "cards/hand/GUICardMgr.h"
#include "core/GSeams.h"

namespace Phase {

namespace {
constexpr const char* kDialogWindow = "GUIHUD_BattleDialogWindow";
}  // namespace

void Seq_Dialog::OnStateBegin() {
  if (GUICardMgr* hand = PresentCardHand()) hand->OnDialogStart();
  GSeams::Windows().ShowWindow(kDialogWindow, ObjectArray{m_DialogID});
}

void Seq_Dialog::OnStateEnd() {
  if (GUICardMgr* hand = PresentCardHand()) hand->OnDialogEnd();
  GSeams::Windows().CloseWindow(kDialogWindow);
}

void Seq_Dialog::PreLoad() { GSeams::Windows().LoadWindow(kDialogWindow); }

}  // namespace Phase
