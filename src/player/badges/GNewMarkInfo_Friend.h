#pragma once
// The friend badge: lit while the local player exists and the server has
// raised its FriendMark flag; the data handed in is not read.

#include "player/badges/GNewMarkInfo.h"
#include "player/badges/GNewMarkLocalPlayer.h"

class GNewMarkInfo_Friend : public GNewMarkInfo {
 public:
  bool IsNew() override { return GNewMarkLocalPlayer::HasFlag(NewMarkFlags::FriendMark); }
};
