/*
 * Blends Euler angles and builds a new local rotation from them at each step.
 */
#include "engine/widgets/TweenRotation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

void TweenRotation::OnUpdate(float factor, bool) {
  // From 350 to 10 degrees this passes 180 at factor 0.5, not the short way across 0.
  if (Transform* t = transform()) t->SetLocalRotation(Quaternion::Euler(from + (to - from) * factor));
}

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, const Vector3& euler) {
  if (!go) return nullptr;
  TweenRotation* t = go->GetComponent<TweenRotation>();
  if (!t) t = go->AddComponent<TweenRotation>();
  t->from = go->transform()->localEulerAngles();
  t->to = euler;
  return BeginOn<TweenRotation>(go, duration);
}

}  // namespace engine
