/*
 * Opens one of four mission windows for a button index and keeps the button strip in step. The
 * base GUIMenuWindow does the swapping; this code hands it the prefab path and the title, then
 * takes the strip's component once the base has initialised. Closing resets a flag on that strip.
 */
#include "ui/quest/GUIMissionMenuWindow.h"

#include "engine/GameObject.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "stage/missions/GMissionMgr.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/quest/GUIMission_PeriodWindow.h"
#include "ui/quest/GUIMission_SequentialWindow.h"

void GUIMission_Menu::SetViewUICount() {
  // IsSafe is tested first, so Get is not reached without a usable manager; that case counts as
  // having no event missions.
  const bool hasEvent =
      GMissionMgr::IsSafe() && GMissionMgr::Get()->GetTypeRef(Type_MissionCategory::EventMission) != nullptr;
  // With five entries only index 4 is switched; with four or fewer the loop does not run.
  for (size_t i = BEFORE_EVENT_INDEX; i < m_UIDatas.size(); ++i)
    if (GUIDoubleSprBtn* btn = m_UIDatas[i].Get()) btn->gameObject()->SetActive(hasEvent);
}

void GUIMissionMenuWindow::onCreate() {
  m_bModal = true;
  m_bCoverLowerWindows = true;
  m_eZLayer = eZLayer::eMiddle;
  // The path and the title are set before the base onCreate, so they are in place while it runs.
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Mission_Menu"));
  if (GLocalizeMgr* texts = GLocalizeMgr::Get())
    WindowName = texts->FormatByUIString(Type_UIGameString::TopBar_ContentsName_Mission);
  GUIMenuWindow::onCreate();
}

void GUIMissionMenuWindow::onInitialize() {
  GUIMenuWindow::onInitialize();
  m_Menu.Reset(GetChildWnd<GUIMission_Menu>());
}

void GUIMissionMenuWindow::onShow(const ObjectArray& Param) {
  GUIMenuWindow::onShow(Param);
  GCUtil::TopBarCtrl(this);
}

void GUIMissionMenuWindow::MenuSwap(eIndex clickIdx) {
  switch (clickIdx) {
    case eIndex::First: GUIMenuWindow::MenuSwap<GUIMission_PeriodWindow>(false); break;
    case eIndex::Second: GUIMenuWindow::MenuSwap<GUIMission_GeneralWindow>(false); break;
    case eIndex::Third: GUIMenuWindow::MenuSwap<GUIMission_SequentialWindow>(false); break;
    case eIndex::Fourth: GUIMenuWindow::MenuSwap<GUIMission_MonthlySequentialWindow>(false); break;
    default: return;
  }
  GUIMenuWindow::MenuSwap(clickIdx);
}

bool GUIMissionMenuWindow::onBack() {
  const bool result = GUIMenuWindow::onBack();
  // The flag goes off whatever the base answered, and that answer is returned unchanged.
  if (GUIMission_Menu* menu = m_Menu.Get()) menu->SetRecoveryTap(false);
  return result;
}
