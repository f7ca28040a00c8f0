/*
 * Runs alpha tweens on its own object, which each fade activates first because Awake or an earlier
 * fade-out may have left it inactive.
 */
#include "ui/widgets/GUILongTapUseGuide.h"

#include "engine/GameObject.h"

void GUILongTapUseGuide::Awake() { gameObject()->SetActive(false); }

void GUILongTapUseGuide::FadeIn() {
  gameObject()->SetActive(true);
  m_TweenAlphaCtrl.Begin(gameObject(), 0.2f, 0, 1, [this] { FadeInEnd(); }, 0);
}

void GUILongTapUseGuide::FadeOut() {
  gameObject()->SetActive(true);
  m_TweenAlphaCtrl.Begin(gameObject(), 0.2f, 1, 0, [this] { FadeOutEnd(); }, 0);
}

void GUILongTapUseGuide::FadeOutEnd() { gameObject()->SetActive(false); }
