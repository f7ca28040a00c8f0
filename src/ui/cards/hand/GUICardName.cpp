/*
 * Switches the name plate on and off around two alpha fades. bFadeIn guards both, so a repeated
 * fade-in, or a fade-out of a plate already lowered, does nothing.
 */
#include "ui/cards/hand/GUICardName.h"

#include "core/GFormat.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Card.h"
#include "ui/widgets/GUIKavraFont.h"

void GUICardName::Init() { gameObject()->SetActive(false); }

void GUICardName::SetCardName(const DBC_Card* card) {
  if (!card || !m_NameLabel) return;
  if (card->CardLevel < 2)
    m_NameLabel->SetText(card->CardName());
  else
    m_NameLabel->SetText(GFormat::Format("{0} +{1}", card->CardName(), card->CardLevel));
}

void GUICardName::OnNameFadeIn(const DBC_Card* /*card*/) {
  if (bFadeIn) return;
  bFadeIn = true;
  gameObject()->SetActive(true);
  m_TweenAlphaCtrl.Begin(gameObject(), 0.8f, 0.0f, 1.0f, {}, 0.0f);
}

void GUICardName::OnNameFadeOut() {
  if (!bFadeIn) return;
  bFadeIn = false;
  // The fade may outlast the plate, so its callback tests a reference before switching the object
  // off.
  engine::Ref<engine::GameObject> self(gameObject());
  m_TweenAlphaCtrl.Begin(gameObject(), 0.8f, 1.0f, 0.0f, [self] {
    if (self) self->SetActive(false);
  }, 0.0f);
}
