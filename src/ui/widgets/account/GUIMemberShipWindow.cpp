/*
 * Both membership shells set their layer and add their prefab path before the base onCreate runs.
 */
#include "ui/widgets/account/GUIMemberShipWindow.h"

#include "startup/GPathUtil.h"
#include "ui/widgets/account/GUIMemberShipPopupWindow.h"

void GUIMemberShipWindow::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eTop;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Membership_Main"));
  GUIMenuWindow::onCreate();
}

bool GUIMemberShipWindow::onClick(engine::GameObject* go) {
  // The button is matched by its object name, so renaming it in the prefab would leave the click
  // unhandled.
  if (!go || go->GetName() != "Button_Closed") return false;
  onBack();
  return true;
}

void GUIMemberShipPopupWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Membership_Popup_GradeUp"));
  GUIMenuWindow::onCreate();
}
