#pragma once
// Fades of the plain fade window (GUIWndFade) over a given time: FadeIn
// uncovers the screen and then destroys the window, FadeOut covers it and
// leaves the window showing.

#include "engine/Object.h"
#include "engine/widgets/TweenAlpha.h"

class GUIFade {
 public:
  // Shows the window and takes its tween, without completion callbacks.
  static void SetFade();
  // Runs the tween from its start over `duration` seconds.
  static void SetDuration(float duration);
  static void FadeIn(float duration);
  static void FadeOut(float duration);
  // Closes and destroys the window.
  static void CloseThis();

  static engine::Ref<engine::TweenAlpha> m_Alpha;
};
