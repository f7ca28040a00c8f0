#include "stage/phase/Seq_HideHUD.h"

#include "cards/hand/GUICardMgr.h"
#include "core/GSeams.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWndHeadup.h"

namespace Phase {

void Seq_HideHUD::OnStateBegin() {
  GSeams::HUD().Hide();
  if (GUIWndHeadup* headups = GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUIWndHeadup>() : nullptr)
    headups->HeadupActive(false);
  if (GUICardMgr* hand = CardHand()) hand->Show();
}

}  // namespace Phase
