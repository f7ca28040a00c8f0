#pragma once
// Sets the alpha of an object's widgets to `from` at once, tweens it to `to` over
// `duration` and waits that long (scaled time).

#include <string>

#include "core/GTask_Base.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class GTask_AlphaChange : public GTask_Base {
 public:
  GTask_AlphaChange(engine::GameObject* target, float from, float to, float duration)
      : m_Target(target), m_From(from), m_To(to), m_Duration(duration) {
    m_TaskAmount = 0;
  }

  engine::Routine _DoTask() override;
  std::string DebugString() override;

 private:
  engine::Ref<engine::GameObject> m_Target;
  float m_From, m_To, m_Duration;
};
