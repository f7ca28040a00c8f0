/*
 * Moves between the sides by their own active flags; ShowFirst and ShowSecond act only when
 * exactly the other side is on.
 */
#include "ui/widgets/GUISwitchGameObject.h"

void GUISwitchGameObject::ShowFirst() {
  engine::GameObject* target = Target.Get();
  if (gameObject()->activeSelf() || !target || !target->activeSelf()) return;
  gameObject()->SetActive(true);
  target->SetActive(false);
}

void GUISwitchGameObject::ShowSecond() {
  engine::GameObject* target = Target.Get();
  if (!gameObject()->activeSelf() || !target || target->activeSelf()) return;
  gameObject()->SetActive(false);
  target->SetActive(true);
}

// The target is tested first, so with both sides on it goes off and the own object stays.
void GUISwitchGameObject::Change() {
  engine::GameObject* target = Target.Get();
  if (target && target->activeSelf()) {
    gameObject()->SetActive(true);
    target->SetActive(false);
  } else if (gameObject()->activeSelf()) {
    // Without a target the own object is still hidden.
    gameObject()->SetActive(false);
    if (target) target->SetActive(true);
  }
}
