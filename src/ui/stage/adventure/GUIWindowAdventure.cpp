/*
 * Sets up the map window and passes the back key on to its body. Adventure() looks the body up on
 * first use and caches it, and the body's BackEvt decides whether the window closes.
 */
#include "ui/stage/adventure/GUIWindowAdventure.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/stage/adventure/GUIAdventure.h"

void GUIWindowAdventure::onCreate() {
  m_bModal = true;
  m_bUseBlackPanel = true;
  m_bUseGameCamera = false;
  m_eZLayer = eZLayer::eMiddle;
  m_bCoverLowerWindows = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Adventure);
}

GUIAdventure* GUIWindowAdventure::Adventure() {
  // Searched again on each call until a body is found.
  if (!m_Wnd.Get()) m_Wnd.Reset(GetChildWnd<GUIAdventure>());
  return m_Wnd.Get();
}

void GUIWindowAdventure::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

bool GUIWindowAdventure::onBack() {
  GUIAdventure* body = Adventure();
  // With no body to ask, the window closes; a false from BackEvt keeps it open and is also the
  // return value.
  const bool close = !body || body->BackEvt();
  if (close) CloseWindow(false);
  return close;
}
