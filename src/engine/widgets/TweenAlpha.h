#pragma once
// Tweens the alpha of the widget on its object (or of the panel when there is
// no widget).

#include <boost/describe/class.hpp>

#include "engine/widgets/Tweener.h"

namespace engine {

class TweenAlpha : public Tweener {
 public:
  float from = 1;
  float to = 1;
  BOOST_DESCRIBE_CLASS(TweenAlpha, (Tweener), (from, to), (), ())

  float value() const;
  void SetValue(float alpha);
  // Tweens the object's alpha from where it is to `alpha` over `duration`.
  static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
