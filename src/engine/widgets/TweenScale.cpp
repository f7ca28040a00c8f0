/*
 * Blends a transform's local scale by the eased factor; without a transform it reads as one and
 * writes nothing. Begin takes the present scale as the start, then BeginOn restarts the tween.
 */
#include "engine/widgets/TweenScale.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Vector3 TweenScale::value() const {
  const Transform* t = transform();
  return t ? t->localScale() : Vector3::one();
}

void TweenScale::SetValue(const Vector3& v) {
  if (Transform* t = transform()) t->SetLocalScale(v);
}

void TweenScale::OnUpdate(float factor, bool) { SetValue(from + (to - from) * factor); }

TweenScale* TweenScale::Begin(GameObject* go, float duration, const Vector3& scale) {
  if (!go) return nullptr;
  TweenScale* t = go->GetComponent<TweenScale>();
  if (!t) t = go->AddComponent<TweenScale>();
  t->from = t->value();
  t->to = scale;
  return BeginOn<TweenScale>(go, duration);
}

}  // namespace engine
