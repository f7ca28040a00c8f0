#pragma once
// The plain fade window (template "Com_FadeOut"): top-most, its alpha tween is
// the one its GUIFadeOut part carries. GUIFade drives it. The back key passes
// on to the windows below.

#include "engine/widgets/TweenAlpha.h"
#include "ui/framework/GUIWindowBase.h"

class GUIWndFade : public GUIWindow {
 public:
  // The part's tween; none when the template lacks the part.
  engine::TweenAlpha* GetSprite() const { return m_Alpha.Get(); }

  void onCreate() override;
  bool onBack() override { return false; }

 private:
  engine::Ref<engine::TweenAlpha> m_Alpha;
};
