/*
 * Configures one covering window on the middle layer, ties it to the top bar on each show and
 * closes it on the back key.
 */
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"

#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/PrefabName.h"

void GUIWindowDailyDungeon::onCreate() {
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(ToString(PrefabName::Mode_DailyDungeon)));
  // Without a text manager the creation goes on and WindowName keeps its earlier value.
  if (GLocalizeMgr* texts = GLocalizeMgr::Get())
    WindowName = texts->FindByUIString(Type_UIGameString::TopBar_ContentsName_DailyDungeon);
  GUIWindow::onCreate();
}

void GUIWindowDailyDungeon::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

bool GUIWindowDailyDungeon::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
