#pragma once
// The mail badge: lit while the local player exists and the server has
// raised its MailMark flag; the data handed in is not read.

#include "player/badges/GNewMarkInfo.h"
#include "player/badges/GNewMarkLocalPlayer.h"

class GNewMarkInfo_Mail : public GNewMarkInfo {
 public:
  bool IsNew() override { return GNewMarkLocalPlayer::HasFlag(NewMarkFlags::MailMark); }
};
