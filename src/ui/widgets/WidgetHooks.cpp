#include "ui/widgets/WidgetHooks.h"

#include <memory>

#include "net/GNetBindings.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/packetwait/GPacketWaitWindow.h"
#include "ui/widgets/GUIDataWindows.h"

void RegisterWidgetHooks() {
  // The windows the data managers ask for.
  GDataWindows::Bind(std::make_shared<GUIDataWindows>());
  GNetBindings& net = NetBindings();
  net.showPacketWait = [](OperationCode sendOpCode) {
    if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GPacketWaitWindow>({sendOpCode});
  };
  net.closePacketWait = [] {
    if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GPacketWaitWindow>(false);
  };
  // A fade that shows a window holds the notice pop-ups back while it stands.
  GUIFadeWindow::BindNoticePause([](const std::string& requester, bool pause) {
    GNoticePopupMgr* notices = GNoticePopupMgr::Get();
    if (!notices) return false;
    notices->SetPause(requester, pause);
    return true;
  });
}
