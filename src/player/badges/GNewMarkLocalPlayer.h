#pragma once
// What the badge kinds read of the local player: its data record, or null
// while there is no local player.

#include "net/protocol/GPlayerData.h"
#include "net/protocol/ModelEnums.h"

namespace GNewMarkLocalPlayer {

const GPlayerData* Data();

// The local player exists and the server has raised that badge flag.
inline bool HasFlag(NewMarkFlags flag) {
  const GPlayerData* player = Data();
  return player && gflags::HasAll(static_cast<NewMarkFlags>(player->NewMarkFlags), flag);
}

}  // namespace GNewMarkLocalPlayer
