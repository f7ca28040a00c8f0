/*
 * Looks for the portal on the picked object itself, not on its parents, and holds it by a Ref
 * because it may be gone before the avatar arrives.
 */
#include "world/touch/GTouch_Portal.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "world/avatar/GAvatar.h"
#include "world/movement/GPortalArea.h"

void GTouch_Portal::OnClick(engine::GameObject* pickedObj) {
  GPortalArea* portal = pickedObj ? pickedObj->GetComponent<GPortalArea>() : nullptr;
  if (!portal || !GAvatar::IsCreated()) return;
  engine::Ref<GPortalArea> target(portal);
  GAvatar::Get()->MoveArrivedEvent(portal->transform()->position(), [target] {
    if (GPortalArea* p = target.Get()) p->OnArrivedEvent();
  });
}
