#include "stage/phase/Seq_BossResetPos.h"

#include "cards/hand/GUICardMgr.h"

namespace Phase {

void Seq_BossResetPos::OnStateBegin() { if (GUICardMgr* hand = PresentCardHand()) hand->OnBossResetPosStart(); }

void Seq_BossResetPos::OnStateEnd() { if (GUICardMgr* hand = PresentCardHand()) hand->OnBossResetPosEnd(); }

}  // namespace Phase
