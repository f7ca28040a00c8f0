/*
 * Switches the login page between its touch prompt, its signing-in message and the duplicate-login
 * dialog, and starts the logins. m_bPlayTouch is the gate: ShowSigningIn clears it and
 * SetAllowedTouchEvent sets it again, so one touch starts at most one sign-in.
 */
#include "ui/lobby/GUILogin.h"

#include "account/GDPCtrl.h"
#include "net/GConnectStatus.h"
#include "net/GDuplicationWaitDialog.h"
#include "ui/lobby/GUIDebugInput.h"

void GUILogin::Awake() {
  if (engine::GameObject* message = m_LoginMessage.Get()) message->SetActive(false);
  if (engine::GameObject* prompt = m_TouchPlay.Get()) prompt->SetActive(true);
  SetDialogActive(false);
#if CLIENT_DEVELOPER_TOOLS
  m_DebugInputObject.Reset(GUIDebugInput::Create(gameObject())->gameObject());
#endif
  // Without developer tools nothing fills this reference, so Get returns null here and DebugInput
  // returns null too.
  if (engine::GameObject* panel = m_DebugInputObject.Get()) panel->SetActive(false);
}

GUIDebugInput* GUILogin::DebugInput() const {
  engine::GameObject* panel = m_DebugInputObject.Get();
  return panel ? panel->GetComponent<GUIDebugInput>() : nullptr;
}

void GUILogin::SetDialogActive(bool active) {
  if (GDuplicationWaitDialog* dialog = m_DuplicationWaitDialog.Get()) dialog->gameObject()->SetActive(active);
}

void GUILogin::ShowSigningIn() {
  m_bPlayTouch = false;
  if (engine::GameObject* prompt = m_TouchPlay.Get()) prompt->SetActive(false);
  SetDialogActive(false);
  if (engine::GameObject* message = m_LoginMessage.Get()) message->SetActive(true);
}

void GUILogin::OnLoginTouch() {
  if (!m_bPlayTouch) return;
  // Comes before OnExec so that an outcome reported during that call is not overwritten by the
  // signing-in view.
  ShowSigningIn();
  GDPCtrl::Get()->OnExec(eDPClassType::EnterHub);
}

void GUILogin::SetAllowedTouchEvent() {
  m_bPlayTouch = true;
  if (engine::GameObject* prompt = m_TouchPlay.Get()) prompt->SetActive(true);
  if (engine::GameObject* message = m_LoginMessage.Get()) message->SetActive(false);
}

void GUILogin::OnGameServerLoginAgain() {
  ShowSigningIn();
  GConnectStatus::LogInAgainUnlessConnected();
}

void GUILogin::OnDuplicationLogin() {
  if (engine::GameObject* prompt = m_TouchPlay.Get()) prompt->SetActive(false);
  if (engine::GameObject* message = m_LoginMessage.Get()) message->SetActive(false);
  // The dialog's object is made active before StartWait is called on it.
  SetDialogActive(true);
  if (GDuplicationWaitDialog* dialog = m_DuplicationWaitDialog.Get()) dialog->StartWait();
}
