#pragma once
// The player's all-time social score of a leaderboard: OnExec(type, id); the
// second argument is not read.
// A null id, or an argument of another type, ends OnBegin before the SDK is
// called; the command is current all the same.

#include "account/GDPClassType.h"

class GDP_GoogleGame_LoadCurrentPlayerLeaderboardScore : public GDPClassType, public IDPListener {
 public:
  static constexpr int32_t kTimeSpanAllTime = 2;
  static constexpr int32_t kCollectionSocial = 1;

  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult&) override {}
};
