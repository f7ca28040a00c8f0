/*
 * Shows a value as a sprite width. The full width is read once in Awake because SetData overwrites
 * the sprite's own; before Awake it counts as 0.
 */
#include "ui/widgets/gauge/GUIProgressBar.h"

#include <string>

#include "engine/GameObject.h"

void GUIProgressBar::Awake() {
  if (engine::Sprite* s = m_Sprite.Get()) m_fRealSize = static_cast<float>(s->width());
}

void GUIProgressBar::SetData(int _iCurValue, int _iMaxValue, bool _bMax) {
  engine::Sprite* s = m_Sprite.Get();
  engine::Label* text = m_Text.Get();
  const int full = static_cast<int>(m_fRealSize);
  if (_bMax) {
    if (s) s->SetWidth(full);
    if (text) text->SetText("MAX");
    return;
  }
  if (s) {
    // With full width 200, 30 of 120 gives 50. Values at or above the maximum get the full width
    // without a division.
    const int width = _iCurValue < _iMaxValue
                          ? static_cast<int>(static_cast<float>(_iCurValue) * m_fRealSize / static_cast<float>(_iMaxValue))
                          : full;
    s->SetWidth(width);
    s->SetEnabled(_iCurValue > 0);
  }
  if (text) text->SetText(std::to_string(_iCurValue) + "/" + std::to_string(_iMaxValue));
}

void GUIProgressBar::SetActive(bool _bActive) { gameObject()->SetActive(_bActive); }
