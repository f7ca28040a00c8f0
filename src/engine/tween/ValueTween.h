#pragma once
// A tween of one value reached through a getter and a setter: a float, a
// vector or a colour goes from the value it has when the tween begins (or a
// given start) to the end value along the eased fraction. Transform moves and
// scales are value tweens of the transform's position or scale.

#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Object* target, Getter get, Setter set, const T& end, float duration)
      : Tween(target, duration), m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}

  // Starts from this value instead of the one found when the tween begins.
  ValueTween& From(const T& start) {
    m_from = start;
    return *this;
  }
  const T& startValue() const { return m_start; }
  const T& endValue() const { return m_end; }

 protected:
  void Begin() override { m_start = m_from ? *m_from : (m_get ? m_get() : T{}); }
  void Apply(float elapsed) override {
    if (!m_set || targetGone()) return;
    const float f = EasedFraction(elapsed);
    m_set(m_start + (m_end - m_start) * f);
  }

 private:
  Getter m_get;
  Setter m_set;
  T m_end;
  T m_start{};
  std::optional<T> m_from;
};

}  // namespace engine
