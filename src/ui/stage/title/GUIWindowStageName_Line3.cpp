#include "ui/stage/title/GUIWindowStageName_Line3.h"

#include "startup/GPathUtil.h"
#include "startup/GStartupWindows.h"
#include "ui/stage/title/GUIStageName_Line3.h"

void GUIWindowStageName_Line3::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowStageName_Line3::onShow(const ObjectArray&) { Begin(StageTitleArgs{}); }

void GUIWindowStageName_Line3::Begin(const StageTitleArgs& title) {
  // The banner's texts are in place before the window readies its labels' glyphs.
  if (GUIStageName_Line3* banner = GetChildWnd<GUIStageName_Line3>()) banner->Begin(title);
  GUIWindow::onShow({});
}
