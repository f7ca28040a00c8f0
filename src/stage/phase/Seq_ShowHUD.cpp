#include "stage/phase/Seq_ShowHUD.h"

#include "cards/hand/GUICardMgr.h"
#include "core/GSeams.h"

namespace Phase {

void Seq_ShowHUD::OnStateBegin() {
  GSeams::HUD().Show();
  GSeams::HudWindows().ShowHeadupWindow();
  if (GUICardMgr* hand = CardHand()) hand->Show();
}

}  // namespace Phase
