#pragma once
// A task that sets a value of an object's widgets to `from` at once, tweens it
// to `to` over `duration` and waits that long (scaled time). `Tween` is the
// engine tween of that value (its static Begin(object, duration, value));
// `Task` is the concrete task, whose class name the debug line shows.
//
//   class GTask_AlphaChange : public GTask_TweenChange<GTask_AlphaChange, engine::TweenAlpha, float> {
//    public:
//     using GTask_TweenChange::GTask_TweenChange;
//   };

#include <string>

#include "core/GFormat.h"
#include "core/GTask_Base.h"
#include "engine/GameObject.h"
#include "engine/TypeName.h"

template <class Task, class Tween, class Value>
class GTask_TweenChange : public GTask_Base {
 public:
  GTask_TweenChange(engine::GameObject* target, const Value& from, const Value& to, float duration)
      : m_Target(target), m_From(from), m_To(to), m_Duration(duration) {
    m_TaskAmount = 0;
  }

  engine::Routine _DoTask() override {
    if (engine::GameObject* go = m_Target.Get()) {
      Tween::Begin(go, 0.0f, m_From);
      Tween::Begin(go, m_Duration, m_To);
    }
    co_await engine::WaitForSeconds{m_Duration};
  }

  std::string DebugString() override {
    return GFormat::Format("{0}(), m_Duration={1}", engine::ShortTypeName<Task>(), m_Duration);
  }

 private:
  engine::Ref<engine::GameObject> m_Target;
  Value m_From, m_To;
  float m_Duration;
};
