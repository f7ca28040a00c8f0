/*
 * Moves the avatar to the warp object's position on trigger entry; without a warp object or
 * avatar, nothing happens.
 */
#include "world/movement/GTeleport.h"

#include "engine/Transform.h"
#include "world/avatar/GAvatar.h"

void GTeleport::OnTriggerEnter(engine::Collider* /*other*/) {
  engine::GameObject* warp = m_WarpPos.Get();
  if (!warp || !GAvatar::IsCreated()) return;
  GAvatar::Get()->MoveStop(warp->transform()->position(), true);
}
