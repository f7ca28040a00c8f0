#include "stage/phase/Seq_PhaseStart.h"

#include "cards/hand/GUICardMgr.h"

namespace Phase {

void Seq_PhaseStart::OnStateBegin() { if (GUICardMgr* hand = PresentCardHand()) hand->OnPhaseStart(); }

}  // namespace Phase
