/*
 * Opens the dialogue window on one event-script row: ShowScript has the window manager call
 * BeginScript with the id, and UpdateData leaves the show's parameters to UpdateFromEventScript.
 */
#include "ui/hud/GUIHUD_OpenDialogWindow.h"

#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIDialogBase.h"

void GUIHUD_OpenDialogWindow::ShowScript(int32_t script) {
  if (GUIMgr::IsSafe())
    GUIMgr::Get()->OpenUI<GUIHUD_OpenDialogWindow>([script](GUIHUD_OpenDialogWindow& w) { w.BeginScript(script); });
}

// The base sets its buttons first, so the close and done buttons end up active whatever it chose.
void GUIHUD_OpenDialogWindow::InitShowBtns() {
  GUIDialogBaseWindow::InitShowBtns();
  GUIDialogBase* dialog = m_Dialog.Get();
  if (!dialog) return;
  if (engine::GameObject* button = dialog->m_CloseBtn.Get()) button->SetActive(true);
  if (engine::GameObject* button = dialog->m_DoneBtn.Get()) button->SetActive(true);
}

bool GUIHUD_OpenDialogWindow::UpdateData(const ObjectArray& Param) { return UpdateFromEventScript(Param); }
