#pragma once
// The quest script's dialogue window: one line of the quest's story per
// dialogue step (ShowStep). The line comes from the step's script row, which
// also names the extra button (next, accept, done or call-result) shown beside
// close and skip. The buttons answer the step (next and accept: Ok; close and
// done: Cancel; skip: Skip); the call-result button instead closes the
// dialogue and opens the reward popup. No step (or one gone before the window
// is ready), or a step without a row, leaves only close and skip and no line.

#include <any>
#include <functional>

#include "ui/hud/GUIDialogBaseWindow.h"

namespace Quest {
class Quest_Dialog;
}  // namespace Quest

class GUIQuestEpicDialogWindow : public GUIDialogBaseWindow {
 public:
  // The step's DialogResult, given the answer (a Quest_Dialog::eSeqType).
  std::function<void(const std::any&)> m_CallBack;

  // Opens the window on the step's line.
  static GUIQuestEpicDialogWindow* ShowStep(Quest::Quest_Dialog* step);
  void Begin(Quest::Quest_Dialog* step);

  void InitShowBtns() override;
  void On_Next() override;
  void On_Close() override;
  void On_Skip() override;
  void On_End() override;

 private:
  // The step's line and buttons; false (with a warning) without a step or its row.
  bool SetStep(Quest::Quest_Dialog* step);
};
