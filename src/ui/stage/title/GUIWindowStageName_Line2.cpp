#include "ui/stage/title/GUIWindowStageName_Line2.h"

#include "startup/GPathUtil.h"
#include "startup/GStartupWindows.h"
#include "ui/stage/title/GUIStageName_Line2.h"

void GUIWindowStageName_Line2::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowStageName_Line2::onShow(const ObjectArray&) { Begin(StageTitleArgs{}); }

void GUIWindowStageName_Line2::Begin(const StageTitleArgs& title) {
  // The banner's texts are in place before the window readies its labels' glyphs.
  if (GUIStageName_Line2* banner = GetChildWnd<GUIStageName_Line2>()) banner->Begin(title);
  GUIWindow::onShow({});
}
