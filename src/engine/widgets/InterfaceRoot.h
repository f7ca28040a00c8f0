#pragma once
// The root of an interface: the size of the virtual screen its widgets are laid
// out on. Its content size is the manual (design) width by the active height:
//   Flexible      the screen's own height, kept within minimum..maximum height;
//   Constrained   the design height (fitHeight), or the height that keeps the
//                 design width on the screen's aspect (fitWidth), or with both
//                 the one of the two that fits the whole design on the screen.
// With `scaleTransform` the root scales its object by 2 / active height, so that
// an orthographic camera of size 1 shows the whole content.

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/EngineEnum.h"
#include "engine/Math.h"

namespace engine {

class Transform;

#define ENGINE_ROOT_SCALING_VALUES(X) \
  X(Flexible, 0)                      \
  X(Constrained, 1)
ENGINE_ENUM(RootScaling, int, ENGINE_ROOT_SCALING_VALUES)

class InterfaceRoot : public Behaviour {
 public:
  RootScaling scalingStyle = RootScaling::Constrained;
  int manualWidth = 1280;
  int manualHeight = 720;
  int minimumHeight = 320;
  int maximumHeight = 1536;
  bool fitWidth = false;
  bool fitHeight = true;
  bool scaleTransform = true;
  BOOST_DESCRIBE_CLASS(InterfaceRoot, (),
                       (scalingStyle, manualWidth, manualHeight, minimumHeight, maximumHeight, fitWidth, fitHeight,
                        scaleTransform), (), ())

  int activeHeight() const;
  // The width that goes with the active height on the screen's aspect.
  int activeWidth() const;
  // Manual width by active height.
  Vector2 contentSize() const { return {static_cast<float>(manualWidth), static_cast<float>(activeHeight())}; }
  int designWidth() const { return manualWidth; }
  int designHeight() const { return manualHeight; }
  // Virtual pixels per screen pixel.
  float pixelSizeAdjustment() const;

  // The root above (or on) an object, or null.
  static InterfaceRoot* Find(const Transform* t);
  static Vector2 ScreenSize();

  void UpdateScale();
  void Awake() override { UpdateScale(); }
  void Update() override { UpdateScale(); }
};

}  // namespace engine
