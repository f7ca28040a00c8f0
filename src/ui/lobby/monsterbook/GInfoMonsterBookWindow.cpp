/*
 * Sets up the monster book window, connects its list part to its detail part, and passes
 * selections on to the list.
 */
#include "ui/lobby/monsterbook/GInfoMonsterBookWindow.h"

#include "player/badges/GNewMarkMgr.h"
#include "startup/GPathUtil.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookDictionary.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookView.h"

void GInfoMonsterBookWindow::onCreate() {
  m_bModal = false;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}

void GInfoMonsterBookWindow::onInitialize() {
  // Parts that are already set are kept; only missing ones are searched for among the children.
  if (!m_View.Get()) m_View.Reset(GetChildWnd<GUIInfo_MonsterBookView>());
  if (!m_Dictionary.Get()) m_Dictionary.Reset(GetChildWnd<GUIInfo_MonsterBookDictionary>());
  // Needs both lookups above, and runs before the base initialization so that the list already
  // knows its view by then.
  if (GUIInfo_MonsterBookDictionary* list = m_Dictionary.Get()) list->SetView(m_View.Get());
  GUIWindow::onInitialize();
}

void GInfoMonsterBookWindow::onClose() {
  GUIWindow::onClose();
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->ClearInfo(NewMarkType::MonsterBook);
}

bool GInfoMonsterBookWindow::onBack() {
  GUIWindow::onBack();
  // The window closes itself here; the false result lets the back key go on to the window below.
  CloseWindow(false);
  return false;
}

void GInfoMonsterBookWindow::SelectUpdate(int index) {
  if (GUIInfo_MonsterBookDictionary* list = m_Dictionary.Get()) list->SelectUpdate(index);
}
