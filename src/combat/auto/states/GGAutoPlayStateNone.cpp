/*
 * Takes the auto-play window down as soon as the machine enters None.
 */
#include "combat/auto/states/GGAutoPlayStateNone.h"

#include "combat/GCombatWindows.h"

void GGAutoPlayStateNone::OnBegin(const std::any&) {
  GCombatWindows::Get().CloseAutoPlay();
  ReportBegin();
}
