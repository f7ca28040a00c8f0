#pragma once
// The native alerts of the client: the operating system's dialog (not the
// interface's message box), for what ends or interrupts the game before the
// interface can be trusted: a refused or failed login, a lost server, a full
// server. OK-Cancel alerts label their buttons "Yes" and "No", OK-only alerts
// "OK". The chosen button's callback runs on the main thread, in the frame after
// the choice. The last alert's callbacks are kept in OKAction and CancelAction.
// Main thread only.

#include <functional>
#include <string>

#include "core/GMessageBoxPresenter.h"
#include "core/GSingletoneByClass.h"

class GAlertMessageBoxMgr : public GSingletoneByClass<GAlertMessageBoxMgr> {
 public:
  using Action = std::function<void()>;

  // None: nothing; OK_Cancel: "Yes" runs confirmButton, "No" cancelButton;
  // Only_OK: the one button runs confirmButton; another type logs
  // "MessageBoxType Error" and shows nothing.
  void Show(MessageBoxType messageBoxType, const std::string& subject, const std::string& value,
            Action confirmButton, Action cancelButton = {});
  void SetOK(Action action) { OKAction = std::move(action); }
  void SetCancel(Action action) { CancelAction = std::move(action); }

  Action OKAction;
  Action CancelAction;

 private:
  friend class GSingletoneByClass<GAlertMessageBoxMgr>;
  GAlertMessageBoxMgr() = default;
};
