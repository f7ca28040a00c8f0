#pragma once
// The chat badge: lit while the local player exists and some chat channel
// has a line not seen yet (GChatMgr::GetHudNewMark).

#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_Chat : public GNewMarkInfo {
 public:
  bool IsNew() override;
};
