/*
 * Asks the avatar class on every call and keeps no pointer here.
 */
#include "player/badges/GNewMarkLocalPlayer.h"

#include "world/avatar/GAvatar.h"

namespace GNewMarkLocalPlayer {

const GPlayerData* Data() { return GAvatar::FindPlayerData(); }

}  // namespace GNewMarkLocalPlayer
