/*
 * Shows the current count in one of two labels, chosen by comparing it with the required count,
 * and hides the other.
 */
#include "ui/widgets/GUIAmountDisplay.h"

#include <string>

#include "engine/GameObject.h"

void GUIAmountDisplay::SetCount(int cur, int max, bool show) {
  if (!show) {
    gameObject()->SetActive(false);
    return;
  }
  // Meeting the requirement exactly counts as enough: 5 of 5 uses m_LabelCountCur, 4 of 5
  // m_LabelCountNotEnough.
  GUIKavraFont* shown = cur < max ? m_LabelCountNotEnough.Get() : m_LabelCountCur.Get();
  GUIKavraFont* hidden = cur < max ? m_LabelCountCur.Get() : m_LabelCountNotEnough.Get();
  if (hidden) hidden->gameObject()->SetActive(false);
  if (shown) {
    shown->gameObject()->SetActive(true);
    shown->SetText(std::to_string(cur));
  }
  if (GUIKavraFont* need = m_LabelCountMax.Get()) need->SetText(std::to_string(max));
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}
