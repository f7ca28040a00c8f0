#include "stage/phase/Seq_HideHUD.h"

#include "cards/hand/GUICardMgr.h"
#include "stage/GStageWindows.h"

namespace Phase {

void Seq_HideHUD::OnStateBegin() {
  GStageWindows& windows = GStageWindows::Get();
  windows.HideHud();
  windows.HideHeadups();
  if (GUICardMgr* hand = CardHand()) hand->Show();
}

}  // namespace Phase
