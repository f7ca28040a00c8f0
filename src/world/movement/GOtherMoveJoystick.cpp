/*
 * Replays a remote stick move: OnBegin snaps the unit to the received position and stores a flat
 * direction, then Update advances it frame by frame until the unit may no longer move.
 */
#include "world/movement/GOtherMoveJoystick.h"

#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "world/movement/GMoveCtrl.h"
#include "world/objects/GObject.h"

void GOtherMoveJoystick::OnBegin(GObject* /*unit*/, const GMoveInfo& arg) {
  m_CollisionLayer = GMoveCtrl::WallLayerMask();
  m_Owner->FrocePosition(arg.CurrentLocation);
  // The stick's 2D y becomes world z; height stays 0, so the steps run level.
  m_MoveDirection = engine::Vector3(arg.MoveDirection.x, 0, arg.MoveDirection.y);
  if (m_MoveDirection.sqrMagnitude() > 0) m_Owner->SetRotation(GMoveCtrl::LookYaw(m_MoveDirection));
}

void GOtherMoveJoystick::Update(GObject* unit) {
  if (!unit || !unit->CanMove()) {
    m_Owner->Change(eMoveType::None);
    return;
  }
  if (!IsMoveable(unit, m_MoveDirection)) return;
  // Normalizing makes the stick's deflection irrelevant to speed: at speed 5 and a 0.02 s frame
  // the step is 0.1 units.
  m_Owner->FrocePosition(m_Owner->GetCurrentPos() +
                         m_MoveDirection.normalized() * m_Owner->GetMoveSpeed() * engine::Time::deltaTime());
}

void GOtherMoveJoystick::OnEnd(GObject* /*unit*/) { m_MoveDirection = engine::Vector3::zero(); }

bool GOtherMoveJoystick::IsMoveable(GObject* /*unit*/, const engine::Vector3& move) const {
  // With an empty wall mask or no direction there is nothing to test, so the move counts as free.
  if (m_CollisionLayer == 0 || move.sqrMagnitude() <= 0) return true;
  return !engine::Physics::Raycast(m_Owner->GetCurrentPos() + engine::Vector3(0, 1.7f, 0), move, 1.0f,
                                   m_CollisionLayer);
}
