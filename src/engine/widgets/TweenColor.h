#pragma once
// Tweens the colour of the widget on its object.

#include "engine/Math.h"
#include "engine/widgets/Tweener.h"

namespace engine {

class TweenColor : public Tweener {
 public:
  Color from = Color::white();
  Color to = Color::white();

  Color value() const;
  void SetValue(const Color& c);
  static TweenColor* Begin(GameObject* go, float duration, const Color& color);

 protected:
  void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
