/*
 * Opens the raid phase window with both stored numbers and closes it at state end.
 */
#include "stage/phase/Seq_PhaseName.h"

#include "stage/GStageWindows.h"

namespace Phase {

void Seq_PhaseName::OnStateBegin() { GStageWindows::Get().ShowRaidPhase({m_MdbID, m_PhaseNum}); }

void Seq_PhaseName::OnStateEnd() { GStageWindows::Get().CloseRaidPhase(); }

}  // namespace Phase
