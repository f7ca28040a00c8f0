/*
 * Fills a dialogue panel from show parameters or from an event-script row, and turns clicks on the
 * panel's buttons into overridable handlers. onShow hides the buttons, lets UpdateData fill the
 * stored speaker, animation and text, and UpdateContext then hands those fields to the panel.
 * BeginScript follows the same path from a typed script id. The panel is found in onInitialize,
 * and the later steps that use it test it for null first.
 */
#include "ui/hud/GUIDialogBaseWindow.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Event_Script.h"
#include "startup/GPathUtil.h"
#include "ui/hud/GUIDialogBase.h"
#include "world/avatar/GAvatar.h"

namespace {
void Hide(const engine::Ref<engine::GameObject>& button) {
  if (engine::GameObject* go = button.Get()) go->SetActive(false);
}
bool Is(engine::GameObject* go, const engine::Ref<engine::GameObject>& button) {
  return go && go == button.Get();
}
}  // namespace

void GUIDialogBaseWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bCoverLowerWindows = true;
  m_bUseBlackPanel = false;
  m_bUseGameCamera = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIDialogBaseWindow::onInitialize() {
  GUIWindow::onInitialize();
  // A panel that is already set is kept; the search runs just for an empty reference.
  if (!m_Dialog.Get()) m_Dialog.Reset(GetComponentInChildren<GUIDialogBase>());
}

void GUIDialogBaseWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  if (Param.empty()) return;
  // The buttons are hidden before UpdateData runs, so any that an override turns on for its line
  // stay on.
  InitShowBtns();
  if (UpdateData(Param)) UpdateContext();
}

void GUIDialogBaseWindow::onClose() {
  GUIWindow::onClose();
  m_Speaker = -1;
  m_Anim.clear();
  m_Context.clear();
}

bool GUIDialogBaseWindow::onBack() {
  // The base's answer is taken before the close and returned as it is.
  const bool answer = GUIWindow::onBack();
  CloseWindow(false);
  return answer;
}

bool GUIDialogBaseWindow::onClick(engine::GameObject* go) {
  const bool answer = GUIWindow::onClick(go);
  GUIDialogBase* dialog = m_Dialog.Get();
  if (!dialog) return answer;
  if (Is(go, dialog->m_NextBtn) || Is(go, dialog->m_AcceptBtn)) {
    On_Next();
  } else if (Is(go, dialog->m_CloseBtn) || Is(go, dialog->m_DoneBtn)) {
    On_Close();
  } else if (Is(go, dialog->m_CallResBtn)) {
    On_End();
  } else if (Is(go, dialog->m_SkipBtn)) {
    On_Skip();
  }
  return answer;
}

std::string GUIDialogBaseWindow::GetFinalScript(int32_t scriptType, const std::string& script) {
  if (scriptType != 1) return script;
  const std::string name = GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerName() : std::string();
  // With the script "Hello {0}" and a player named Ann this stores "Hello Ann"; without a created
  // avatar the name is empty and the result is "Hello ".
  m_Context = GFormat::Format(script, name);
  return m_Context;
}

void GUIDialogBaseWindow::InitShowBtns() {
  GUIDialogBase* dialog = m_Dialog.Get();
  if (!dialog) return;
  for (const auto* button : {&dialog->m_NextBtn, &dialog->m_AcceptBtn, &dialog->m_CallResBtn, &dialog->m_CloseBtn,
                             &dialog->m_DoneBtn, &dialog->m_SkipBtn})
    Hide(*button);
}

bool GUIDialogBaseWindow::UpdateData(const ObjectArray& /*Param*/) { return true; }

void GUIDialogBaseWindow::On_Next() { CloseWindow(false); }
void GUIDialogBaseWindow::On_Close() { CloseWindow(false); }
void GUIDialogBaseWindow::On_Skip() { CloseWindow(false); }
void GUIDialogBaseWindow::On_End() { CloseWindow(false); }

void GUIDialogBaseWindow::UpdateContext() {
  GUIDialogBase* dialog = m_Dialog.Get();
  if (!dialog) {
    GLog::LogWarning("GUIDialogBaseWindow: there is no dialogue panel");
    return;
  }
  // The value -1 takes this branch too, so UpdateNpc can receive it when no speaker was set.
  if (m_Speaker != 0) {
    dialog->UpdateNpc(m_Speaker, m_Anim, m_Context, m_Voice);
    return;
  }
  const Type_Job job = GAvatar::IsCreated() ? GAvatar::Get()->GetJob() : Type_Job{};
  dialog->UpdatePlayer(job, m_Anim, m_Context, m_Voice);
}

void GUIDialogBaseWindow::BeginScript(int32_t script) {
  // Goes straight to the base window's show, because the onShow of this class returns on an empty
  // parameter list before it reaches a line.
  GUIWindow::onShow({});
  InitShowBtns();
  if (UpdateFromScript(script)) UpdateContext();
}

bool GUIDialogBaseWindow::UpdateFromEventScript(const ObjectArray& Param) {
  int32_t id = 0;
  // A missing first parameter, or one that is not exactly an int32_t, leaves the id at 0, which
  // then goes through the same row lookup. The pointer form of any_cast gives null on another type
  // and does not throw.
  if (!Param.empty())
    if (const auto* i = std::any_cast<int32_t>(&Param[0])) id = *i;
  return UpdateFromScript(id);
}

bool GUIDialogBaseWindow::UpdateFromScript(int32_t id) {
  const DBC_Event_Script* row = DBC_Event_Script::GetById(id);
  // Returns before any field is written, so the previous line stays stored.
  if (!row) {
    GLog::LogWarning("DBC_Event_Script does not exit this ID : {0}", id);
    return false;
  }
  m_Speaker = row->SpeakerNPC;
  m_Anim = row->Animation;
  // GetFinalScript writes m_Context itself just for type 1; this assignment stores the text of the
  // other types too.
  m_Context = GetFinalScript(row->ScriptType, row->Script());
  return true;
}
