#pragma once
// The base of every start-up page of the launcher scene (brand intros, title,
// patch, login): a plain component on the page's scene object, shown and hidden
// by the launcher with fades of its own. FadeIn shows the page and tweens its
// alpha from 0 to 1; FadeOut tweens it from 1 to 0 and deactivates the page at
// the end. Both take kFadeTime seconds of real time.

#include "engine/Component.h"

namespace engine {
class TweenAlpha;
}

class GUIBIBase : public engine::Behaviour {
 public:
  static constexpr float kFadeTime = 0.4f;

  virtual void FadeOut();
  virtual void FadeIn(bool arg);

 protected:
  // Starts the alpha tween of the page's object from `from` to `to`; its end
  // callback is cleared.
  engine::TweenAlpha* BeginFade(float from, float to);
};
