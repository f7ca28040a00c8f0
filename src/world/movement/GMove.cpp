/*
 * Walks a unit to a ground-fixed destination. OnBegin turns the unit and may correct the avatar's
 * position, Update takes one flat step per frame, and OnEnd reports back through the callback.
 */
#include "world/movement/GMove.h"

#include "engine/Time.h"
#include "world/movement/GMoveCtrl.h"
#include "world/objects/GObject.h"

void GMove::OnBegin(GObject* unit, const GMoveInfo& arg) {
  m_Owner->SetServerDest(arg.Destination);
  m_Destination = m_Owner->GetFixupHeight(arg.Destination);
  // Stored before the distance test, because Change(None) below runs OnEnd, which invokes it.
  m_Callback = arg.Callback;
  engine::Vector3 d = m_Destination - m_Owner->GetCurrentPos();
  d.y = 0;
  if (d.magnitude() > 0.05f)
    m_Owner->SetRotation(GMoveCtrl::LookYaw(d));
  else
    m_Owner->Change(eMoveType::None);
  if (unit && unit->IsAvatar()) {
    const engine::Vector3 current = m_Owner->GetFixupHeight(arg.CurrentLocation);
    if (engine::Vector3::Distance(m_Owner->GetCurrentPos(), current) > 2.0f) m_Owner->FrocePosition(current);
  }
  if (unit) unit->OnMoveStart(m_Owner->GetCurrentPos(), MoveFlags::Straight);
}

void GMove::Update(GObject* unit) {
  // At speed 5 and a 0.02 s frame the step is 0.106.
  if (!WalkFlat(m_Destination, m_Owner->GetMoveSpeed() * 1.06f * engine::Time::deltaTime())) return;
  if (unit) unit->OnMoveUpdate();
}

// Runs on any change away from this state, so true does not prove arrival.
void GMove::OnEnd(GObject* /*unit*/) { InvokeCallback(true); }
