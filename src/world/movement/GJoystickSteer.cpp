/*
 * Turns a stick vector into a ground direction, tests for a wall, and reports and performs the
 * step. Compute must run first in a frame, since the other steps read m_Movement or m_SendMove.
 * m_PrevMove and m_MoveSendDelta carry over between frames to pace the sends.
 */
#include "world/movement/GJoystickSteer.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "net/GTCPSender.h"
#include "presentation/camera/GGameCameraManager.h"
#include "world/movement/GMoveCtrl.h"

void GJoystickSteer::Compute(const engine::Vector2& move, const engine::Camera& camera) {
  m_Dir = engine::Vector3(move.y, 0, move.x);
  const engine::Vector3 forward = camera.transform()->forward();
  const engine::Vector3 right = camera.transform()->right();
  m_TempMove1 = engine::Vector3(forward.x, 0, forward.z) * m_Dir.x;
  m_TempMove2 = engine::Vector3(right.x, 0, right.z) * m_Dir.z;
  // The right axis is subtracted because stick x points left: with the camera facing +z, stick
  // (-1, 0) gives movement (1, 0, 0).
  m_Movement = m_TempMove1 - m_TempMove2;
  m_SendMove = engine::Vector2(m_Movement.x, m_Movement.z);
}

engine::Vector3 GJoystickSteer::SendDirection() const {
  return engine::Vector3(m_SendMove.x, 0, m_SendMove.y).normalized();
}

bool GJoystickSteer::WallAhead(const engine::Vector3& position, int wallMask) const {
  // A mask of 0 means the wall layer has no number, so nothing blocks.
  if (wallMask == 0) return false;
  const engine::Vector3 dir(m_SendMove.x, 0, m_SendMove.y);
  if (dir.sqrMagnitude() <= 0) return false;
  return engine::Physics::Raycast(position + engine::Vector3(0, 1.7f, 0), dir, 1.0f, wallMask);
}

void GJoystickSteer::ReportAndMove(GMoveCtrl& ctrl, const engine::Vector2& move) {
  if (m_Movement.sqrMagnitude() <= 0) return;
  const engine::Vector3 pos = ctrl.GetCurrentPos();
  // The threshold is a squared length, so a stick shift of 0.00001 or more counts as a change.
  if ((move - m_PrevMove).sqrMagnitude() >= 1e-10f) {
    m_MoveSendDelta = 0;
    ctrl.SetRotation(GMoveCtrl::LookYaw(m_Movement));
    GTCPSender::StickMove(pos, m_SendMove);
    m_PrevMove = move;
  } else if (m_MoveSendDelta > 0.5f) {
    m_MoveSendDelta = 0;
    GTCPSender::StickMove(pos, m_SendMove);
  } else {
    // A held stick at 0.2 s per frame reaches 0.2, 0.4 and 0.6 after a change, and the fourth
    // frame sends.
    m_MoveSendDelta += engine::Time::deltaTime();
  }
  // Normalising keeps camera pitch and stick deflection out of the speed: speed 5 over 0.02 s
  // moves 0.1.
  ctrl.FrocePosition(pos + m_Movement.normalized() * ctrl.GetMoveSpeed() * engine::Time::deltaTime());
}

engine::Camera* GJoystickSteer::GameCamera() {
  return GGameCameraManager::IsSafe() ? GGameCameraManager::Get()->GetCamera() : nullptr;
}
