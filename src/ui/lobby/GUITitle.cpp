/*
 * Ties the title's message label to the page's fades: shown before the base fades in, hidden after
 * FadeOut's base call.
 */
#include "ui/lobby/GUITitle.h"

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"

void GUITitle::FadeOut() {
  GUIBIBase::FadeOut();
  if (engine::Label* label = m_MessageLabel.Get()) label->gameObject()->SetActive(false);
}

void GUITitle::FadeIn(bool arg) {
  if (engine::Label* label = m_MessageLabel.Get()) label->gameObject()->SetActive(true);
  GUIBIBase::FadeIn(arg);
}
