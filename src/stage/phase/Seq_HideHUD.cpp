#include "stage/phase/Seq_HideHUD.h"

#include "cards/hand/GUICardMgr.h"
#include "core/GSeams.h"

namespace Phase {

void Seq_HideHUD::OnStateBegin() {
  GSeams::HUD().Hide();
  GSeams::HudWindows().HeadupActive(false);
  if (GUICardMgr* hand = CardHand()) hand->Show();
}

}  // namespace Phase
