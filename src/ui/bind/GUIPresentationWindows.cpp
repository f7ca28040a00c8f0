#include "ui/bind/GUIPresentationWindows.h"

#include "ui/framework/GUIMgr.h"
#if CLIENT_DEVELOPER_TOOLS
#include "ui/devtools/GUIFieldTesterWindow.h"
#endif

engine::Vector3 GUIPresentationWindows::InterfacePointOfScreen(const engine::Vector3& screen) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  return ui ? ui->ScreenToWorldPoint(screen) : engine::Vector3::zero();
}

void GUIPresentationWindows::ShowFieldTester() {
#if CLIENT_DEVELOPER_TOOLS
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIFieldTesterWindow>();
#endif
}
