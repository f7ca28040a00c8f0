#pragma once
// A hint panel that fades in and out over 0.2 s; it hides when it wakes and
// again at the end of a fade-out.

#include "engine/Component.h"
#include "ui/framework/GUITweenAlphaCtrl.h"

class GUILongTapUseGuide : public engine::Behaviour {
 public:
  GUITweenAlphaCtrl m_TweenAlphaCtrl;

  void Awake() override;
  void FadeIn();
  void FadeOut();

 private:
  void FadeInEnd() {}
  void FadeOutEnd();
};
