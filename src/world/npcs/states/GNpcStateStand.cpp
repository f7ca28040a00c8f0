/*
 * Starts the looping stand clip, then reports that the state began.
 */
#include "world/npcs/states/GNpcStateStand.h"

#include "world/npcs/GNpc.h"

void GNpcStateStand::OnBegin(const std::any& /*customData*/) {
  ChangeMotion(GNpcAnimName::eAnim::World_Stand, true, {}, true, false);
  ReportBegin();
}
