/*
 * Builds an endless two-step tween when enabled and keeps it in the tween field, so that OnDisable
 * can end it.
 */
#include "ui/hud/GUITargetDecalAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

// Only y is written; x and z are read afresh at each step, so other code may move the mark
// sideways. The lambdas hold the bare transform pointer, so the tween must not outlive it.
std::shared_ptr<engine::Tween> MoveY(engine::Transform* t, float y, float seconds) {
  return engine::Tweens::Value([t] { return t->localPosition().y; },
                               [t](const float& v) {
                                 engine::Vector3 p = t->localPosition();
                                 p.y = v;
                                 t->SetLocalPosition(p);
                               },
                               y, seconds, t);
}

}  // namespace

void GUITargetDecalAnimation::OnEnable() {
  engine::Transform* t = transform();
  auto sequence = engine::Tweens::Sequence();
  sequence->Append(MoveY(t, static_cast<float>(realPosition + Offset), moveTime));
  sequence->Append(MoveY(t, static_cast<float>(realPosition), moveTime));
  // With realPosition 10 and Offset 4, a pass goes to 14 and back to 10; -1 repeats it without
  // end.
  sequence->SetLoops(-1, engine::LoopType::Yoyo);
  tween = sequence;
}

void GUITargetDecalAnimation::OnDisable() {
  if (tween) tween->Kill(false);
  tween.reset();
}
