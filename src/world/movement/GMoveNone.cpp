/*
 * Puts a unit to rest on entry and, while the stick is held, watches for a free way ahead. It only
 * switches the state; the stick vector that triggered the switch is not applied as a step here.
 */
#include "world/movement/GMoveNone.h"

#include "world/movement/GMoveCtrl.h"
#include "world/movement/GNavPathFinder.h"
#include "world/objects/GObject.h"

void GMoveNone::OnBegin(GObject* unit, const GMoveInfo& /*arg*/) {
  m_CollisionLayer = GMoveCtrl::WallLayerMask();
  m_Camera = engine::Ref<engine::Camera>(GJoystickSteer::GameCamera());
  if (unit && unit->gameObject() && m_Owner->GetPreviousStateType() != eMoveType::None)
    unit->OnMoveStop(m_Owner->GetCurrentPos());
}

void GMoveNone::JoystickForceUpdate(GObject* /*unit*/, const engine::Vector2& move) {
  engine::Camera* camera = m_Camera.Get();
  if (!camera || m_Owner->GetForceMoveStop() || !m_Owner->IsPhaseStart()) return;
  m_Steer.Compute(move, *camera);
  const engine::Vector3 pos = m_Owner->GetCurrentPos();
  const bool wall = m_Steer.WallAhead(pos, m_CollisionLayer);
  const engine::Vector3 start = pos + engine::Vector3(0, 1.7f, 0);
  // The 0.8 is longer than the 0.7 that MoveJoystick probes, so starting needs a little more room
  // than carrying on.
  const engine::Vector3 end = start + m_Steer.SendDirection() * 0.8f;
  if (!wall && GNavPathFinder::Get()->CanSee(start, end) && m_Owner->IsPhaseStart())
    m_Owner->Change(eMoveType::MoveJoystick);
}
