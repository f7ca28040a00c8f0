#pragma once
// The operating system's alert dialog: a title, a text and one or two buttons,
// drawn by the platform above everything the application draws, and kept there
// until a button is chosen. The chosen button is reported back on the main
// thread, at the start of the next frame (as a message from the platform's own
// thread would arrive), and runs the callback given for it.
//
// The button labels are a setting of the dialog: `SetButtonLabels` applies to
// the dialogs shown after it. Several dialogs may be open; the newest is on top.
//
// Headless here: every dialog shown is kept on the running engine, and tests (or
// a client run without a screen) read them and press their buttons. Main thread
// only.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NativeDialogButtons { One, Two };

enum class NativeDialogAnswer { None, Positive, Negative };

struct NativeDialogRecord {
  std::string title;
  std::string text;
  NativeDialogButtons buttons = NativeDialogButtons::One;
  std::string positiveLabel;
  std::string negativeLabel;  // empty for a one-button dialog
  NativeDialogAnswer answer = NativeDialogAnswer::None;
};

class NativeDialog {
 public:
  using Callback = std::function<void()>;

  // The labels of the positive and the negative button; an empty negative label
  // means none.
  static void SetButtonLabels(const std::string& positive, const std::string& negative);
  // Shows a dialog. `onNegative` is used only with two buttons.
  static void Show(const std::string& title, const std::string& text, NativeDialogButtons buttons,
                   Callback onPositive, Callback onNegative = {});

  // Headless side.
  // Every dialog shown, oldest first, with the answer it got.
  static std::vector<NativeDialogRecord> History();
  // The top-most dialog still open; false (and `out` unchanged) when none is.
  static bool Top(NativeDialogRecord& out);
  static bool IsOpen();
  // Chooses a button of the top-most open dialog: the dialog closes now, its
  // callback runs at the start of the next frame. False when no dialog is open,
  // or the negative button of a one-button dialog is asked for.
  static bool PressPositive();
  static bool PressNegative();
};

}  // namespace engine
