/*
 * Shows the launcher's message box and runs the stored action of the pressed button. Show fills
 * the texts, picks the buttons by type and stores the actions; the three button handlers all go
 * through Press.
 */
#include "ui/lobby/GUILoginMessageBox.h"

#include "core/GLog.h"
#include "engine/widgets/Label.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& button, bool shown) {
  if (engine::GameObject* go = button.Get()) go->SetActive(shown);
}
}  // namespace

void GUILoginMessageBox::Show(MessageBoxType messageBoxType, const std::string& subject, const std::string& value,
                              Action confirmButton, Action cancelButton) {
  if (engine::Label* notice = Notice.Get()) notice->SetText(subject);
  if (engine::Label* text = Text.Get()) text->SetText(value);
  switch (messageBoxType) {
    case MessageBoxType::None:
      SetShown(OnlyOKButton, false);
      SetShown(OKButton, false);
      SetShown(CancelButton, false);
      break;
    case MessageBoxType::Only_OK:
      SetShown(OnlyOKButton, true);
      SetShown(OKButton, false);
      SetShown(CancelButton, false);
      // This type has a single button, so cancelButton is not stored.
      OnlyOkAction = std::move(confirmButton);
      break;
    case MessageBoxType::OK_Cancel:
      SetShown(OnlyOKButton, false);
      SetShown(OKButton, true);
      SetShown(CancelButton, true);
      OKAction = std::move(confirmButton);
      CancelAction = std::move(cancelButton);
      break;
    default: GLog::LogError("MessageBoxType Error"); break;
  }
  gameObject()->SetActive(true);
}

// The parameter refers to a stored member, which a Show inside the action may assign to while it
// runs; hence the copy.
void GUILoginMessageBox::Press(const Action& action) {
  Action run = action;  // the action may show the box again
  // Hiding comes before the action, so a box that the action shows again stays visible.
  gameObject()->SetActive(false);
  if (run) run();
}

void GUILoginMessageBox::OnlyOK() { Press(OnlyOkAction); }
void GUILoginMessageBox::OK() { Press(OKAction); }
void GUILoginMessageBox::Cancel() { Press(CancelAction); }
