/*
 * Switches the objects that make up a button's look, skipping unset references.
 */
#include "ui/social/chat/GChat_TypeButtonEvent.h"

#include "engine/GameObject.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* obj = go.Get()) obj->SetActive(on);
}

}  // namespace

void GChat_TypeButtonEvent::SetShow(bool isOn) {
  Show(On, isOn);
  Show(Off, !isOn);
  // Unlighting leaves the mark as it was.
  if (isOn) MarkOff();
}

void GChat_TypeButtonEvent::SetMark(bool isShow) { Show(Mark, isShow); }
