#include "ui/stage/train/GUIWindowTrainMode.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/types/Type_UIGameString.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/train/GUITrainMainContents.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"

void GUIWindowTrainMode::onCreate() {
  m_bCoverLowerWindows = true;
  m_bModal = true;
  m_eZLayer = eZLayer::eMiddle;
  m_bUseBlackPanel = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
  WindowName = GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::TopBar_ContentsName_Train);
}

void GUIWindowTrainMode::onInitialize() {
  GUIWindow::onInitialize();
  Contents();
}

GUITrainMainContents* GUIWindowTrainMode::Contents() {
  if (!m_Wnd.Get()) m_Wnd.Reset(GetChildWnd<GUITrainMainContents>());
  return m_Wnd.Get();
}

void GUIWindowTrainMode::onShow(const ObjectArray& Param) {
  if (!m_IsClose) return;
  GCUtil::TopBarCtrl(this);
  GNoticePopupMgr::Get()->SetPause<GUIWindowTrainMode>(true);
  m_IsClose = false;
  GUIWindow::onShow(Param);
}

void GUIWindowTrainMode::onClose() {
  GUIWindow::onClose();
  if (GNoticePopupMgr::IsSafe()) GNoticePopupMgr::Get()->SetPause<GUIWindowTrainMode>(false);
  m_IsClose = true;
}

bool GUIWindowTrainMode::onBack() {
  const bool result = GUIWindow::onBack();
  if (GAutoPlayMgr::IsSafe()) GAutoPlayMgr::Get()->StopAutoPlay();
  CloseWindow(false);
  return result;
}

GUIWindowTrainMode* GUIWindowTrainMode::Find() {
  return GUIMgr::IsSafe() ? GUIMgr::Get()->GetUI<GUIWindowTrainMode>() : nullptr;
}

void GUIWindowTrainMode::AutoStart() {
  if (GUITrainMainContents* body = Contents()) body->On_StartBattle();
}

const DBC_Field* GUIWindowTrainMode::GetCurrentTrainDB() {
  // A window just loaded has read no floors yet. While auto play runs, the
  // field loads it on the way back and it shows the floor of the last start
  // once shown: that is the floor meanwhile (the repeat's check of the
  // vitality asks before the window is up); otherwise none is selected.
  if (!IsInit()) return GAutoPlayMgr::IsRunning() ? GUITrainMainContents::FloorOfLastStart() : nullptr;
  GUITrainMainContents* body = Contents();
  return body ? body->GetCurrentSelectField() : nullptr;
}
