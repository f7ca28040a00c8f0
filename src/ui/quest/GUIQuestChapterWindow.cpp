/*
 * Wraps the GUIQuest_Chapter part in a modal window and holds back the notice popups from onShow()
 * until onClose(). Begin() hands the quest to the part and then shows the window.
 */
#include "ui/quest/GUIQuestChapterWindow.h"

#include "startup/GPathUtil.h"
#include "ui/quest/GUIQuest_Chapter.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"

void GUIQuestChapterWindow::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_bModal = true;
  m_bUseBlackPanel = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}

// The quest must go in before onShow(): the part takes it while being shown and forgets it at
// once, so every show needs a new one.
void GUIQuestChapterWindow::Begin(const DBC_Quest* quest) {
  if (GUIQuest_Chapter* part = GetChildWnd<GUIQuest_Chapter>()) part->SetQuest(quest);
  onShow({});
}

void GUIQuestChapterWindow::onShow(const ObjectArray& param) {
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIQuestChapterWindow>(true);
  GUIWindow::onShow(param);
}

// Counterpart of onShow(): the pause is keyed by this window type, so it has to be released here
// with the same type.
void GUIQuestChapterWindow::onClose() {
  GUIWindow::onClose();
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIQuestChapterWindow>(false);
}
