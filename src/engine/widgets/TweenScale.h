/*
 * Declares a scale tween that plugs into Tweener by overriding OnUpdate.
 */
#pragma once
// Tweens the local scale of its object.

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "engine/widgets/Tweener.h"

namespace engine {

class TweenScale : public Tweener {
 public:
  // One at both ends, so a tween left unconfigured applies normal size instead of shrinking the
  // object to nothing.
  Vector3 from = Vector3::one();
  Vector3 to = Vector3::one();
  BOOST_DESCRIBE_CLASS(TweenScale, (Tweener), (from, to), (), ())

  Vector3 value() const;
  void SetValue(const Vector3& v);
  static TweenScale* Begin(GameObject* go, float duration, const Vector3& scale);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
