/*
 * Configures the options window, then leaves its life cycle to GUIWindow, adding only the steps
 * for closing and for the back key.
 */
#include "ui/lobby/options/GUIGameOptionWindow.h"

#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/lobby/options/GUIGameOption.h"

void GUIGameOptionWindow::onCreate() {
  m_bAutoSelection = false;
  m_bModal = true;
  m_eZLayer = eZLayer::eTop;
  // Assigned rather than appended, so the list holds just this template whatever was in it before;
  // it is in place before the base onCreate runs.
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplateName)};
  GUIWindow::onCreate();
}

void GUIGameOptionWindow::onInitialize() { GUIWindow::onInitialize(); }
void GUIGameOptionWindow::onShow(const ObjectArray& Param) { GUIWindow::onShow(Param); }
void GUIGameOptionWindow::onDestory() { GUIWindow::onDestory(); }
void GUIGameOptionWindow::UpdateData() { GUIWindow::UpdateData(); }

void GUIGameOptionWindow::onClose() {
  GUIWindow::onClose();
  GCUtil::TopBarOptionSelect();
}

bool GUIGameOptionWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(true);
  return true;
}

GUIGameOption* GUIGameOptionWindow::GetOption() const { return GetChildWnd<GUIGameOption>(); }
