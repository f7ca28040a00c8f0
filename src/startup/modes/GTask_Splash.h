#pragma once
// The brand intros of the application's start: the publisher's panel for 3 s,
// then the studio's for 3 s, then the wait for the offer wall's placement
// pre-load (bounded by the offer wall). The studio's panel stays up until the
// title shows.

#include <string>

#include "core/GTask_Base.h"

class GTask_Splash : public GTask_Base {
 public:
  static constexpr float kBrandSeconds = 3.0f;

  engine::Routine _DoTask() override;
  std::string DebugString() override { return "GTask_Splash()"; }
};
