#pragma once
// The quest script's dialogue window: one line of the quest's story per
// dialogue step. The step opens it with itself as the only parameter; the line
// comes from the step's script row, which also names the extra button (next,
// accept, done or call-result) shown beside close and skip. The buttons answer
// the step (next and accept: Ok; close and done: Cancel; skip: Skip); the
// call-result button instead closes the dialogue and opens the reward popup.
// A parameter that is no dialogue step, or a step without a row, leaves only
// close and skip and no line.

#include <any>
#include <functional>

#include "ui/hud/GUIDialogBaseWindow.h"

class GUIQuestEpicDialogWindow : public GUIDialogBaseWindow {
 public:
  // The step's DialogResult, given the answer (a Quest_Dialog::eSeqType).
  std::function<void(const std::any&)> m_CallBack;

  void InitShowBtns() override;
  bool UpdateData(const ObjectArray& Param) override;
  void On_Next() override;
  void On_Close() override;
  void On_Skip() override;
  void On_End() override;
};
