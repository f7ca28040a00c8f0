/*
 * Writes the count into the label even when the badge is about to be hidden, and restarts the fade
 * from transparent at each call with 1 or more.
 */
#include "ui/cards/hand/GUICardRemain.h"

#include <string>

#include "engine/GameObject.h"
#include "ui/widgets/GUIKavraFont.h"

void GUICardRemain::Awake() { gameObject()->SetActive(false); }

void GUICardRemain::OnRefreshRemainCardCount(int32_t count) {
  if (m_RemainLabel) m_RemainLabel->SetText(std::to_string(count));
  if (count < 1) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  m_TweenAlphaCtrl.Begin(gameObject(), 0.3f, 0.0f, 1.0f, {}, 0.0f);
}
