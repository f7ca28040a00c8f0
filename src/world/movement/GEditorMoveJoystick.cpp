/*
 * Steers the unit from the stick for the field tester. OnBegin caches the camera and wall mask,
 * and each stick frame runs Compute first, because both WallAhead and ReportAndMove read the
 * vectors it leaves in m_Steer.
 */
#include "world/movement/GEditorMoveJoystick.h"

#include "world/movement/GMoveCtrl.h"

void GEditorMoveJoystick::OnBegin(GObject* /*unit*/, const GMoveInfo& /*arg*/) {
  m_Camera = engine::Ref<engine::Camera>(GJoystickSteer::GameCamera());
  m_CollisionLayer = GMoveCtrl::WallLayerMask();
}

// With the last stick at zero, the first push after re-entry counts as a change and is reported at
// once.
void GEditorMoveJoystick::OnEnd(GObject* /*unit*/) { m_Steer.m_PrevMove = engine::Vector2::zero(); }

void GEditorMoveJoystick::JoystickForceUpdate(GObject* /*unit*/, const engine::Vector2& move) {
  engine::Camera* camera = m_Camera.Get();
  if (!camera) return;
  m_Steer.Compute(move, *camera);
  const engine::Vector3 pos = m_Owner->GetCurrentPos();
  if (m_Steer.WallAhead(pos, m_CollisionLayer)) return;
  m_Steer.ReportAndMove(*m_Owner, move);
}
