/*
 * Keeps a row of tabs to one lit look by resetting them all before lighting the chosen one.
 */
#include "ui/social/msn/GUIMsnButtonController.h"

#include <cstddef>

#include "engine/GameObject.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (engine::GameObject* go = object.Get()) go->SetActive(visible);
}

}  // namespace

void GUIMsnButtonController::SetButton(int index) {
  if (index < 0 || static_cast<size_t>(index) >= OnButtons.size()) return;
  AllOffButton();
  Show(OnButtons[static_cast<size_t>(index)], true);
  // The unlit looks may be fewer: with three lit and two unlit, index 2 lights its tab and hides
  // nothing.
  if (static_cast<size_t>(index) < OffButtons.size()) Show(OffButtons[static_cast<size_t>(index)], false);
}

void GUIMsnButtonController::AllOffButton() {
  for (const auto& off : OffButtons) Show(off, true);
  for (const auto& on : OnButtons) Show(on, false);
}
