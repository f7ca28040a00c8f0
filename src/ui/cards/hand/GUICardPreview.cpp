/*
 * Fades the enlarged card in and out over 0.2 s, with m_bFadeOut letting FadeIn act only at the
 * start or after a FadeOut or SetActive(false).
 */
#include "ui/cards/hand/GUICardPreview.h"

#include "masterdata/tables/DBC_Card.h"
#include "ui/cards/GUICard_Base.h"

void GUICardPreview::SetUIFromDBC(const DBC_Card* card) {
  if (card && m_CardBase) m_CardBase->SetUIFromDBC(card, true);
}

void GUICardPreview::FadeIn() {
  if (!m_bFadeOut) return;
  m_bFadeOut = false;
  gameObject()->SetActive(true);
  m_TweenAlphaCtrl.Begin(gameObject(), 0.2f, 0.0f, 1.0f, {}, 0.0f);
}

void GUICardPreview::FadeOut() {
  m_bFadeOut = true;
  // Held as a Ref and tested, since the object may be gone when the fade ends.
  engine::Ref<engine::GameObject> self(gameObject());
  m_TweenAlphaCtrl.Begin(gameObject(), 0.2f, 1.0f, 0.0f, [self] {
    if (self) self->SetActive(false);
  }, 0.0f);
}

void GUICardPreview::SetActive(bool value) {
  gameObject()->SetActive(value);
  if (!value) m_bFadeOut = true;
}
