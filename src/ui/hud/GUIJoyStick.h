#pragma once
// The on-screen joystick that steers the own avatar with one finger: a part
// (child "Joystick" of the template "Com_GameJoystick") of the open-field and
// battle HUD windows. It reads no touches itself: its window hands it the
// drags of the window manager's touch handler. Hidden until a drag starts, it
// then stands under the finger, its knob (`target`) follows the finger within
// ClampRadius, and every frame and every physics step the knob offset becomes
// one of 18 directions (SnapTo at 20 degrees) handed to the avatar, once the
// avatar's movement phase has started. In combat fields and the tutorial
// field a drag pauses the server's auto move and its end resumes it.

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"

class GAvatar;
namespace engine {
class Transform;
}

class GUIJoyStick : public GUIWndBase {
 public:
  static constexpr float kSnapAngle = 20.0f;

  engine::Vector2 moveDelta;
  float posDivision = 0;
  engine::Ref<engine::Transform> target;
  float scrollWheelFactor = 0;
  bool restrictWithinPanel = false;
  float ClampRadius = 100;
  BOOST_DESCRIBE_CLASS(GUIJoyStick, (),
                       (moveDelta, posDivision, target, scrollWheelFactor, restrictWithinPanel, ClampRadius), (), ())

  void onCreate() override;
  void onInitialize() override;
  void onUpdate() override;
  // The physics step: the same direction, through the avatar's move check.
  void FixedUpdate() override;

  bool _onDragStart(engine::GameObject* go);
  bool _onDrag(engine::GameObject* go, engine::Vector2 delta);
  bool _onDragEnd(engine::GameObject* go);

  // The direction nearest to v among straight up, straight down and every
  // snapAngle degrees from up on v's side, with v's length; halves of the
  // step round to even.
  static engine::Vector2 SnapTo(engine::Vector2 v, float snapAngle);
  // moveDelta as the direction handed to the avatar: normalised, rounded to
  // one decimal (halves to even), the horizontal part mirrored, snapped.
  engine::Vector2 Direction() const;

 private:
  // The avatar when it may be steered (its movement phase has started).
  static GAvatar* SteeredAvatar();
};
