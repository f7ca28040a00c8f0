#pragma once
// The work vectors of a joystick state and the two computations the joystick
// states share: the direction of travel from a stick vector and a camera, and
// the wall test ahead of a unit.
//
// The stick vector has y toward the top of the screen and x toward its LEFT
// (the HUD joystick negates its horizontal axis). The camera's forward and
// right axes are flattened onto the ground and not normalised, so the
// direction shrinks with the camera's pitch; it is reported to the server as
// it is.

#include "engine/Math.h"

class GMoveCtrl;
namespace engine {
class Camera;
}

struct GJoystickSteer {
  engine::Vector3 m_Dir;
  engine::Vector3 m_Movement;
  engine::Vector3 m_TempMove1;
  engine::Vector3 m_TempMove2;
  engine::Vector2 m_SendMove;
  // The stick vector of the last MOVE_STICK sent on a change (zero on leaving
  // the state) and the frame time since the last MOVE_STICK.
  engine::Vector2 m_PrevMove;
  float m_MoveSendDelta = 0;

  // m_Dir, m_Movement and m_SendMove from the stick and the camera.
  void Compute(const engine::Vector2& move, const engine::Camera& camera);
  // The direction of m_SendMove on the ground plane, normalised.
  engine::Vector3 SendDirection() const;
  // A ray from 1.7 above the position along m_Movement, 1 long, against the
  // wall layers: true when it hits a wall.
  bool WallAhead(const engine::Vector3& position, int wallMask) const;
  // The game camera the joystick steers by (none without the camera manager).
  static engine::Camera* GameCamera();
  // One free joystick frame after Compute: reports the stick (at once on a
  // change, with a turn toward the way; else after more than 0.5 s) with the
  // position before the step, then moves the unit at the controller's speed.
  // Nothing without a direction.
  void ReportAndMove(GMoveCtrl& ctrl, const engine::Vector2& move);
};
