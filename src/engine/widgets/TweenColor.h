#pragma once
// Tweens the colour of the widget on its object.

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "engine/widgets/Tweener.h"

namespace engine {

class TweenColor : public Tweener {
 public:
  Color from = Color::white();
  Color to = Color::white();
  BOOST_DESCRIBE_CLASS(TweenColor, (Tweener), (from, to), (), ())

  Color value() const;
  void SetValue(const Color& c);
  static TweenColor* Begin(GameObject* go, float duration, const Color& color);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
