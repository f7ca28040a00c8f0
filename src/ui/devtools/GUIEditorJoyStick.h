#pragma once
// The on-screen stick of the field tester (built with the developer tools
// only): a drag anywhere on the screen moves its thumb within ClampRadius,
// and each frame the thumb's offset, rounded and snapped to 20-degree
// directions, steers the avatar through its editor joystick move.

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

namespace engine {
class Transform;
}

class GUIEditorJoyStick : public GUIWndBase {
 public:
  GUIEditorJoyStick() { ClampRadius = 100; }

  engine::Vector2 moveDelta;  // thumb offset ÷ ClampRadius, each axis in -1..1
  float posDivision = 0.01f;
  engine::Ref<engine::Transform> target;  // the thumb
  float ClampRadius = 100;
  BOOST_DESCRIBE_CLASS(GUIEditorJoyStick, (), (target, ClampRadius), (), ())

  engine::Vector3 vScreenSize;

  void onCreate() override;
  void onInitialize() override;
  void onUpdate() override;

  // The touch handlers the field tester's window adds to the screen's catcher.
  bool OnDragStart(engine::GameObject* go);
  bool OnDrag(engine::GameObject* go, engine::Vector2 delta);
  bool OnDragEnd(engine::GameObject* go);

  // The direction of `v` snapped to whole multiples of `snapAngle` degrees
  // from straight up, keeping its length.
  static engine::Vector2 SnapTo(const engine::Vector2& v, float snapAngle);
  // What the stick at `moveDelta` asks of the avatar (zero: nothing).
  static engine::Vector2 StickMove(const engine::Vector2& moveDelta);
};
