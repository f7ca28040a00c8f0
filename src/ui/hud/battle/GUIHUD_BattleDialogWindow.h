#pragma once
// The dialogue of a stage's dialogue step: one line of the event script whose
// id it begins with (BeginScript), shown while the step runs (the step shows
// and closes it). An id without a row warns and shows no new line. The back key
// closes it and is always handled.

#include "ui/hud/GUIDialogBaseWindow.h"

class GUIHUD_BattleDialogWindow : public GUIDialogBaseWindow {
 public:
  bool onBack() override;
};
