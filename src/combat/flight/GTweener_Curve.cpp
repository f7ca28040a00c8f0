/*
 * Flies an object on a bend from its start to the goal, pulled aside by the control point PathPos.
 * Each Update advances m_Ratio, rebuilds PathPos if the goal moved, turns the object along
 * CalculateDir and then moves it. With the Duration flag the position is read off the curve by
 * time; otherwise the object travels forward along its heading.
 */
#include "combat/flight/GTweener_Curve.h"

#include <algorithm>

#include "combat/projectiles/GMovementData.h"
#include "engine/Transform.h"

GTweener_Curve::GTweener_Curve(GMovementData* data, float deltaTime) : GTweener(data) {
  m_Ratio = 0;
  PathPos = CalculatePoint(m_OrigStartPos, m_Target);
  engine::Transform* res = Res();
  // CalculateDir uses the object's transform without a test, so it must not be reached without
  // one.
  if (!res) return;
  const engine::Vector3 dir = CalculateDir(m_Target, deltaTime);
  if (dir != engine::Vector3::zero()) res->SetRotation(engine::Quaternion::LookRotation(dir));
}

engine::Vector3 GTweener_Curve::CurvePoint(const engine::Vector3& p0, const engine::Vector3& c,
                                           const engine::Vector3& p2, float t) {
  // This is the nesting of a quadratic Bezier curve with Slerp in place of Lerp: t 0 gives p0, t 1
  // gives p2, and c bends the way between.
  return engine::Vector3::Slerp(engine::Vector3::Slerp(p0, c, t), engine::Vector3::Slerp(c, p2, t), t);
}

engine::Vector3 GTweener_Curve::CalculatePoint(const engine::Vector3& start, const engine::Vector3& end) {
  const engine::Vector3& o = Data->PathOffset;
  // Remembers which goal PathPos was built for, so that a moved target can be noticed. From (0, 0,
  // 0) to (10, 2, 20) with offset (0.5, 3, 0.5) the point is (5, 5, 10): x and z are shares of the
  // way, y is a height above the end.
  m_OrigTargetPos = end;
  return {start.x + o.x * (end.x - start.x), start.y + (end.y - start.y) + o.y, start.z + o.z * (end.z - start.z)};
}

float GTweener_Curve::StepSize(float speed, float deltaTime) const {
  // The result is a share of the whole curve: 0.02 seconds at speed 10 over 20 units gives 0.01,
  // as does a Duration of 2 seconds.
  if (Data->HasFlags(eMovementFlag::Duration)) return Data->Duration > 0 ? deltaTime / Data->Duration : 1.0f;
  // A curve of no length is covered in one step.
  return m_OrigDistance > 0 ? deltaTime * speed / m_OrigDistance : 1.0f;
}

engine::Vector3 GTweener_Curve::CalculateDir(const engine::Vector3& target, float deltaTime) {
  const engine::Vector3 pos = Res()->position();
  const float d = engine::Vector3::Distance(pos, target);
  // A raised speed for looking ahead only; Data keeps its own Acceleration.
  const float lookAhead = std::min(Data->Acceleration * deltaTime + Data->Acceleration, Data->Speed * 5.0f);
  const float step = StepSize(lookAhead + Data->Speed, deltaTime);
  if (d > 0.5f && m_OrigTargetPos != target) PathPos = CalculatePoint(pos, target);
  if (d > 0.5f) {
    m_NextPos = CurvePoint(pos, PathPos, target, m_Ratio + step) - pos;
    return m_NextPos;
  }
  // Within half a unit the heading goes straight to the goal. m_NextPos is an offset from the
  // present position, which Completed takes as the coming step.
  m_NextPos = (target - pos) * step;
  return target - pos;
}

void GTweener_Curve::Update(float deltaTime) {
  engine::Vector3 target = m_OrigTargetPos;
  engine::Transform* res = BeginStep(deltaTime, target);
  if (!res) return;
  const engine::Vector3 pos = res->position();
  m_Ratio += StepSize(Data->Speed + Data->Acceleration, deltaTime);
  if (m_OrigTargetPos != target) PathPos = CalculatePoint(pos, target);
  const engine::Vector3 dir = CalculateDir(target, deltaTime);
  // Turning comes before moving, because a flight without Duration moves along the forward
  // direction set here.
  if (dir != engine::Vector3::zero()) res->SetRotation(engine::Quaternion::LookRotation(dir));
  const engine::Vector3 next = Data->HasFlags(eMovementFlag::Duration)
                                   ? CurvePoint(m_OrigStartPos, PathPos, target, Progress(m_Ratio))
                                   : pos + res->forward() * (Data->Speed + Data->Acceleration) * deltaTime;
  res->SetPosition(next);
  // Applied after the move for the same reason: set earlier, the fixed rotation would steer the
  // flight.
  if (Data->HasFlags(eMovementFlag::FixedRot)) res->SetRotation(Data->FixedRot);
  Completed(target, m_NextPos, next);
}
