/*
 * Runs the base dialogue's back handling, then reports the key as handled.
 */
#include "ui/hud/battle/GUIHUD_BattleDialogWindow.h"

bool GUIHUD_BattleDialogWindow::onBack() {
  GUIDialogBaseWindow::onBack();
  return true;
}
