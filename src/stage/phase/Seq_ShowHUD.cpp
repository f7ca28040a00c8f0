#include "stage/phase/Seq_ShowHUD.h"

#include "cards/hand/GUICardMgr.h"
#include "stage/GStageWindows.h"

namespace Phase {

void Seq_ShowHUD::OnStateBegin() {
  GStageWindows& windows = GStageWindows::Get();
  windows.ShowHud();
  windows.ShowHeadups();
  if (GUICardMgr* hand = CardHand()) hand->Show();
}

}  // namespace Phase
