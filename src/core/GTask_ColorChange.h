#pragma once
// Sets the colour of an object's widgets to `from` at once, tweens it to `to` over
// `duration` and waits that long (scaled time).

#include <string>

#include "core/GTask_Base.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class GTask_ColorChange : public GTask_Base {
 public:
  GTask_ColorChange(engine::GameObject* target, const engine::Color& from, const engine::Color& to, float duration)
      : m_Target(target), m_From(from), m_To(to), m_Duration(duration) {
    m_TaskAmount = 0;
  }

  engine::Routine _DoTask() override;
  std::string DebugString() override;

 private:
  engine::Ref<engine::GameObject> m_Target;
  engine::Color m_From, m_To;
  float m_Duration;
};
