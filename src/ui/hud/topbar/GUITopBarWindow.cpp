/*
 * Keeps the bar's part in line with the content windows attached to it. AddSubWindow and
 * RemoveSubWindow let the base update the list first, then write name and mode into the part and
 * call UpdateData to redraw it. The back button walks the same list from its end. Goods and option
 * updates are passed straight to the part.
 */
#include "ui/hud/topbar/GUITopBarWindow.h"

#include "core/GUtil_Env.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Scene.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/hud/topbar/GUITopBar.h"

void GUITopBarWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUITopBarWindow::onInitialize() {
  GUIWindow::onInitialize();
  m_Top.Reset(GetChildWnd<GUITopBar>());
  GUtil::UGIsNull(m_Top, "Default");
  m_IsShowOpenHud = true;
  UpdateData();
}

void GUITopBarWindow::onShow(const ObjectArray& Param) {
  // The part gets the flag before the base show runs, so anything that show triggers in the part
  // already sees the right mode.
  if (GUITopBar* top = m_Top.Get()) top->SetIsShowOpenHUD(m_IsShowOpenHud);
  GUIWindow::onShow(Param);
}

void GUITopBarWindow::onDestory() {
  GUIWindow::onDestory();
  m_Top.Reset(nullptr);
}

bool GUITopBarWindow::onClick(engine::GameObject* go) {
  if (!go || go->GetName() != kBackButton) return false;
  // Newest first, hidden windows skipped. The loop stops right after the close, because closing
  // may change the list and invalidate the iterator. The tap is consumed even when nothing was
  // visible.
  for (auto it = m_listSubWindow.rbegin(); it != m_listSubWindow.rend(); ++it) {
    GUIWindowBase* wnd = it->Get();
    if (wnd && wnd->IsVisible()) {
      wnd->CloseWindow(false);
      break;
    }
  }
  return true;
}

bool GUITopBarWindow::onBack() {
  GUIWindow::onBack();
  if (!GUIMgr::IsSafe() || !GUIMgr::Get()->IsVisible<GUIOpenFieldWindow>()) return false;
  GUtil::AppQuit();
  return true;
}

void GUITopBarWindow::AddSubWindow(GUIWindowBase* wnd) {
  GUIWindow::AddSubWindow(wnd);
  GUITopBar* top = m_Top.Get();
  if (!wnd || !top) return;
  top->SetCategory(wnd->WindowName);
  top->SetIsShowOpenHUD(false);
  top->UpdateData();
}

void GUITopBarWindow::RemoveSubWindow(GUIWindowBase* wnd) {
  GUIWindow::RemoveSubWindow(wnd);
  GUITopBar* top = m_Top.Get();
  if (!top) return;
  // Read after the base removal, so it is the window that remains last. With A then B attached,
  // removing B brings back A's name, while removing A keeps B's. When none remains the bar turns
  // plain and the name is cleared.
  GUIWindowBase* last = m_listSubWindow.empty() ? nullptr : m_listSubWindow.back().Get();
  if (last) {
    top->SetCategory(last->WindowName);
    top->SetIsShowOpenHUD(false);
  } else {
    top->SetIsShowOpenHUD(true);
    top->SetCategory("");
  }
  top->UpdateData();
}

void GUITopBarWindow::ClientGoodsUpdate(Type_Price type, int64_t value) {
  if (GUITopBar* top = m_Top.Get()) top->ClientGoodsUpdate(type, value);
}

void GUITopBarWindow::SetOptionSpr(bool isOn) {
  if (GUITopBar* top = m_Top.Get()) top->SetOptionSpr(isOn);
}
