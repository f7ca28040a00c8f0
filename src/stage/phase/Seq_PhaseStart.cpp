/*
 * Reports the beginning of this state to the hand manager as a phase start.
 */
#include "stage/phase/Seq_PhaseStart.h"

#include "cards/hand/GHandWindows.h"

namespace Phase {

void Seq_PhaseStart::OnStateBegin() { GHandWindows::Get().OnPhaseStart(); }

}  // namespace Phase
