/*
 * Walks to the picked unit only if it is another player, and drops the tap otherwise.
 */
#include "world/touch/GTouch_Player.h"

#include "world/objects/GUnit.h"
#include "world/touch/GTouchWalk.h"

void GTouch_Player::OnClick(engine::GameObject* pickedObj) {
  GUnit* unit = GTouchWalk::PickedUnit(pickedObj);
  if (unit && unit->IsOtherPlayer()) GTouchWalk::WalkTo(unit);
}
