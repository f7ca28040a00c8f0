/*
 * Keeps the dialogs as state held through the current engine: a history that only grows and a
 * stack of those still open. Show appends to both; a press answers the top of the stack, records
 * the choice in the history and posts the callback to the engine.
 */
#include "engine/NativeDialog.h"

#include "engine/Engine.h"

namespace engine {

namespace {

struct OpenDialog {
  // An index and not a pointer, because the history may reallocate as it grows. Entries are not
  // removed, so it stays valid.
  size_t record = 0;  // index in the history
  NativeDialog::Callback onPositive;
  NativeDialog::Callback onNegative;
};

struct NativeDialogState {
  std::string positiveLabel = "OK";
  std::string negativeLabel = "Cancel";
  std::vector<NativeDialogRecord> history;
  std::vector<OpenDialog> open;  // the top-most last
};

NativeDialogState& State() { return Engine::CurrentServiceState<NativeDialogState>(); }

bool Press(NativeDialogAnswer answer) {
  NativeDialogState& s = State();
  if (s.open.empty()) return false;
  OpenDialog& top = s.open.back();
  NativeDialogRecord& record = s.history[top.record];
  // Refused before anything changes, so the dialog stays open.
  if (answer == NativeDialogAnswer::Negative && record.buttons == NativeDialogButtons::One) return false;
  record.answer = answer;
  // Moved out first, since pop_back destroys the entry that top refers to.
  NativeDialog::Callback callback = answer == NativeDialogAnswer::Positive ? std::move(top.onPositive)
                                                                           : std::move(top.onNegative);
  s.open.pop_back();
  // An empty callback still closes the dialog and records the answer.
  if (callback) {
    if (Engine* e = Engine::Current()) e->Post(std::move(callback));
  }
  return true;
}

}  // namespace

void NativeDialog::SetButtonLabels(const std::string& positive, const std::string& negative) {
  State().positiveLabel = positive;
  State().negativeLabel = negative;
}

void NativeDialog::Show(const std::string& title, const std::string& text, NativeDialogButtons buttons,
                        Callback onPositive, Callback onNegative) {
  NativeDialogState& s = State();
  NativeDialogRecord record;
  record.title = title;
  record.text = text;
  record.buttons = buttons;
  // Labels are copied per dialog, so later label changes leave it alone.
  record.positiveLabel = s.positiveLabel;
  if (buttons == NativeDialogButtons::Two) record.negativeLabel = s.negativeLabel;
  s.history.push_back(std::move(record));
  OpenDialog open;
  open.record = s.history.size() - 1;
  open.onPositive = std::move(onPositive);
  if (buttons == NativeDialogButtons::Two) open.onNegative = std::move(onNegative);
  s.open.push_back(std::move(open));
}

std::vector<NativeDialogRecord> NativeDialog::History() { return State().history; }

// Copies the record, so out does not follow later changes.
bool NativeDialog::Top(NativeDialogRecord& out) {
  NativeDialogState& s = State();
  if (s.open.empty()) return false;
  out = s.history[s.open.back().record];
  return true;
}

bool NativeDialog::IsOpen() { return !State().open.empty(); }

bool NativeDialog::PressPositive() { return Press(NativeDialogAnswer::Positive); }

bool NativeDialog::PressNegative() { return Press(NativeDialogAnswer::Negative); }

}  // namespace engine
