/*
 * Connects the layers below the interface to its windows by binding one shared adapter for each
 * window interface and filling in callbacks for the network and the fades. The callbacks look up
 * their manager when they run, not when they are registered, so registration can come before the
 * managers exist.
 */
#include "ui/bind/WidgetHooks.h"

#include <memory>

#include "net/GNetBindings.h"
#include "ui/bind/GUIHudWindows.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/packetwait/GPacketWaitWindow.h"
#include "ui/bind/GUIHandWindows.h"
#include "ui/bind/GUICombatWindows.h"
#include "ui/bind/GUIDataWindows.h"
#include "ui/bind/GUIHandlerWindows.h"
#include "ui/bind/GUIStageWindows.h"
#include "ui/bind/GUIStartupWindows.h"
#include "ui/bind/GUIWorldWindows.h"
#include "ui/bind/GUITutorialWindows.h"
#include "ui/bind/GUIPresentationWindows.h"

void RegisterWidgetHooks() {
  // The windows the subsystems below the interface ask for.
  GDataWindows::Bind(std::make_shared<GUIDataWindows>());
  GWorldWindows::Bind(std::make_shared<GUIWorldWindows>());
  GHudWindows::Bind(std::make_shared<GUIHudWindows>());
  GCombatWindows::Bind(std::make_shared<GUICombatWindows>());
  GStageWindows::Bind(std::make_shared<GUIStageWindows>());
  GStartupWindows::Bind(std::make_shared<GUIStartupWindows>());
  GHandlerWindows::Bind(std::make_shared<GUIHandlerWindows>());
  GTutorialWindows::Bind(std::make_shared<GUITutorialWindows>());
  GHandWindows::Bind(std::make_shared<GUIHandWindows>());
  // Must stay a reference: the hooks assigned below have to reach the shared bindings, not a local
  // copy.
  GNetBindings& net = NetBindings();
  // The operation code is copied into the inner callback, so it is still valid when the window
  // begins.
  net.showPacketWait = [](OperationCode sendOpCode) {
    if (GUIMgr* ui = GUIMgr::GetIfSafe())
      ui->OpenUI<GPacketWaitWindow>([sendOpCode](GPacketWaitWindow& w) { w.Begin(sendOpCode); });
  };
  net.closePacketWait = [] {
    if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GPacketWaitWindow>(false);
  };
  // A fade that shows a window holds the notice pop-ups back while it stands.
  GUIFadeWindow::BindNoticePause([](const std::string& requester, bool pause) {
    GNoticePopupMgr* notices = GNoticePopupMgr::Get();
    // False tells the fade that no pause was recorded; true means it is held under the requester's
    // name.
    if (!notices) return false;
    notices->SetPause(requester, pause);
    return true;
  });
  // What the presentation asks of the interface.
  GPresentationWindows::Bind(std::make_shared<GUIPresentationWindows>());
}
