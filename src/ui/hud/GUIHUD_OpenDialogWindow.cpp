#include "ui/hud/GUIHUD_OpenDialogWindow.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Event_Script.h"
#include "ui/hud/GUIDialogBase.h"

void GUIHUD_OpenDialogWindow::InitShowBtns() {
  GUIDialogBaseWindow::InitShowBtns();
  GUIDialogBase* dialog = m_Dialog.Get();
  if (!dialog) return;
  if (engine::GameObject* button = dialog->m_CloseBtn.Get()) button->SetActive(true);
  if (engine::GameObject* button = dialog->m_DoneBtn.Get()) button->SetActive(true);
}

bool GUIHUD_OpenDialogWindow::UpdateData(const ObjectArray& Param) {
  int32_t id = 0;
  if (!Param.empty()) {
    if (const auto* i = std::any_cast<int32_t>(&Param[0])) id = *i;
  }
  const DBC_Event_Script* row = DBC_Event_Script::GetById(id);
  if (!row) {
    GLog::LogWarning("DBC_Event_Script does not exit this ID : {0}", id);
    return false;
  }
  m_Speaker = row->SpeakerNPC;
  m_Anim = row->Animation;
  m_Context = GetFinalScript(row->ScriptType, row->Script());
  return true;
}
