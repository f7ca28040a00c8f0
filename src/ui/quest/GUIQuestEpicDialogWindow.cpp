/*
 * Plays a quest's dialogue step: the step's id leads to a script row, the row fills the speaker,
 * animation, text and voice fields, and the buttons send an answer back to the step. ShowStep()
 * opens the window and Begin() runs once it is ready, resetting the buttons before SetStep() adds
 * the row's own one. m_CallBack links the buttons to the step and stays empty until a step has
 * been set.
 */
#include "ui/quest/GUIQuestEpicDialogWindow.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Quest_EpicScript.h"
#include "stage/quest/QuestSteps.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIDialogBase.h"
#include "ui/quest/GUIQuestEpicPopUpWindow.h"

namespace {
using eSeqType = Quest::Quest_Dialog::eSeqType;

void ShowButton(const engine::Ref<engine::GameObject>& button) {
  if (engine::GameObject* go = button.Get()) go->SetActive(true);
}
}  // namespace

void GUIQuestEpicDialogWindow::InitShowBtns() {
  GUIDialogBaseWindow::InitShowBtns();
  if (GUIDialogBase* dialog = m_Dialog.Get()) {
    ShowButton(dialog->m_CloseBtn);
    ShowButton(dialog->m_SkipBtn);
  }
}

GUIQuestEpicDialogWindow* GUIQuestEpicDialogWindow::ShowStep(Quest::Quest_Dialog* step) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return nullptr;
  // The window may become ready later, so the step is held through a Ref and looked up again then;
  // a step that has gone arrives in Begin() as null.
  engine::Ref<Quest::Quest_Dialog> target(step);
  return ui->OpenUI<GUIQuestEpicDialogWindow>([target](GUIQuestEpicDialogWindow& w) { w.Begin(target.Get()); });
}

void GUIQuestEpicDialogWindow::Begin(Quest::Quest_Dialog* step) {
  GUIWindow::onShow({});
  InitShowBtns();
  // The base class is told to update only when SetStep() has filled the fields; otherwise they
  // hold nothing for this step.
  if (SetStep(step)) UpdateContext();
}

bool GUIQuestEpicDialogWindow::SetStep(Quest::Quest_Dialog* step) {
  if (!step) {
    GLog::LogWarning("GUIQuestEpicDialogWindow: there is no dialogue step");
    return false;
  }
  const DBC_Quest_EpicScript* row = DBC_Quest_EpicScript::GetById(step->m_QuestScriptID);
  if (!row) {
    GLog::LogWarning("DBC_Quest_EpicScript does not exist Id : {0}", step->m_QuestScriptID);
    return false;
  }
  if (GUIDialogBase* dialog = m_Dialog.Get()) {
    switch (row->QuestButtontype) {
      case 1: ShowButton(dialog->m_NextBtn); break;
      case 2: ShowButton(dialog->m_AcceptBtn); break;
      case 3: ShowButton(dialog->m_DoneBtn); break;
      case 4: ShowButton(dialog->m_CallResBtn); break;
      // An unknown button type only costs the extra button; the line itself is still set up and
      // shown.
      default: GLog::LogWarning("Button Type is wrong"); break;
    }
  }
  engine::Ref<Quest::Quest_Dialog> target(step);
  m_CallBack = [target](const std::any& answer) {
    Quest::Quest_Dialog* s = target.Get();
    // The pointer form of any_cast gives null for another type instead of throwing, so an answer
    // that is not exactly an eSeqType, such as a plain int, is dropped.
    const auto* seq = std::any_cast<eSeqType>(&answer);
    if (s && seq) s->DialogResult(*seq);
  };
  m_Speaker = row->Speaker;
  m_Anim = row->Animation;
  m_Context = GetFinalScript(row->ScriptType, row->Script());
  m_Voice = row->NPCVoice;
  return true;
}

void GUIQuestEpicDialogWindow::On_Next() {
  // Calls a copy, because the answer may lead to a new step that replaces m_CallBack while it is
  // still running. On_Close() and On_Skip() do the same.
  if (auto callback = m_CallBack) callback(eSeqType::Ok);
}

void GUIQuestEpicDialogWindow::On_Close() {
  if (auto callback = m_CallBack) callback(eSeqType::Cancel);
}

void GUIQuestEpicDialogWindow::On_Skip() {
  if (auto callback = m_CallBack) callback(eSeqType::Skip);
}

// Sends no answer to the step; m_CallBack serves here only as the sign that a step was set.
void GUIQuestEpicDialogWindow::On_End() {
  if (!m_CallBack) return;
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  ui->CloseUI<GUIQuestEpicDialogWindow>(false);
  ui->ShowUI<GUIQuestEpicResultWindow>();
}
