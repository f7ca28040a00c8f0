#pragma once
// Move state MoveJoystick: the local player steers the avatar, predicted on
// the client. Each frame the stick moves the avatar along the camera-relative
// direction at the controller's speed and reports it to the server
// (MOVE_STICK) when the stick vector changes and every half second while it
// is held. When the way is blocked (a wall within one unit at chest height,
// the last mesh look-ahead, a card being used, no battle phase, or the unit
// may not move) the avatar stays and one MOVE_STOP is sent; the first free
// frame after that starts its move motion again. The per-physics-step
// look-ahead needs 0.7 of walkable mesh ahead.

#include "engine/Camera.h"
#include "engine/Object.h"
#include "world/movement/GJoystickSteer.h"
#include "world/movement/GMoveState.h"

class GMoveJoystick : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void OnEnd(GObject* unit) override;
  void JoystickForceUpdate(GObject* unit, const engine::Vector2& move) override;
  void CheckJoystickMove(GObject* unit, const engine::Vector2& move) override;

  bool CanMove(GObject* unit, const engine::Vector2& move);
  bool IsBlocked() const { return m_ForceMoveStop; }

 private:
  void PlayMoveAnim(GObject* unit);

  bool m_ForceMoveStop = false;
  int m_CollisionLayer = 0;
  bool m_PlayAnimMove = false;
  engine::Ref<engine::Camera> m_Camera;
  GJoystickSteer m_Steer;
};
