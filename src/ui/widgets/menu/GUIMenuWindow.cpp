#include "ui/widgets/menu/GUIMenuWindow.h"

void GUIMenuWindow::MenuClose() {
  if (!m_AutoCloseSub) return;
  if (GUIWindowBase* cur = m_CurWindow.Get())
    if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(cur, false);
  m_CurWindow.Reset();
}

void GUIMenuWindow::CloseWindow(bool bDelete) {
  MenuClose();
  GUIWindow::CloseWindow(bDelete);
}

bool GUIMenuWindow::onBack() {
  const bool result = GUIWindow::onBack();
  CloseWindow(false);
  return result;
}
