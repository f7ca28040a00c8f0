/*
 * Each alert stores its callbacks, sets the button labels and then opens the native dialog with
 * handlers that run those callbacks.
 */
#include "net/GAlertMessageBoxMgr.h"

#include "core/GLog.h"
#include "engine/NativeDialog.h"

void GAlertMessageBoxMgr::Show(MessageBoxType messageBoxType, const std::string& subject, const std::string& value,
                               Action confirmButton, Action cancelButton) {
  switch (messageBoxType) {
    case MessageBoxType::None:
      return;
    case MessageBoxType::OK_Cancel:
      OKAction = std::move(confirmButton);
      CancelAction = std::move(cancelButton);
      engine::NativeDialog::SetButtonLabels("Yes", "No");
      // The handlers hold copies of the callbacks, so a later Show or SetOK does not change what
      // this dialog's buttons do. The emptiness test matters because cancelButton is empty by
      // default.
      engine::NativeDialog::Show(
          subject, value, engine::NativeDialogButtons::Two, [ok = OKAction] { if (ok) ok(); },
          [cancel = CancelAction] { if (cancel) cancel(); });
      return;
    case MessageBoxType::Only_OK:
      // An OK-only alert ignores cancelButton and leaves CancelAction as it was.
      OKAction = std::move(confirmButton);
      engine::NativeDialog::SetButtonLabels("OK", "");
      engine::NativeDialog::Show(subject, value, engine::NativeDialogButtons::One, [ok = OKAction] { if (ok) ok(); });
      return;
    default:
      GLog::LogError("MessageBoxType Error");
      return;
  }
}
