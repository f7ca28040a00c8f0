#pragma once
// The guild badge: lit while the local player exists and the server has
// raised its GuildMark flag; the data handed in is not read.

#include "player/badges/GNewMarkInfo.h"
#include "player/badges/GNewMarkLocalPlayer.h"

class GNewMarkInfo_Guild : public GNewMarkInfo {
 public:
  bool IsNew() override { return GNewMarkLocalPlayer::HasFlag(NewMarkFlags::GuildMark); }
};
