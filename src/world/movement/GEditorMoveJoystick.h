#pragma once
// Move state EditorMoveJoystick: the field tester's twin of MoveJoystick. Only
// a wall ahead blocks it (nothing is sent then); it has no mesh look-ahead and
// starts no move motion of its own. The MOVE_STICK cadence and the move step
// are MoveJoystick's.

#include "engine/Camera.h"
#include "engine/Object.h"
#include "world/movement/GJoystickSteer.h"
#include "world/movement/GMoveState.h"

class GEditorMoveJoystick : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void OnEnd(GObject* unit) override;
  void JoystickForceUpdate(GObject* unit, const engine::Vector2& move) override;

 private:
  int m_CollisionLayer = 0;
  engine::Ref<engine::Camera> m_Camera;
  GJoystickSteer m_Steer;
};
