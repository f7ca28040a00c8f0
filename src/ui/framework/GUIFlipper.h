#pragma once
// A component that pages through content while it is active: it fades its
// object in over m_FadeTime, holds it m_WaitSeconds, fades it out, lets the
// subclass change the page (Flipping) and fades in again, over and over.
//   END_FADEOUT -> DOING_FADEIN -> END_FADEIN -> WAITING -> WAITING_END
//   -> DOING_FADEOUT -> END_FADEOUT (Flipping) -> ...
// Becoming active calls Enable(); when that refuses, nothing runs. Becoming
// inactive stops the cycle where it stands and calls Disable().

#include <boost/describe/class.hpp>

#include <optional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "ui/framework/fade/GUIFadeGo.h"

namespace engine {
class GameObject;
class TweenAlpha;
}  // namespace engine

class GUIFlipper : public engine::Behaviour {
 public:
  enum class FadeState { END_FADEOUT, DOING_FADEIN, END_FADEIN, WAITING, WAITING_END, DOING_FADEOUT };

  float m_FadeTime = 1.0f;
  float m_WaitSeconds = 2.0f;
  BOOST_DESCRIBE_CLASS(GUIFlipper, (), (m_FadeTime, m_WaitSeconds), (), ())

  virtual bool Enable() { return true; }
  virtual void Flipping() {}
  virtual void Disable() {}

  void OnEnable() override;
  void OnDisable() override;
  FadeState GetFadeState() const { return m_FadeState; }

  // Sets the alpha of `go` to `from` and tweens it to `to` over `duration`
  // (at once for no duration); the tween's end callbacks are cleared. A tween
  // that is not running once this returns has already ended.
  static engine::TweenAlpha* BeginAlpha(engine::GameObject* go, float duration, float from, float to);

 private:
  engine::Routine HoldingTime();
  void FadeIn();
  void FadeOut();
  void FadeInEnd();
  void FadeOutEnd();

  // Made on the first enable, over the flipper's own object.
  std::optional<GUIFadeGo> m_FadeGo;
  FadeState m_FadeState = FadeState::END_FADEOUT;
  engine::Coroutine m_Holding;
  bool m_HoldingRuns = false;
};
