#pragma once
// Tweens a transform's local position to a goal over `duration` and waits
// `waitTime` meanwhile (scaled time).

#include <string>

#include "core/GTask_Base.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class GTask_ChangePosition : public GTask_Base {
 public:
  GTask_ChangePosition(engine::Transform* target, const engine::Vector3& goal, float duration, float waitTime)
      : m_Target(target), m_Goal(goal), m_Duration(duration), m_WaitTime(waitTime) {}

  engine::Routine _DoTask() override;
  std::string DebugString() override;

 private:
  engine::Ref<engine::Transform> m_Target;
  engine::Vector3 m_Goal;
  float m_Duration, m_WaitTime;
};
