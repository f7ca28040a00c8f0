#include "engine/widgets/InterfaceRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

Vector2 InterfaceRoot::ScreenSize() {
  return {static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height()))};
}

int InterfaceRoot::activeHeight() const {
  Vector2 screen = ScreenSize();
  if (scalingStyle == RootScaling::Flexible)
    return std::clamp(static_cast<int>(screen.y), minimumHeight, std::max(minimumHeight, maximumHeight));
  const float aspect = screen.x / screen.y;
  const float designAspect = static_cast<float>(manualWidth) / static_cast<float>(std::max(1, manualHeight));
  const int byWidth = static_cast<int>(std::lround(static_cast<float>(manualWidth) / aspect));
  if (fitWidth && fitHeight) return aspect < designAspect ? byWidth : manualHeight;
  if (fitWidth) return byWidth;
  return manualHeight;
}

int InterfaceRoot::activeWidth() const {
  Vector2 screen = ScreenSize();
  return static_cast<int>(std::lround(static_cast<float>(activeHeight()) * screen.x / screen.y));
}

float InterfaceRoot::pixelSizeAdjustment() const { return static_cast<float>(activeHeight()) / ScreenSize().y; }

InterfaceRoot* InterfaceRoot::Find(const Transform* t) {
  return t ? t->gameObject()->GetComponentInParent<InterfaceRoot>() : nullptr;
}

void InterfaceRoot::UpdateScale() {
  if (!scaleTransform) return;
  if (Transform* t = transform()) {
    float s = 2.0f / static_cast<float>(std::max(1, activeHeight()));
    if (t->localScale() != Vector3(s, s, s)) t->SetLocalScale({s, s, s});
  }
}

}  // namespace engine
