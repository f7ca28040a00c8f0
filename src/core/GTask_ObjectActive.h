#pragma once
// Sets an object's active flag when the object is alive; waits one frame.

#include <string>

#include "core/GTask_Base.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class GTask_ObjectActive : public GTask_Base {
 public:
  GTask_ObjectActive(engine::GameObject* target, bool active) : m_Target(target), m_Active(active) { m_TaskAmount = 0; }

  engine::Routine _DoTask() override;
  std::string DebugString() override;

 private:
  engine::Ref<engine::GameObject> m_Target;
  bool m_Active;
};
