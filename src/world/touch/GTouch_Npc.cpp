/*
 * Hands the picked unit to the shared walk, which ignores null.
 */
#include "world/touch/GTouch_Npc.h"

#include "world/objects/GUnit.h"
#include "world/touch/GTouchWalk.h"

void GTouch_Npc::OnClick(engine::GameObject* pickedObj) {
  GTouchWalk::WalkTo(GTouchWalk::PickedUnit(pickedObj));
}
