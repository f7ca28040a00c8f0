#include "ui/lobby/GUIBIBase.h"

#include "engine/GameObject.h"
#include "engine/widgets/TweenAlpha.h"
#include "ui/framework/GUIFlipper.h"

engine::TweenAlpha* GUIBIBase::BeginFade(float from, float to) {
  return GUIFlipper::BeginAlpha(gameObject(), kFadeTime, from, to);
}

void GUIBIBase::FadeIn(bool /*arg*/) {
  // A page faded out before is inactive: it is shown again for its fade.
  gameObject()->SetActive(true);
  BeginFade(0.0f, 1.0f);
}

void GUIBIBase::FadeOut() {
  gameObject()->SetActive(true);
  engine::TweenAlpha* tween = BeginFade(1.0f, 0.0f);
  engine::Ref<engine::GameObject> page(gameObject());
  auto hide = [page] {
    if (engine::GameObject* go = page.Get()) go->SetActive(false);
  };
  tween->SetOnFinished(hide);
  if (!tween->isActiveAndEnabled()) hide();
}
