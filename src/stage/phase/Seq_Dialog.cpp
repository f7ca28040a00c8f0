/*
 * Keeps the card hand and the battle dialogue window in step: the hand is told first at begin and
 * at end, and PreLoad loads the window separately.
 */
#include "stage/phase/Seq_Dialog.h"

#include "cards/hand/GHandWindows.h"
#include "stage/GStageWindows.h"

namespace Phase {

void Seq_Dialog::OnStateBegin() {
  GHandWindows::Get().OnDialogStart();
  GStageWindows::Get().ShowBattleDialog(m_DialogID);
}

void Seq_Dialog::OnStateEnd() {
  GHandWindows::Get().OnDialogEnd();
  GStageWindows::Get().CloseBattleDialog();
}

void Seq_Dialog::PreLoad() { GStageWindows::Get().LoadBattleDialog(); }

}  // namespace Phase
