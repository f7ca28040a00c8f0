/*
 * Eases a panel's object to a target: Begin sets the goal and enables the component, Update feeds
 * Advance unscaled time, and Advance disables the component on arrival.
 */
#include "engine/widgets/SpringPanel.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/widgets/Panel.h"

namespace engine {

SpringPanel* SpringPanel::Begin(GameObject* go, const Vector3& position, float strength) {
  if (!go) return nullptr;
  SpringPanel* sp = go->GetComponent<SpringPanel>();
  if (!sp) sp = go->AddComponent<SpringPanel>();
  sp->target = position;
  sp->strength = strength;
  sp->onFinished = nullptr;
  sp->SetEnabled(true);
  return sp;
}

void SpringPanel::Advance(float dt) {
  Transform* t = transform();
  if (!t) return;
  const Vector3 before = t->localPosition();
  // The exponential makes the pace independent of the frame rate: strength 8 and dt 0.1 close
  // about 55% of the way.
  Vector3 after = before + (target - before) * (1.0f - std::exp(-strength * std::min(dt, 1.0f)));
  bool done = false;
  if ((after - target).sqrMagnitude() < 0.01f) {
    after = target;
    done = true;
  }
  t->SetLocalPosition(after);
  if (Panel* p = GetComponent<Panel>()) {
    const Vector3 moved = after - before;
    p->SetClipOffset(p->clipOffset() - Vector2(moved.x, moved.y));
  }
  if (done) {
    SetEnabled(false);
    if (onFinished) {
      // Called through a copy because the callback may call Begin, which clears onFinished while
      // it would still be running.
      auto callback = onFinished;
      callback();
    }
  }
}

void SpringPanel::Update() { Advance(Time::unscaledDeltaTime()); }

}  // namespace engine
