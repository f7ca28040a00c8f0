#include "world/players/GPlayer.h"

Type_Job GPlayer::GetJob() const {
  auto data = GetPlayerData();
  return data ? static_cast<Type_Job>(data->Job) : Type_Job::None;
}
