#pragma once
// FallDown: the start clip, then its loop, for the down time (seconds, the
// change's data); then the end clip, after which the player stands. It
// neither stands nor walks until the end clip has started.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateFallDown : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  void Update() override;
  bool CanStand() const override { return m_IsEnd; }
  bool CanMove() const override { return m_IsEnd; }

 private:
  float m_CurrentTime = 0;
  float m_DownTime = 0;
  bool m_IsEnd = false;
};
