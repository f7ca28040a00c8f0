/*
 * Shows a random story text and its writer, using the tip page's FillTexts for the lookup and the
 * labels.
 */
#include "ui/lobby/loading/GUILoadingPageScenario.h"

#include "engine/Random.h"
#include "ui/lobby/loading/GUILoadingPageTip.h"

void GUILoadingPageScenario::onInitialize() {
  GUILoadingBase::onInitialize();
  Init();
}

void GUILoadingPageScenario::onShow(const ObjectArray& Param) {
  GUILoadingBase::onShow(Param);
  // The upper bound is exclusive, so the id is 4 or 5.
  GUILoadingPageTip::FillTexts(engine::Random::Range(4, 6), m_Story.Get(), m_Writer.Get());
}
