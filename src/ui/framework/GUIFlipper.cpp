/*
 * Drives an endless fade cycle with a polling coroutine and the fader's end callbacks. The
 * coroutine looks at m_FadeState and starts the next fade or the hold; the end callback of a fade
 * moves the state on, which the coroutine sees at its next turn. While a fade runs, the loop just
 * waits for the next frame.
 */
#include "ui/framework/GUIFlipper.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/widgets/TweenAlpha.h"

engine::TweenAlpha* GUIFlipper::BeginAlpha(engine::GameObject* go, float duration, float from, float to) {
  engine::TweenAlpha* tween = go->GetComponent<engine::TweenAlpha>();
  if (!tween) tween = go->AddComponent<engine::TweenAlpha>();
  // Callbacks of an earlier tween go first, so that they cannot fire for the new one.
  tween->ClearOnFinished();
  tween->SetValue(from);
  return engine::TweenAlpha::Begin(go, duration, to);
}

void GUIFlipper::OnEnable() {
  if (!m_FadeGo) m_FadeGo.emplace(gameObject(), m_FadeTime, m_FadeTime);
  // An activation starts from the faded-out state, so the first turn fades in without calling
  // Flipping.
  m_FadeState = FadeState::END_FADEOUT;
  if (!Enable()) {
    GLog::LogWarning("GUIFlipper - OnEnable : Enable returns false");
    return;
  }
  if (!m_HoldingRuns) {
    m_HoldingRuns = true;
    m_Holding = StartCoroutine(HoldingTime());
  }
}

void GUIFlipper::OnDisable() {
  if (m_HoldingRuns) StopCoroutine(m_Holding);
  m_HoldingRuns = false;
  Disable();
}

engine::Routine GUIFlipper::HoldingTime() {
  for (;;) {
    switch (m_FadeState) {
      case FadeState::END_FADEIN:
        m_FadeState = FadeState::WAITING;
        co_await engine::WaitForSeconds{m_WaitSeconds};
        m_FadeState = FadeState::WAITING_END;
        break;
      case FadeState::WAITING_END: FadeOut(); break;
      case FadeState::END_FADEOUT: FadeIn(); break;
      default: break;
    }
    // Reached after every case, so the endless loop yields even when the state needs no action.
    co_await engine::NextFrame{};
  }
}

void GUIFlipper::FadeIn() {
  m_FadeGo->Begin(engine::Action::Bind(this, &GUIFlipper::FadeInEnd), false);
  m_FadeState = FadeState::DOING_FADEIN;
}

void GUIFlipper::FadeInEnd() {
  m_FadeGo->ReleaseCallBack();
  m_FadeState = FadeState::END_FADEIN;
}

void GUIFlipper::FadeOut() {
  m_FadeGo->Begin(engine::Action::Bind(this, &GUIFlipper::FadeOutEnd), true);
  m_FadeState = FadeState::DOING_FADEOUT;
}

void GUIFlipper::FadeOutEnd() {
  m_FadeGo->ReleaseCallBack();
  m_FadeState = FadeState::END_FADEOUT;
  Flipping();
}
