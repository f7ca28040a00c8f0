/*
 * Keeps one content window beside the tab bar. SetContent opens it through GUIMgr, marks its tab
 * and records it in m_PrevWnd as a sub-window; ClosePrev reverses this. SetContent does not close
 * the earlier content, so a tab switch calls ClosePrev first.
 */
#include "ui/hud/map/GUIWndMapFlag.h"

#include "core/GLog.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/PrefabName.h"
#include "ui/hud/map/GUIMapFlag.h"
#include "ui/hud/map/GUIWndLocalmap.h"
#include "ui/hud/GUIWndNPCList.h"
#include "ui/hud/map/GUIWndWorldMap.h"

void GUIWndMapFlag::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_bCoverLowerWindows = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(ToString(PrefabName::MapFlag))};
  GUIWindow::onCreate();
  m_Flag.Reset(GetChildWnd<GUIMapFlag>());
}

void GUIWndMapFlag::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  // Looks for the tab bar again in case onCreate did not find it, since SetContent shows nothing
  // without it.
  if (!m_Flag.Get()) m_Flag.Reset(GetChildWnd<GUIMapFlag>());
  SetContent(PrefabName::LocalMap);
}

void GUIWndMapFlag::onClose() {
  GUIWindow::onClose();
  ClosePrev();
}

bool GUIWndMapFlag::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  // True ends the back key here, while the content windows return false to pass it on.
  return true;
}

void GUIWndMapFlag::SetContent(PrefabName name) {
  GUIMapFlag* flag = m_Flag.Get();
  GUIMgr* ui = GUIMgr::Get();
  if (!flag) {
    GLog::LogWarning("Can not find Component");
    return;
  }
  if (!ui) return;
  GUIWindowBase* shown = nullptr;
  switch (name) {
    case PrefabName::MapNPCList:
      shown = ui->ShowUI<GUIWndNPCList>();
      flag->ShowFlag(GUIMapFlag::MapFlag::NPC);
      break;
    case PrefabName::MapWorld:
      shown = ui->ShowUI<GUIWndWorldMap>();
      flag->ShowFlag(GUIMapFlag::MapFlag::WorldMap);
      break;
    case PrefabName::LocalMap:
      shown = ui->ShowUI<GUIWndLocalmap>();
      flag->ShowFlag(GUIMapFlag::MapFlag::LocalMap);
      break;
    default: return;
  }
  m_PrevWnd.Reset(shown);
  if (shown) AddSubWindow(shown);
}

void GUIWndMapFlag::ClosePrev() {
  GUIWindowBase* prev = m_PrevWnd.Get();
  if (!prev) return;
  // Detached first, so it is no longer a sub-window of this one while it closes.
  RemoveSubWindow(prev);
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(prev, false);
  m_PrevWnd.Reset();
}
