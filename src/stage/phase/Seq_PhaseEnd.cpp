#include "stage/phase/Seq_PhaseEnd.h"

#include "cards/hand/GUICardMgr.h"

namespace Phase {

void Seq_PhaseEnd::OnStateBegin() { if (GUICardMgr* hand = PresentCardHand()) hand->OnPhaseEnd(); }

}  // namespace Phase
