/*
 * Chains the pick and the walk; a pick without a unit does nothing.
 */
#include "world/touch/GTouch_Monster.h"

#include "world/objects/GUnit.h"
#include "world/touch/GTouchWalk.h"

void GTouch_Monster::OnClick(engine::GameObject* pickedObj) {
  GTouchWalk::WalkTo(GTouchWalk::PickedUnit(pickedObj));
}
