/*
 * Shows the currency popup and closes it when the selection leaves it. Begin passes the
 * information to the tooltip part before showing, and onShow selects the window itself, the state
 * onSelect later compares against.
 */
#include "ui/items/GUIMiniPopupWindow.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "startup/GPathUtil.h"

void GUIMiniPopupWindow::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("OF_GoodsInfo_Common"));
  GUIWindow::onCreate();
}

void GUIMiniPopupWindow::Begin(const GGoodsInfo& info) {
  if (auto* part = GetChildWnd<GWndToolTip_HudGoods>()) part->SetNext(info);
  onShow({});
}

void GUIMiniPopupWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  engine::InterfaceCamera::SetSelectedObject(gameObject());
}

bool GUIMiniPopupWindow::onSelect(engine::GameObject* /*go*/, bool /*bSelect*/) {
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  // Null is tested first because the parent check goes through the selected object's transform.
  if (!selected || selected == gameObject() || selected->transform()->IsChildOf(transform())) return false;
  CloseWindow(false);
  return true;
}

bool GUIMiniPopupWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
