/*
 * Tells the hand manager when the reset begins and ends; no player is moved here.
 */
#include "stage/phase/Seq_PlayerResetPos.h"

#include "cards/hand/GHandWindows.h"

namespace Phase {

void Seq_PlayerResetPos::OnStateBegin() { GHandWindows::Get().OnPlayerResetPosStart(); }

void Seq_PlayerResetPos::OnStateEnd() { GHandWindows::Get().OnPlayerResetPosEnd(); }

}  // namespace Phase
