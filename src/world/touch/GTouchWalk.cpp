/*
 * Resolves a picked scene object to its unit and sends the avatar there; both steps accept null,
 * so callers can chain them unchecked.
 */
#include "world/touch/GTouchWalk.h"

#include "engine/GameObject.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GUnit.h"

namespace GTouchWalk {

GUnit* PickedUnit(engine::GameObject* pickedObj) {
  if (!pickedObj) return nullptr;
  GObjectRes* res = pickedObj->GetComponentInParent<GObjectRes>();
  return res ? dynamic_cast<GUnit*>(res->GetOwner()) : nullptr;
}

void WalkTo(GUnit* unit) {
  if (!unit || !GAvatar::IsCreated()) return;
  // The unit may be destroyed during the walk; the arrival then finds null and does nothing.
  engine::Ref<GUnit> target(unit);
  GAvatar::Get()->MoveArrivedEvent(unit->GetPos(), [target] {
    if (GUnit* u = target.Get()) u->OnArrivedEvent();
  });
}

}  // namespace GTouchWalk
