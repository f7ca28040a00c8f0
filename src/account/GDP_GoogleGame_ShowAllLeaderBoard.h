#pragma once
// The game service's screen of all leaderboards.

#include "account/GDPClassType.h"

class GDP_GoogleGame_ShowAllLeaderBoard : public GDPClassType, public IDPListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult&) override {}
};
