/*
 * Sets up the modal death window and turns the back key into giving up.
 */
#include "ui/hud/GUIWindowDeath.h"

#include "startup/GPathUtil.h"
#include "ui/hud/GUIDeath.h"

void GUIWindowDeath::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

bool GUIWindowDeath::onBack() {
  if (GUIDeath* death = GetChildWnd<GUIDeath>()) death->GiveUp();
  // Returned even when no GUIDeath part was found.
  return true;
}
