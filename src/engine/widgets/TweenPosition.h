#pragma once
// Tweens the position of its object: local, or world with `worldSpace`.

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "engine/widgets/Tweener.h"

namespace engine {

class TweenPosition : public Tweener {
 public:
  Vector3 from;
  Vector3 to;
  bool worldSpace = false;
  BOOST_DESCRIBE_CLASS(TweenPosition, (Tweener), (from, to, worldSpace), (), ())

  Vector3 value() const;
  void SetValue(const Vector3& v);
  static TweenPosition* Begin(GameObject* go, float duration, const Vector3& position, bool worldSpace = false);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
