/*
 * Finds the running simulated world and, by the avatar's object ID, its player there; without a
 * world or a created avatar the player is null.
 */
#include "tutorial/TutorialSupport.h"

#include "tutorial/simulation/GVirtualPlayer.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "world/avatar/GAvatar.h"

namespace Tutorial {

GVirtualWorld* World() { return GVirtualWorld::GetIfSafe(); }

GVirtualPlayer* AvatarPlayer() {
  GVirtualWorld* world = World();
  if (!world || !GAvatar::IsCreated()) return nullptr;
  return world->FindObject<GVirtualPlayer>(GAvatar::Get()->GetObjectID());
}

}  // namespace Tutorial
