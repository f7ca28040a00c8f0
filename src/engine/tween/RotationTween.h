#pragma once
// A rotation of a transform (world or local) to Euler angles: the shortest way
// (between the start and end orientations), or Euler-wise, each angle from its
// start value to the given one, which may turn past 360 degrees.

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class RotateMode { Shortest, Euler };

class RotationTween : public Tween {
 public:
  RotationTween(Transform* target, const Vector3& endEuler, float duration, RotateMode mode, bool local);

 protected:
  void Begin() override;
  void Apply(float elapsed) override;

 private:
  Transform* transformTarget() const;
  Vector3 m_endEuler;
  RotateMode m_mode;
  bool m_local;
  Quaternion m_startRotation;
  Vector3 m_startEuler;
};

}  // namespace engine
