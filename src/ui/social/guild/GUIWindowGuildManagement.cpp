/*
 * Sets up the management window and looks up its GUIGGuildManagement part, searching again on
 * later calls until it is found.
 */
#include "ui/social/guild/GUIWindowGuildManagement.h"

#include "startup/GPathUtil.h"
#include "ui/social/guild/GUIGGuildManagement.h"

void GUIWindowGuildManagement::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
  Management();
}

GUIGGuildManagement* GUIWindowGuildManagement::Management() {
  if (!m_Management) m_Management.Reset(GetChildWnd<GUIGGuildManagement>());
  return m_Management.Get();
}

bool GUIWindowGuildManagement::onBack() {
  GUIGGuildManagement* part = Management();
  // CanCloseUI decides whether the window goes; onBack returns true even when it stays.
  if (!part || part->CanCloseUI()) CloseWindow(false);
  return true;
}
