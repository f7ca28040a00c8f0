/*
 * Slides a unit along the ground at the request's own speed, not the controller's. Distances
 * ignore height: each step keeps the current height and leaves the ground to the controller's
 * snap. Every way out passes through OnEnd, which sets the final position and then invokes the
 * callback.
 */
#include "world/movement/GMoveDirection.h"

#include "engine/Time.h"
#include "world/movement/GMoveCtrl.h"

namespace {
engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  return v;
}
}  // namespace

void GMoveDirection::OnBegin(GObject* /*unit*/, const GMoveInfo& arg) {
  m_Owner->SetServerDest(arg.Destination);
  m_Destination = m_Owner->GetFixupHeight(arg.Destination);
  m_Rotation = arg.Rotation;
  m_DirectionSpeed = arg.DirectionSpeed;
  // Must be stored before the Change(None) below, whose OnEnd uses both it and m_Destination.
  m_Callback = arg.Callback;
  if (Flat(m_Destination - m_Owner->GetCurrentPos()).magnitude() > 0.05f)
    m_Owner->SetRotation(m_Rotation.eulerAngles().y);
  else
    m_Owner->Change(eMoveType::None);
}

void GMoveDirection::Update(GObject* /*unit*/) {
  const engine::Vector3 pos = m_Owner->GetCurrentPos();
  const engine::Vector3 distance = Flat(m_Destination - pos);
  if (distance.magnitude() < 0.06f) {
    m_Owner->Change(eMoveType::None);
    m_Owner->FrocePosition(m_Destination);
    return;
  }
  const engine::Vector3 step = distance.normalized() * m_DirectionSpeed * engine::Time::deltaTime();
  const engine::Vector3 location = Flat(m_Destination - (pos + step));
  // Detects overshoot: with 0.3 left and a step of 0.5, the remainder points backwards at 180
  // degrees, so the unit is put on the destination instead.
  if (engine::Vector3::Angle(distance, location) > 1.0f) {
    m_Owner->FrocePosition(m_Destination);
    m_Owner->Change(eMoveType::None);
    return;
  }
  m_Owner->FrocePosition(pos + step);
}

void GMoveDirection::OnEnd(GObject* /*unit*/) {
  m_Owner->FrocePosition(m_Destination);
  InvokeCallback(true);
}
