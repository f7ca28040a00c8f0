#pragma once
// Revive: the revival clip once and the shadow shown; stands when the clip
// has played to its end.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateRevive : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
};
