/*
 * Moves an object along the straight line between two points by the eased factor. Begin samples
 * the present position as the start, and BeginOn then restarts the tween from there.
 */
#include "engine/widgets/TweenPosition.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Vector3 TweenPosition::value() const {
  const Transform* t = transform();
  return t ? (worldSpace ? t->position() : t->localPosition()) : Vector3::zero();
}

void TweenPosition::SetValue(const Vector3& v) {
  if (Transform* t = transform()) {
    if (worldSpace) t->SetPosition(v);
    else t->SetLocalPosition(v);
  }
}

void TweenPosition::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, const Vector3& position, bool worldSpace) {
  if (!go) return nullptr;
  TweenPosition* t = go->GetComponent<TweenPosition>();
  if (!t) t = go->AddComponent<TweenPosition>();
  // Must come before value(), which reads the position in the space this selects.
  t->worldSpace = worldSpace;
  t->from = t->value();
  t->to = position;
  return BeginOn<TweenPosition>(go, duration);
}

}  // namespace engine
