/*
 * Takes the pool key from the model's job; a model that is not player data gives None.
 */
#include "world/players/GOtherPlayerPool.h"

#include "net/protocol/GPlayerData.h"

Type_Job GOtherPlayerPool::KeyOf(const GObjectData& data) {
  auto* player = dynamic_cast<const GPlayerData*>(&data);
  return player ? static_cast<Type_Job>(player->Job) : Type_Job::None;
}
