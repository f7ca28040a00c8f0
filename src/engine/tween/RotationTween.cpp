/*
 * Turns a transform from the rotation captured in Begin to the given angles, blending either
 * orientations or raw Euler angles, and reads and writes in the same space, local or world.
 */
#include "engine/tween/RotationTween.h"

#include "engine/Transform.h"

namespace engine {

RotationTween::RotationTween(Transform* target, const Vector3& endEuler, float duration, RotateMode mode, bool local)
    : Tween(target, duration), m_endEuler(endEuler), m_mode(mode), m_local(local) {}

Transform* RotationTween::transformTarget() const { return static_cast<Transform*>(target()); }

void RotationTween::Begin() {
  Transform* t = transformTarget();
  if (!t) return;
  m_startRotation = m_local ? t->localRotation() : t->rotation();
  m_startEuler = m_startRotation.eulerAngles();
}

void RotationTween::Apply(float elapsed) {
  Transform* t = transformTarget();
  if (!t) return;
  const float f = EasedFraction(elapsed);
  Quaternion q;
  if (m_mode == RotateMode::Shortest) {
    const Quaternion end = Quaternion::Euler(m_endEuler);
    // An ease that overshoots 1 holds the end orientation here.
    q = f >= 1.0f ? end : Quaternion::Slerp(m_startRotation, end, f);
  } else {
    // From 10 to 370 degrees, f = 0.5 gives 190: the full turn that Slerp would drop.
    q = Quaternion::Euler(m_startEuler + (m_endEuler - m_startEuler) * f);
  }
  if (m_local) t->SetLocalRotation(q);
  else t->SetRotation(q);
}

}  // namespace engine
