#pragma once
// The dialogue of a stage's dialogue step: one line of the event script whose
// id is the show's parameter, shown while the step runs (the step shows and
// closes it). An id without a row warns and shows no new line. The back key
// closes it and is always handled.

#include "ui/hud/GUIDialogBaseWindow.h"

class GUIHUD_BattleDialogWindow : public GUIDialogBaseWindow {
 public:
  bool UpdateData(const ObjectArray& Param) override;
  bool onBack() override;
};
