#include "tutorial/TutorialSupport.h"

#include "cards/hand/GUICardMgr.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "tutorial/TutorialSkipConfirm.h"
#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "ui/framework/GUIWindowBase.h"
#include "world/avatar/GAvatar.h"

namespace Tutorial {

GVirtualWorld* World() { return GVirtualWorld::GetIfSafe(); }

GVirtualPlayer* AvatarPlayer() {
  GVirtualWorld* world = World();
  if (!world || !GAvatar::IsCreated()) return nullptr;
  return world->FindObject<GVirtualPlayer>(GAvatar::Get()->GetObjectID());
}

GUICardMgr* CardHand() { return GUICardMgr::GetIfSafe(); }

}  // namespace Tutorial

namespace Tutorial {

void ConfirmSkip(GUIWindowBase* owner, std::function<void()> onOk) {
  GMessageBoxWindow* box = GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Title_Notice,
                                                         Type_UIGameString::Tutorial_Popup, std::move(onOk));
  if (auto* wnd = dynamic_cast<GUIWindowBase*>(box); wnd && owner) owner->AddSubWindow(wnd);
}

}  // namespace Tutorial
