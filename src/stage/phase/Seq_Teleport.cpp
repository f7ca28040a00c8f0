#include "stage/phase/Seq_Teleport.h"

#include "cards/hand/GUICardMgr.h"

namespace Phase {

void Seq_Teleport::OnStateBegin() { if (GUICardMgr* hand = CardHand()) hand->Hide(); }

void Seq_Teleport::OnStateEnd() { if (GUICardMgr* hand = CardHand()) hand->Show(); }

}  // namespace Phase
