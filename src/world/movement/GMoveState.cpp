/*
 * Shared helpers for the move states: a one-shot end callback and a straight step on the ground
 * plane.
 */
#include "world/movement/GMoveState.h"

#include "world/movement/GMoveCtrl.h"

namespace {
engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0;
  return v;
}
}  // namespace

void GMoveState::InvokeCallback(bool complate) {
  if (!m_Callback) return;
  GMoveInfo::OnEndCallback callback = std::move(m_Callback);
  m_Callback = nullptr;
  callback(complate);
}

bool GMoveState::WalkFlat(const engine::Vector3& destination, float stepLength) {
  const engine::Vector3 pos = m_Owner->GetCurrentPos();
  const engine::Vector3 distance = Flat(destination - pos);
  if (distance.magnitude() < 0.001f) {
    m_Owner->Change(eMoveType::None);
    return false;
  }
  // Both vectors are flat, so the step keeps the unit's height. With 0.1 left and a step of 0.2
  // the rest points backward, 180 degrees, and the walk ends.
  const engine::Vector3 moveValue = distance.normalized() * stepLength;
  const engine::Vector3 location = Flat(destination - (pos + moveValue));
  if (engine::Vector3::Angle(distance, location) > 1.0f) {
    m_Owner->Change(eMoveType::None);
    return false;
  }
  m_Owner->FrocePosition(pos + moveValue);
  return true;
}
