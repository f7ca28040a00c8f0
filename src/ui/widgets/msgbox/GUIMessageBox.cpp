#include "ui/widgets/msgbox/GUIMessageBox.h"

#include "core/GLog.h"
#include "core/GUtil_Scene.h"
#include "engine/Messages.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/msgbox/GUIMsgBox.h"
#include "ui/widgets/GUIWidgetResizer.h"

void GUIMessageBox::onCreate() {
  m_Resizer.Reset(GetComponentInChildren<GUIWidgetResizer>(true));
  CheckObject();
  GUIWndBase::onCreate();
}

void GUIMessageBox::CheckObject() {
  GUtil::UGIsNull(Notice.Get(), "Notice");
  GUtil::UGIsNull(Text.Get(), "Text");
  GUtil::UGIsNull(OnlyOKButton.Get(), "OnlyOKButton");
  GUtil::UGIsNull(OKButton.Get(), "OKButton");
  GUtil::UGIsNull(CancelButton.Get(), "CancelButton");
}

void GUIMessageBox::Show(MessageBoxType messageBoxType, const std::string& subject, const std::string& value,
                         Action confirmButton, Action cancelButton, const std::string& /*specialWord*/) {
  if (Notice) Notice->SetText(subject);
  if (Text) Text->SetText(value);
  InitButton(messageBoxType, std::move(confirmButton), std::move(cancelButton));
  if (m_Resizer) m_Resizer->Resize(0);
  for (const char* message : {"Start", "UpdateAnchors"})
    engine::BroadcastMessage(gameObject(), message, {}, engine::SendMessageOptions::DontRequireReceiver);
}

void GUIMessageBox::InitButton(MessageBoxType messageBoxType, Action confirmButton, Action cancelButton) {
  auto buttons = [this](bool onlyOk, bool ok, bool cancel) {
    if (OnlyOKButton) OnlyOKButton->SetActive(onlyOk);
    if (OKButton) OKButton->SetActive(ok);
    if (CancelButton) CancelButton->SetActive(cancel);
  };
  switch (messageBoxType) {
    case MessageBoxType::None:
      buttons(false, false, false);
      if (Notice) Notice->SetText(Type_UIGameString::Title_Notice);
      break;
    case MessageBoxType::Only_OK:
      OnlyOkAction = std::move(confirmButton);
      buttons(true, false, false);
      if (Notice) Notice->SetText(Type_UIGameString::Title_Notice);
      break;
    case MessageBoxType::OK_Cancel:
      OKAction = std::move(confirmButton);
      CancelAction = std::move(cancelButton);
      buttons(false, true, true);
      if (Notice) Notice->SetText(Type_UIGameString::Warning);
      break;
    default:
      GLog::LogError("MessageBoxType Error");
      break;
  }
}

void GUIMessageBox::Press(GMessageBoxButton button, const Action& action) {
  // The box of the message-box service keeps its request in its window.
  if (auto* box = dynamic_cast<GUIMsgBox*>(owner())) {
    box->Press(button);
    return;
  }
  Action callback = action;
  CloseWindow(true);
  if (callback) callback();
}

void GUIMessageBox::OnlyOK() { Press(GMessageBoxButton::OnlyOK, OnlyOkAction); }
void GUIMessageBox::OK() { Press(GMessageBoxButton::OK, OKAction); }
void GUIMessageBox::Cancel() { Press(GMessageBoxButton::Cancel, CancelAction); }
