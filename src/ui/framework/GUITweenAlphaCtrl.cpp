/*
 * Runs alpha fades on one held tween. Initialze or the Begin with a target picks the tween up,
 * both Begin forms restart it through Fade, and End destroys it and lets go, after which a target
 * is needed again.
 */
#include "ui/framework/GUITweenAlphaCtrl.h"

#include "engine/GameObject.h"

void GUITweenAlphaCtrl::Hold(engine::GameObject* target) {
  // A held tween wins over the argument: a call with another target keeps working on the first
  // object until End.
  if (m_TweenAlpha || !target) return;
  auto* tween = target->GetComponent<engine::TweenAlpha>();
  if (!tween) tween = target->AddComponent<engine::TweenAlpha>();
  m_TweenAlpha.Reset(tween);
}

void GUITweenAlphaCtrl::Initialze(engine::GameObject* target, engine::TweenStyle style) {
  Hold(target);
  engine::TweenAlpha* tween = m_TweenAlpha.Get();
  if (!tween) return;
  tween->SetEnabled(true);
  tween->ResetToBeginning();
  tween->SetEnabled(false);
  tween->style = style;
}

void GUITweenAlphaCtrl::Begin(engine::GameObject* target, float time, float from, float to, engine::Action completed,
                              float waitTime) {
  Hold(target);
  Fade(true, time, from, to, std::move(completed), waitTime);
}

void GUITweenAlphaCtrl::Begin(float time, float from, float to, engine::Action completed, float waitTime) {
  Fade(false, time, from, to, std::move(completed), waitTime);
}

void GUITweenAlphaCtrl::Fade(bool activate, float time, float from, float to, engine::Action completed,
                             float waitTime) {
  engine::TweenAlpha* tween = m_TweenAlpha.Get();
  if (!tween) return;
  // Old callbacks go first, so an interrupted fade's callback cannot fire when the new fade
  // finishes.
  tween->ClearOnFinished();
  if (completed) tween->AddOnFinished(std::move(completed));
  if (time != -1) tween->duration = time;
  if (activate) tween->gameObject()->SetActive(true);
  tween->to = to;
  tween->from = from;
  tween->delay = waitTime;
  // The reset follows the new values, so that the fade starts at the new `from`.
  tween->ResetToBeginning();
  tween->PlayForward();
  tween->SetEnabled(true);
}

void GUITweenAlphaCtrl::End() {
  engine::TweenAlpha* tween = m_TweenAlpha.Get();
  if (!tween) return;
  // The target stays inactive after this; a later Begin with a target activates it again.
  tween->gameObject()->SetActive(false);
  engine::Object::DestroyImmediate(tween);
  m_TweenAlpha.Reset();
}

void GUITweenAlphaCtrl::Reset() {
  engine::TweenAlpha* tween = m_TweenAlpha.Get();
  if (tween && !tween->onFinished.empty()) tween->ClearOnFinished();
}
