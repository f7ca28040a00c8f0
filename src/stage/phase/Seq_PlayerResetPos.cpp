#include "stage/phase/Seq_PlayerResetPos.h"

#include "cards/hand/GUICardMgr.h"

namespace Phase {

void Seq_PlayerResetPos::OnStateBegin() { if (GUICardMgr* hand = PresentCardHand()) hand->OnPlayerResetPosStart(); }

void Seq_PlayerResetPos::OnStateEnd() { if (GUICardMgr* hand = PresentCardHand()) hand->OnPlayerResetPosEnd(); }

}  // namespace Phase
