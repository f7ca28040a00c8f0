/*
 * Passes the state's begin and end on to GHandWindows; m_Implement is not read here.
 */
#include "stage/phase/Seq_BossResetPos.h"

#include "cards/hand/GHandWindows.h"

namespace Phase {

void Seq_BossResetPos::OnStateBegin() { GHandWindows::Get().OnBossResetPosStart(); }

void Seq_BossResetPos::OnStateEnd() { GHandWindows::Get().OnBossResetPosEnd(); }

}  // namespace Phase
