#pragma once
// The SDK's push and SMS settings (the game-play settings window); the player's
// choice becomes the analytics cohort variable 5 ("agree" or "disagree").

#include <string>

#include "account/GDPClassType.h"

class GDP_PushSetting : public GDPClassType, public IDPListener {
 public:
  void OnBegin(const std::any& arg1, const std::any& arg2) override;
  void OnResult(const DPResult& result) override;
};
