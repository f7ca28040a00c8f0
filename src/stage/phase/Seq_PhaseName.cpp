#include "stage/phase/Seq_PhaseName.h"

#include "core/GSeams.h"

namespace Phase {

namespace {
constexpr const char* kRaidPhaseWindow = "GUIRaidPhaseWindow";
}  // namespace

void Seq_PhaseName::OnStateBegin() { GSeams::Windows().ShowWindow(kRaidPhaseWindow, ObjectArray{m_MdbID, m_PhaseNum}); }

void Seq_PhaseName::OnStateEnd() { GSeams::Windows().CloseWindow(kRaidPhaseWindow); }

}  // namespace Phase
