#include "stage/phase/Seq_HideHUD.h"

#include "cards/hand/GUICardMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/headup/GUIWndHeadup.h"

namespace Phase {

void Seq_HideHUD::OnStateBegin() {
  GHUDMgr::Get()->Hide();
  if (GUIWndHeadup* headups = GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUIWndHeadup>() : nullptr)
    headups->HeadupActive(false);
  if (GUICardMgr* hand = CardHand()) hand->Show();
}

}  // namespace Phase
