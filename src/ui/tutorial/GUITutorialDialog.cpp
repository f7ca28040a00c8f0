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
  m_eZLayer = eZLayer::eTopMost;
  m_shOrder = -1;
}

void GUITutorialDialog::onShow(const ObjectArray& Param) {
  if (Param.size() != 3) {
    GUIWindow::onShow(Param);
    return;
  }
  GUIDialogBaseWindow::onShow(Param);
}

void GUITutorialDialog::InitShowBtns() {
  GUIDialogBaseWindow::InitShowBtns();
  GUIDialogBase* dialog = m_Dialog.Get();
  if (!dialog) return;
  if (engine::GameObject* next = dialog->m_NextBtn.Get()) next->SetActive(true);
  if (engine::GameObject* skip = dialog->m_SkipBtn.Get()) skip->SetActive(false);
}

bool GUITutorialDialog::UpdateData(const ObjectArray& Param) {
  const auto* row = Param.empty() ? nullptr : std::any_cast<const DBC_TutorialScript*>(&Param[0]);
  m_script = row ? *row : nullptr;
  if (!m_script) return false;
  m_Context = GetFinalScript(m_script->ScriptType, m_script->Script());
  m_Anim = m_script->Animation;
  m_Speaker = m_script->Speaker;
  const auto* callback = Param.size() > 1 ? std::any_cast<std::function<void(bool)>>(&Param[1]) : nullptr;
  m_TutorialStateCallback = callback ? *callback : nullptr;
  const auto* skip = Param.size() > 2 ? std::any_cast<bool>(&Param[2]) : nullptr;
  m_bEnableSkip = skip && *skip;
  if (GUIDialogBase* dialog = m_Dialog.Get())
    if (engine::GameObject* button = dialog->m_SkipBtn.Get()) button->SetActive(m_bEnableSkip);
  return true;
}

void GUITutorialDialog::On_Next() {
  if (m_TutorialStateCallback) m_TutorialStateCallback(true);
}

// The Skip button skips the running tutorial as the confirmed back key does.
void GUITutorialDialog::On_Skip() { SkipTutorialAndClose(this, false); }

bool GUITutorialDialog::onBack() {
  if (m_bEnableSkip) {
    engine::Ref<GUITutorialDialog> me(this);
    Tutorial::ConfirmSkip(this, [me] { SkipTutorialAndClose(me.Get(), true); });
  }
  return true;
}

void GUITutorialDialog::onClose() {
  GUIDialogBaseWindow::onClose();
  SetActiveCollider(true);
}

void GUITutorialDialog::SetActiveCollider(bool active) {
  GUIDialogBase* dialog = m_Dialog.Get();
  if (!dialog) return;
  if (auto* box = dialog->gameObject()->GetComponent<engine::WidgetCollider>()) box->SetEnabled(active);
}
