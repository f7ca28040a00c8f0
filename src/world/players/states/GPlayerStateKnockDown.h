#pragma once
// KnockDown: Battle_KnockDown once; the player neither stands nor walks until it
// has played to its end. Without the clip the last entry's answer stays.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateKnockDown : public GPlayerStateBase {
 public:
  void OnBegin(const std::any& customData) override;
  bool CanStand() const override { return m_IsEnd; }
  bool CanMove() const override { return m_IsEnd; }

 private:
  bool m_IsEnd = true;
};
