#pragma once
// Tweens the local rotation of its object, Euler angle by Euler angle (so a
// tween from 0 to 360 turns once round).

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "engine/widgets/Tweener.h"

namespace engine {

class TweenRotation : public Tweener {
 public:
  Vector3 from;
  Vector3 to;
  BOOST_DESCRIBE_CLASS(TweenRotation, (Tweener), (from, to), (), ())

  static TweenRotation* Begin(GameObject* go, float duration, const Vector3& euler);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
