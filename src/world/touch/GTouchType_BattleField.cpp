/*
 * Makes a tap on the battlefield either select a target or walk. The other touch events keep the
 * base class's callback handling, while _OnClick is replaced and works directly on the sorted hits
 * that onClick has just picked.
 */
#include "world/touch/GTouchType_BattleField.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/StageMessages.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectRes.h"

void GTouchType_BattleField::OnBegin(OnDragStart dragStart, OnDrag drag, OnDragEnd dragEnd, OnClick click,
                                     OnPress press, OnToolTip toolTip) {
  GTouchType::OnBegin(std::move(dragStart), std::move(drag), std::move(dragEnd), std::move(click), std::move(press),
                      std::move(toolTip));
  SetPickableLayers({"Monster", "BG_Collision_Land"});
}

// Walks the hits from near to far until one settles the tap; the click callback bound at OnBegin
// is not called. A selectable monster behind an unselectable one is still chosen, but one behind
// the ground is not, since the ground ends the search. If neither turns up, nothing happens.
void GTouchType_BattleField::_OnClick() {
  engine::RaycastHit nearest;
  if (!GetNearestObj(nearest, false) || !GAvatar::IsCreated()) return;
  GAvatar* avatar = GAvatar::Get();
  const int ground = engine::LayerMask::NameToLayer("BG_Collision_Land");
  for (const engine::RaycastHit& hit : s_listPickedObject) {
    engine::GameObject* picked = HitObject(hit);
    if (!picked) continue;
    if (picked->layer() == ground) {
      // The nearest hit's point: a tap through something unselectable walks to it.
      avatar->MoveWait(nearest.point);
      return;
    }
    // The collider may sit on a child object, so the owner is looked up through the parents.
    GObjectRes* res = picked->GetComponentInParent<GObjectRes>();
    GObject* owner = res ? res->GetOwner() : nullptr;
    if (owner && avatar->CanSelectedObject(owner)) {
      NDGameSelectTarget target;
      target.ObjectId = owner->GetObjectID();
      // Only sends the choice to the server; nothing is selected here.
      GTCPSender::GameSelectTarget(target);
      return;
    }
  }
}
