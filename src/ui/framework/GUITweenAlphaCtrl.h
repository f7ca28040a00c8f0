#pragma once
// Fades one scene object's alpha with the toolkit's alpha tween: prepares the
// tween, starts and restarts a fade with one completion callback, and ends it.
// A plain object owned by the component that uses it; the tween component
// lives on the target object (taken when there, added otherwise) and is held
// weakly.

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/widgets/TweenAlpha.h"

class GUITweenAlphaCtrl {
 public:
  // Holds the target's tween (unless one is held), puts it at its beginning
  // without playing and sets its play style.
  void Initialze(engine::GameObject* target, engine::TweenStyle style);
  // Holds the target's tween (unless one is held), activates the target and
  // fades from `from` to `to` over `time` seconds (-1 keeps the tween's
  // duration) after `waitTime`; `completed` becomes the only finished callback.
  void Begin(engine::GameObject* target, float time, float from, float to, engine::Action completed, float waitTime);
  // The same on the held tween; nothing without one (the object is not activated).
  void Begin(float time, float from, float to, engine::Action completed, float waitTime);
  // Deactivates the tween's object and destroys the tween at once.
  void End();
  // Drops the held tween's finished callbacks.
  void Reset();

  engine::TweenAlpha* Tween() const { return m_TweenAlpha.Get(); }

  engine::Ref<engine::TweenAlpha> m_TweenAlpha;

 private:
  void Hold(engine::GameObject* target);
  void Fade(bool activate, float time, float from, float to, engine::Action completed, float waitTime);
};
