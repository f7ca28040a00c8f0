/*
 * Begin shows the window first and then hands the rank to the content part, which fills in the
 * result.
 */
#include "ui/social/rank/GUIWindowMilitaryRank_GrowRank.h"

#include "startup/GPathUtil.h"
#include "ui/framework/PrefabName.h"
#include "ui/social/rank/GUIMilitaryRank_GrowRank.h"

void GUIWindowMilitaryRank_GrowRank::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bModal = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(ToString(PrefabName::Char_MilitaryRank_GrowRank)));
  GUIWindow::onCreate();
}

void GUIWindowMilitaryRank_GrowRank::Begin(const DBC_MilitaryRank* rank) {
  onShow({});
  if (auto* result = GetChildWnd<GUIMilitaryRank_GrowRank>()) result->SetInfo(rank);
}

bool GUIWindowMilitaryRank_GrowRank::onBack() {
  // The content part's own exit does the leaving; the plain close serves only a window without
  // that part.
  if (auto* result = GetChildWnd<GUIMilitaryRank_GrowRank>()) result->OnExit();
  else CloseWindow(false);
  return true;
}
