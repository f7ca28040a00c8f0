#include "stage/phase/Seq_ShowHUD.h"

#include "cards/hand/GUICardMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/headup/GUIWndHeadup.h"

namespace Phase {

void Seq_ShowHUD::OnStateBegin() {
  GHUDMgr::Get()->Show();
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWndHeadup>();
  if (GUICardMgr* hand = CardHand()) hand->Show();
}

}  // namespace Phase
