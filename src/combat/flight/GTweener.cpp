/*
 * Holds what straight and curved flights share: reading the route from the movement data, pacing,
 * easing and the test for arrival. SetData fixes the start, the goal and, where possible, a time
 * limit. A subclass step calls BeginStep for the object and the goal, moves the object, then calls
 * Completed. Ending only sets flags in the data, which GTweenerMgr reads on its next walk.
 */
#include "combat/flight/GTweener.h"

#include "combat/flight/GTweener_EaseMgr.h"
#include "combat/projectiles/GMovementData.h"
#include "combat/projectiles/GProjectile.h"
#include "core/GLog.h"
#include "engine/Transform.h"

GTweener::GTweener(GMovementData* data) { SetData(data); }

void GTweener::SetData(GMovementData* data) {
  Data = data;
  // -1 means no time limit. Completed tests for it, because 0 is a real limit that the first step
  // with any time passes.
  m_CalcTime = -1;
  m_ElapsedTime = 0;
  m_OrigDistance = 0;
  m_OrigStartPos = m_OrigTargetPos = m_Dir = m_Target = engine::Vector3::zero();
  engine::Transform* res = Res();
  // An owned or continuing flight starts where the object is now; others start from StartPos, as
  // does one without a resource object.
  if (res && (Data->Owner || Data->HasFlags(eMovementFlag::ContinueTrans)))
    m_OrigStartPos = res->position();
  else
    m_OrigStartPos = Data->StartPos;
  if (Data->Target) {
    m_Type = eType::MoveToTarget;
    m_OrigTargetPos = Data->Target->transform()->position();
  } else {
    m_Type = eType::MoveToPos;
    m_OrigTargetPos = Data->EndPos;
  }
  m_OrigDistance = engine::Vector3::Distance(m_OrigStartPos, m_OrigTargetPos);
  m_Target = m_OrigTargetPos;
  m_Dir = (Data->EndPos - m_OrigStartPos).normalized();
  CalTime();
}

void GTweener::Update(float deltaTime) { m_ElapsedTime += deltaTime; }

void GTweener::CalTime() {
  // A moving goal or a changing speed gives no fixed duration, so the limit stays at -1.
  if (m_Type == eType::MoveToTarget || Data->Acceleration != 0) return;
  // A flight that cannot be paced (no way to go, no speed) arrives on its first step.
  if (Data->Speed <= 0) {
    m_CalcTime = 0;
    return;
  }
  float distance = engine::Vector3::Distance(m_OrigStartPos, m_Target);
  if (Data->Owner) {
    const engine::Vector3 owner = Data->Owner->transform()->position();
    // With an owner the way is measured from the owner and height is ignored: owner (0, 2, 0) and
    // target (3, 9, 4) are 5 apart, which at Speed 10 gives 0.5 seconds.
    distance = engine::Vector3::Distance({owner.x, 0, owner.z}, {m_Target.x, 0, m_Target.z});
  }
  m_CalcTime = distance * 1000.0f / Data->Speed * 0.001f;
}

engine::Transform* GTweener::Res() const {
  if (!Data || !Data->Actor) return nullptr;
  engine::GameObject* res = Data->Actor->ResourceGo.Get();
  return res ? res->transform() : nullptr;
}

void GTweener::CalAcc(float deltaTime) {
  Data->Acceleration += Data->Acceleration * deltaTime;
  // With Speed 10 and Acceleration 10, a step of 0.1 seconds gives 11, and growth stops at 70.
  const float cap = Data->Speed * 7.0f;
  if (Data->Acceleration > cap) Data->Acceleration = cap;
}

bool GTweener::Completed(const engine::Vector3& target, engine::Vector3 nextTickPos, const engine::Vector3& pos) {
  const engine::Vector3 r = target - pos;
  const float sqr = r.sqrMagnitude();
  // Both arrival limits are compared with the squared distance, so 0.02 means about 0.14 units and
  // 0.5 about 0.71.
  if (sqr < ARRIVAL_OFFSET) return CompEnd();
  if (nextTickPos == engine::Vector3::zero()) nextTickPos = r.normalized();
  // The angle is near 0 while the coming step points at the target and falls short of it. At 0.6
  // units with a step of 0.1 straight ahead, it is 0 and 0.36 is below the margin, so the flight
  // arrives.
  const float angle = engine::Vector3::Angle(r, target - (pos + nextTickPos));
  if (m_CalcTime > -1 && m_ElapsedTime > m_CalcTime) return CompEnd();
  if (angle < 1 && sqr < ARRIVAL_MARGIN) return CompEnd();
  return false;
}

bool GTweener::CompEnd() {
  if (Data->OnCompleted) {
    // The callback may remove this flight, or the projectile with its data.
    GMovementData::OnCompletedFunc onCompleted = Data->OnCompleted;
    onCompleted(Data->Actor, Data->CustomData);
    // GTweenerMgr frees removed flights only after its walk, so this object can still be read here
    // while Data may already be gone.
    if (m_Removed) return true;
  }
  Data->IsEnded = true;
  if (Data->HasFlags(eMovementFlag::CompleteRemove)) Data->IsPlaying = false;
  return true;
}

void GTweener::EndWithoutArrival() {
  Data->IsEnded = true;
  if (Data->HasFlags(eMovementFlag::CompleteRemove)) Data->IsPlaying = false;
}

engine::Transform* GTweener::BeginStep(float deltaTime, engine::Vector3& target) {
  m_ElapsedTime += deltaTime;
  engine::Transform* res = Res();
  if (!res) {
    EndWithoutArrival();
    return nullptr;
  }
  if (m_Type != eType::MoveToTarget) return res;
  // m_Type was settled at the start, so an empty Target here means that it vanished in flight.
  if (!Data->Target) {
    GLog::LogWarning("Target is Empty!!!!!!!!!!!!!. ");
    EndWithoutArrival();
    return nullptr;
  }
  if (Data->Acceleration != 0) CalAcc(deltaTime);
  target = Data->Target->transform()->position();
  return res;
}

float GTweener::Progress(float fraction) const {
  const GTweener_EaseMgr* eases = GTweener_EaseMgr::Get();
  if (!eases) return fraction;
  // The Curve flag takes precedence over EaseType.
  if (Data->HasFlags(eMovementFlag::Curve)) return eases->AnimationCurvedValue(fraction, Data->Curve);
  return eases->EasedValue(fraction, Data->EaseType);
}
