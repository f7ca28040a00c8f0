/*
 * Compares the typed text with the confirmation phrase and, after a last OK, has the SDK
 * unregister the account. The text is read from the label, while the input widget holds a second
 * copy, so clearing has to empty both.
 */
#include "ui/lobby/GUILeaveMember.h"

#include "account/GDPCtrl.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "masterdata/store/GLocalizeMgr.h"

namespace {
constexpr const char* kTitle = "알림";

std::string Text(Type_UIGameString id) {
  GLocalizeMgr* localize = GLocalizeMgr::Get();
  return localize ? localize->FindByUIString(id) : std::string();
}
}  // namespace

void GUILeaveMember::onCreate() {
  GUIWndBase::onCreate();
  ClearInput();
}

std::string GUILeaveMember::InputText() const {
  const engine::Label* label = m_InputLabel.Get();
  return label ? label->text() : std::string();
}

void GUILeaveMember::OnInputLeaveOK() {
  const std::string typed = InputText();
  if (typed.empty()) return;
  // If the localization manager is missing the phrase is empty; the typed text is not, so the
  // comparison fails and the final question is never reached.
  const std::string phrase = Text(Type_UIGameString::Option_Withdraw_PhrasesExample);
  GUtil_MessageBox* boxes = GUtil_MessageBox::Get();
  if (!boxes) return;
  if (typed != phrase) {
    boxes->Show(MessageBoxType::Only_OK, kTitle, Text(Type_UIGameString::Option_Withdraw_DiscordPopup));
    return;
  }
  boxes->Show(MessageBoxType::OK_Cancel, kTitle, Text(Type_UIGameString::Option_Withdraw_CompletePopup),
              [] {
                if (GDPCtrl* sdk = GDPCtrl::Get()) sdk->OnExec(eDPClassType::UnregisterService);
              });
  // The window may close before the player answers, because the box's callback captures nothing
  // from this object.
  CloseWindow(false);
}

void GUILeaveMember::OnInputLeaveCancel() {
  ClearInput();
  CloseWindow(false);
}

void GUILeaveMember::OnClose() { CloseWindow(false); }

void GUILeaveMember::ClearInput() {
  engine::Label* label = m_InputLabel.Get();
  if (!label) return;
  // The input that writes the label keeps its own copy of the text.
  for (engine::InputField* input : gameObject()->GetComponentsInChildren<engine::InputField>(true))
    if (input->label.Get() == label) input->SetValue("");
  // Also empties a label that no input below this object writes to.
  label->SetText("");
}
