/*
 * Maps taps in the option menu to actions and keeps the bar's option button in step with the
 * menu's visibility. onInitialize finds the part whose button list onClick later searches. onShow
 * and onClose reach the bar through the window manager, so neither window holds a pointer to the
 * other. onSelect and onBack both end in CloseWindow.
 */
#include "ui/hud/topbar/GUITopBarOptionWindow.h"

#include "account/GDPCtrl.h"
#include "account/eDPClassType.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Scene.h"
#include "engine/widgets/InterfaceCamera.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/GTCPSender.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/topbar/GUITopBarWindow.h"
#include "ui/hud/topbar/GUITopBar_Option.h"
#include "ui/lobby/options/GUIGameOptionWindow.h"
#include "ui/quest/GUIAttendance_GeneralWindow.h"

void GUITopBarOptionWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUITopBarOptionWindow::onInitialize() {
  GUIWindow::onInitialize();
  m_Top.Reset(GetChildWnd<GUITopBar_Option>());
  GUtil::UGIsNull(m_Top, "Default");
}

// Looks the bar up on each call and does nothing when the manager is not safe to use or the bar is
// not found, so showing and closing the menu do not depend on the bar.
void GUITopBarOptionWindow::SetBarOptionSpr(bool isOn) {
  if (!GUIMgr::IsSafe()) return;
  if (GUITopBarWindow* bar = GUIMgr::Get()->GetUI<GUITopBarWindow>()) bar->SetOptionSpr(isOn);
}

void GUITopBarOptionWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  SetBarOptionSpr(false);
}

void GUITopBarOptionWindow::onClose() {
  GUIWindow::onClose();
  SetBarOptionSpr(true);
}

bool GUITopBarOptionWindow::onClick(engine::GameObject* go) {
  GUITopBar_Option* part = m_Top.Get();
  if (!part || !go) return false;
  // Buttons are matched by object identity, not by name, so reordering the part's list changes
  // what each button does. With no match index stays -1 and the default case reports the tap as
  // unhandled.
  int index = -1;
  const auto& buttons = part->GetBtns();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].Get() == go) index = static_cast<int>(i);
  GUIMgr* windows = GUIMgr::GetIfSafe();
  switch (index) {
    case 0:
    case 4: GCUtil::InvalidContentMessage(); return true;
    case 1:
      // The tap counts as handled even without a window manager; only the opening is skipped.
      if (windows) AddSubWindow(windows->ShowUI<GUIAttendance_GeneralWindow>());
      return true;
    case 2:
      if (GDPCtrl* dp = GDPCtrl::Get()) dp->OnExec(eDPClassType::Notice);
      return true;
    case 3:
      // The logout request leaves from the box's callback, not from the tap. The callback captures
      // nothing, so it does not need this window to exist when the player answers.
      if (GUtil_MessageBox* boxes = GUtil_MessageBox::Get())
        boxes->Show(MessageBoxType::OK_Cancel, "메세지", GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::ChangeCharacter_MoveConfirm),
                    [] { GTCPSender::GameLogout(); });
      return true;
    case 5:
      if (windows) AddSubWindow(windows->ShowUI<GUIGameOptionWindow>());
      return true;
    default: return false;
  }
}

bool GUITopBarOptionWindow::onSelect(engine::GameObject* /*go*/, bool bSelect) {
  // Only a loss of focus goes on. An empty selection, or one on the menu itself, leaves the menu
  // open.
  if (bSelect) return false;
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  if (!selected || selected == gameObject()) return false;
  if (GUIMgr::IsSafe() && GUIMgr::Get()->IsLinkedObject(gameObject(), selected)) return false;
  CloseWindow(false);
  return true;
}

bool GUITopBarOptionWindow::onBack() {
  // The base result is kept for the caller, but the menu closes whatever it was.
  const bool handled = GUIWindow::onBack();
  CloseWindow(false);
  return handled;
}
