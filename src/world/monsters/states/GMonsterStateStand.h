#pragma once
// Stand: the stand loop, and now and then an idle motion once the idle
// check time (the battle constants' check time x a random factor in [0.5, 1))
// has passed: each frame after that, the idle chance against a random draw.

#include "core/GTimer.h"
#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateStand : public GMonsterStateBase {
 public:
  enum class State : int32_t { None = 0, Stand = 1, Idle = 2, Max = 3 };

  void OnBegin(const std::any& customData) override;
  void Update() override;
  State GetSubState() const { return m_CurrentState; }

 private:
  void StandLoop();

  GTimer m_Timer;
  State m_CurrentState = State::None;
};
