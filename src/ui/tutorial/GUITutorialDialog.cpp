/*
 * Shows one tutorial line in the common dialogue window and passes the player's answer back to the
 * tutorial step. Open hands its arguments to Begin, which stores them and then refreshes the text.
 * Next only reports through the callback, while Skip and a confirmed back key share one helper
 * that skips the tutorial and closes the window.
 */
#include "ui/tutorial/GUITutorialDialog.h"

#include "engine/GameObject.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/tables/DBC_TutorialScript.h"
#include "tutorial/GTutorialMgr.h"
#include "ui/tutorial/TutorialSkipConfirm.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIDialogBase.h"

namespace {
void SkipTutorialAndClose(GUITutorialDialog* wnd, bool destroy) {
  if (GTutorialMgr* tutorial = GTutorialMgr::Existing()) tutorial->SkipCurrentTutorial();
  if (wnd && GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI(wnd, destroy);
}
}  // namespace

void GUITutorialDialog::onCreate() {
  m_bAutoSelection = false;
  GUIDialogBaseWindow::onCreate();
  // Set after the base onCreate, so these values win over whatever the base chose.
  m_eZLayer = eZLayer::eTopMost;
  m_shOrder = -1;
}

GUITutorialDialog* GUITutorialDialog::Open(const DBC_TutorialScript* row, std::function<void(bool)> onResult,
                                           bool enableSkip) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  if (!ui) return nullptr;
  return ui->OpenUI<GUITutorialDialog>([row, onResult = std::move(onResult), enableSkip](GUITutorialDialog& wnd) {
    wnd.Begin(row, onResult, enableSkip);
  });
}

void GUITutorialDialog::onShow(const ObjectArray& Param) { GUIWindow::onShow(Param); }

// InitShowBtns hides Skip, so the step's flag must be applied after it. A null row returns early,
// with the window shown, Next on and Skip off.
void GUITutorialDialog::Begin(const DBC_TutorialScript* row, std::function<void(bool)> onResult, bool enableSkip) {
  GUIWindow::onShow({});
  InitShowBtns();
  m_script = row;
  if (!m_script) return;
  m_Context = GetFinalScript(m_script->ScriptType, m_script->Script());
  m_Anim = m_script->Animation;
  m_Speaker = m_script->Speaker;
  m_TutorialStateCallback = std::move(onResult);
  m_bEnableSkip = enableSkip;
  if (GUIDialogBase* dialog = m_Dialog.Get())
    if (engine::GameObject* button = dialog->m_SkipBtn.Get()) button->SetActive(m_bEnableSkip);
  // Comes last, once the text, animation and speaker of this line are stored.
  UpdateContext();
}

void GUITutorialDialog::InitShowBtns() {
  GUIDialogBaseWindow::InitShowBtns();
  GUIDialogBase* dialog = m_Dialog.Get();
  if (!dialog) return;
  if (engine::GameObject* next = dialog->m_NextBtn.Get()) next->SetActive(true);
  if (engine::GameObject* skip = dialog->m_SkipBtn.Get()) skip->SetActive(false);
}

void GUITutorialDialog::On_Next() {
  if (m_TutorialStateCallback) m_TutorialStateCallback(true);
}

// The Skip button skips the running tutorial as the confirmed back key does.
void GUITutorialDialog::On_Skip() { SkipTutorialAndClose(this, false); }

bool GUITutorialDialog::onBack() {
  if (m_bEnableSkip) {
    // The answer comes later, when the window may be gone. The reference then yields null, and the
    // helper still skips the tutorial but closes nothing.
    engine::Ref<GUITutorialDialog> me(this);
    Tutorial::ConfirmSkip(this, [me] { SkipTutorialAndClose(me.Get(), true); });
  }
  return true;
}

void GUITutorialDialog::onClose() {
  GUIDialogBaseWindow::onClose();
  // Undoes a SetActiveCollider(false) made while the window was open, so a kept window takes
  // touches again on its next show.
  SetActiveCollider(true);
}

void GUITutorialDialog::SetActiveCollider(bool active) {
  GUIDialogBase* dialog = m_Dialog.Get();
  if (!dialog) return;
  if (auto* box = dialog->gameObject()->GetComponent<engine::WidgetCollider>()) box->SetEnabled(active);
}
