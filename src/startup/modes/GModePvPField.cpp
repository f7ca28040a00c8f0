/*
 * Leaves the result to the combat field and opens no window.
 */
#include "startup/modes/GModePvPField.h"

void GModePvPField::OnGameResult(const std::any& packetGameResult) { GModeCombatField::OnGameResult(packetGameResult); }
