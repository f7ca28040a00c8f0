/*
 * Reports the beginning of this state to the hand manager as a phase end.
 */
#include "stage/phase/Seq_PhaseEnd.h"

#include "cards/hand/GHandWindows.h"

namespace Phase {

void Seq_PhaseEnd::OnStateBegin() { GHandWindows::Get().OnPhaseEnd(); }

}  // namespace Phase
