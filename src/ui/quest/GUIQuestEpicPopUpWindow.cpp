/*
 * Sets up the two quest popup windows from shared helpers that fill in layer, modality and prefab
 * path and handle the back key. The result window also finds its reward part and, on closing,
 * releases the new-item popups.
 */
#include "ui/quest/GUIQuestEpicPopUpWindow.h"

#include "player/items/GItemMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIQuest_RewardPopUp.h"

namespace {
void Setup(GUIWindow& wnd, const char* templateName) {
  wnd.m_eZLayer = GUIWindowBase::eZLayer::eTop;
  wnd.m_bModal = true;
  wnd.m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(templateName)};
}
// The answer is an argument, so the base onBack() has already run before the window is closed
// here.
bool BackCloses(GUIWindow& wnd, bool answer) {
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(&wnd, false);
  return answer;
}
}  // namespace

void GUIQuestEpicPopUpWindow::onCreate() {
  Setup(*this, kTemplateName);
  GUIWindow::onCreate();
}

bool GUIQuestEpicPopUpWindow::onBack() { return BackCloses(*this, GUIWindow::onBack()); }

void GUIQuestEpicResultWindow::onCreate() {
  Setup(*this, kTemplateName);
  GUIWindow::onCreate();
}

void GUIQuestEpicResultWindow::onInitialize() {
  GUIWindow::onInitialize();
  // A reference that is already set is kept; the child search only fills an empty one.
  if (!m_WndBase.Get()) m_WndBase.Reset(GetChildWnd<GUIQuest_RewardPopUp>());
}

void GUIQuestEpicResultWindow::onClose() {
  GUIWindow::onClose();
  if (GItemMgr* items = GItemMgr::Get()) {
    // The flag is set before the call so that ShowNewItemPopup() already sees it.
    items->m_WaitNewItem = true;
    items->ShowNewItemPopup();
  }
}

bool GUIQuestEpicResultWindow::onBack() { return BackCloses(*this, GUIWindow::onBack()); }

engine::GameObject* GUIQuestEpicResultWindow::GetFocusObject(int32_t job) const {
  const GUIQuest_RewardPopUp* part = m_WndBase.Get();
  return part ? part->GetFocusObject(job) : nullptr;
}
