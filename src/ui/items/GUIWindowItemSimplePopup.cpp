/*
 * A modal, topmost window around a single item popup, which is looked up on first use and filled
 * by table id. It closes on the back key, on a click on the window object itself, or when
 * something outside it is selected.
 */
#include "ui/items/GUIWindowItemSimplePopup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/InterfaceCamera.h"
#include "startup/GPathUtil.h"
#include "ui/items/GUIItemSimplePopup.h"

void GUIWindowItemSimplePopup::onCreate() {
  m_bModal = true;
  m_bUseBlackPanel = true;
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Popup_ItemSimple"));
  GUIWindow::onCreate();
}

GUIItemSimplePopup* GUIWindowItemSimplePopup::Popup() {
  // Looked up again as long as no popup has been found.
  if (!m_Popup.Get()) m_Popup.Reset(GetChildWnd<GUIItemSimplePopup>());
  return m_Popup.Get();
}

void GUIWindowItemSimplePopup::SetInfo(int32_t tableId) {
  if (GUIItemSimplePopup* popup = Popup()) popup->SetInfo(tableId);
}

bool GUIWindowItemSimplePopup::onSelect(engine::GameObject* /*go*/, bool /*bSelect*/) {
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  // Selecting the window itself is left to onClick; selecting a child, or nothing, keeps it open.
  if (selected && selected != gameObject() && !selected->transform()->IsChildOf(transform())) CloseWindow(false);
  return false;
}

bool GUIWindowItemSimplePopup::onClick(engine::GameObject* go) {
  if (go == gameObject()) CloseWindow(false);
  return GUIWindow::onClick(go);
}

bool GUIWindowItemSimplePopup::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
