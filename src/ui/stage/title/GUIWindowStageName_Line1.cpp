#include "ui/stage/title/GUIWindowStageName_Line1.h"

#include "startup/GPathUtil.h"
#include "startup/GStartupWindows.h"
#include "ui/stage/title/GUIStageName_Line1.h"

void GUIWindowStageName_Line1::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIWindowStageName_Line1::onShow(const ObjectArray&) { Begin(StageTitleArgs{}); }

void GUIWindowStageName_Line1::Begin(const StageTitleArgs& title) {
  // The banner's texts are in place before the window readies its labels' glyphs.
  if (GUIStageName_Line1* banner = GetChildWnd<GUIStageName_Line1>()) banner->Begin(title);
  GUIWindow::onShow({});
}
