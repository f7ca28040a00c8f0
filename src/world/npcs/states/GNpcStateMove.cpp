/*
 * Starts the looping walk clip, then reports that the state began.
 */
#include "world/npcs/states/GNpcStateMove.h"

#include "world/npcs/GNpc.h"

void GNpcStateMove::OnBegin(const std::any& /*customData*/) {
  ChangeMotion(GNpcAnimName::eAnim::World_Move_Walk, true, {}, true, false);
  ReportBegin();
}
