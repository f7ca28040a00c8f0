/*
 * Moves the avatar from stick input in two parts that meet in the controller's can-move flag.
 * CheckJoystickMove probes the way ahead and stores the result there; JoystickForceUpdate reads it
 * through CanMove and either steers or stops. Both recompute the shared m_Steer from the stick
 * before using it.
 */
#include "world/movement/GMoveJoystick.h"

#include "net/GTCPSender.h"
#include "world/movement/GMoveCtrl.h"
#include "world/movement/GNavPathFinder.h"
#include "world/objects/GObject.h"

void GMoveJoystick::OnBegin(GObject* /*unit*/, const GMoveInfo& /*arg*/) {
  m_Camera = engine::Ref<engine::Camera>(GJoystickSteer::GameCamera());
  m_PlayAnimMove = true;
  m_ForceMoveStop = false;
  m_CollisionLayer = GMoveCtrl::WallLayerMask();
}

// The same state instance serves later joystick moves, so the previous stick vector must not carry
// over into the next one.
void GMoveJoystick::OnEnd(GObject* /*unit*/) { m_Steer.m_PrevMove = engine::Vector2::zero(); }

bool GMoveJoystick::CanMove(GObject* unit, const engine::Vector2& move) {
  engine::Camera* camera = m_Camera.Get();
  if (!camera) return true;
  m_Steer.Compute(move, *camera);
  const bool wall = m_Steer.WallAhead(m_Owner->GetCurrentPos(), m_CollisionLayer);
  return m_Owner->IsPhaseStart() && unit && unit->CanMove() && !m_Owner->GetForceMoveStop() &&
         m_Owner->GetCanMove() && !wall;
}

void GMoveJoystick::PlayMoveAnim(GObject* unit) {
  if (!m_PlayAnimMove) return;
  m_PlayAnimMove = false;
  if (unit) unit->OnMoveStart(m_Owner->GetCurrentPos(), MoveFlags::Straight);
}

void GMoveJoystick::JoystickForceUpdate(GObject* unit, const engine::Vector2& move) {
  if (!m_Camera.Get()) return;
  if (!CanMove(unit, move)) {
    if (m_ForceMoveStop) return;
    // Re-arms the start motion for the next free frame. m_ForceMoveStop keeps further blocked
    // frames from sending another stop until a free frame clears it.
    m_PlayAnimMove = true;
    m_ForceMoveStop = true;
    GTCPSender::MoveStop(m_Owner->GetCurrentPos());
    return;
  }
  m_ForceMoveStop = false;
  PlayMoveAnim(unit);
  m_Steer.ReportAndMove(*m_Owner, move);
}

void GMoveJoystick::CheckJoystickMove(GObject* /*unit*/, const engine::Vector2& move) {
  if (!m_Camera.Get()) {
    // Without a camera no direction can be computed, so a false left by an earlier probe is
    // lifted.
    m_Owner->SetCanMove(true);
    return;
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) camera = m_Camera.Get();
  m_Steer.Compute(move, *camera);
  const engine::Vector3 pos = m_Owner->GetCurrentPos();
  if (m_Steer.WallAhead(pos, m_CollisionLayer)) {
    m_Owner->SetCanMove(false);
    return;
  }
  const engine::Vector3 start = pos + engine::Vector3(0, 0.1f, 0);
  const engine::Vector3 end = start + m_Steer.SendDirection() * 0.7f;
  m_Owner->SetCanMove(GNavPathFinder::Get()->CanSee(start, end));
}
