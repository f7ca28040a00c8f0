/*
 * Shows the patch prompt on waking; an accepted touch clears m_bPatchTouch, so further touches do
 * nothing.
 */
#include "ui/lobby/GUITouchPatch.h"

void GUITouchPatch::Awake() {
  if (engine::GameObject* prompt = m_TouchPatch.Get()) prompt->SetActive(true);
}

void GUITouchPatch::OnPatchTouch() {
  if (!m_bPatchTouch) return;
  m_bPatchTouch = false;
  if (engine::GameObject* prompt = m_TouchPatch.Get()) prompt->SetActive(false);
}
