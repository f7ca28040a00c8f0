/*
 * Walks straight to a height-corrected destination while facing sideways. OnBegin sets speed and
 * heading once, Update leaves stepping and the end test to WalkFlat, and a speed change only
 * recomputes the scaled speed.
 */
#include "world/movement/GMoveStrafe.h"

#include "engine/Time.h"
#include "world/movement/GMoveCtrl.h"
#include "world/objects/GObject.h"

void GMoveStrafe::OnBegin(GObject* unit, const GMoveInfo& arg) {
  m_Owner->SetServerDest(arg.Destination);
  m_Destination = m_Owner->GetFixupHeight(arg.Destination);
  m_DefaultStrafeSpeed = arg.DirectionSpeed;
  m_MoveFlags = arg.MoveFlags;
  m_Callback = arg.Callback;
  ComputeSpeed(unit);
  const engine::Vector3 d = m_Destination - m_Owner->GetCurrentPos();
  if (d.magnitude() > 0.001f) {
    engine::Quaternion r = engine::Quaternion::LookRotation(d);
    if (m_MoveFlags == MoveFlags::StrafeRight)
      r = r * engine::Quaternion::AngleAxis(90, engine::Vector3::up());
    else if (m_MoveFlags == MoveFlags::StrafeLeft)
      r = r * engine::Quaternion::AngleAxis(-90, engine::Vector3::up());
    // Only the yaw is kept, so a height difference to the destination does not tilt the unit.
    m_Owner->SetRotation(r.eulerAngles().y);
  } else {
    m_Owner->Change(eMoveType::None);
  }
  if (unit) unit->OnMoveStart(m_Owner->GetCurrentPos(), m_MoveFlags);
}

void GMoveStrafe::ComputeSpeed(GObject* unit) {
  const float defaultSpeed = unit ? unit->GetDefaultMoveSpeed() : 0.0f;
  // A message speed of 4 with a default of 5 and a current speed of 10 gives 4 * (10 / 5) = 8.
  m_StrafeSpeed = defaultSpeed > 0 ? m_DefaultStrafeSpeed * (m_Owner->GetMoveSpeed() / defaultSpeed)
                                   : m_DefaultStrafeSpeed;
}

void GMoveStrafe::Update(GObject* /*unit*/) { WalkFlat(m_Destination, m_StrafeSpeed * engine::Time::deltaTime()); }

void GMoveStrafe::OnEnd(GObject* /*unit*/) { InvokeCallback(true); }

// The speed argument is ignored: ComputeSpeed reads the controller, which must already hold the
// new speed.
void GMoveStrafe::ChangeSpeed(GObject* unit, float /*speed*/) { ComputeSpeed(unit); }
