/*
 * Advances a mover by one frame: Update adds up the time, asks the subclass's GetPos for the next
 * point and writes that point to the source. GetPos reads its end points afresh on each call, so a
 * target that moves is followed. The straight line and the curve depend on the eased fraction,
 * while steering carries its velocity from call to call in m_LastVel.
 */
#include "ui/framework/ease/GEaseMove.h"

#include <algorithm>

namespace {

// Shortens a vector to maxLength and keeps its direction: (3, 4, 0) with a limit of 1 has length 5
// and becomes (0.6, 0.8, 0). The test for m > 0 keeps a zero vector out of the division.
engine::Vector3 ClampMagnitude(const engine::Vector3& v, float maxLength) {
  const float m = v.magnitude();
  return m > maxLength && m > 0 ? v * (maxLength / m) : v;
}

}  // namespace

void GEaseMoveBase::Set(std::shared_ptr<GIEasePos> source, std::shared_ptr<GIEasePos> target, float durationTime,
                        engine::Ease easyType) {
  m_Source = std::move(source);
  m_Target = std::move(target);
  m_DurationTime = durationTime;
  m_EasyType = easyType;
}

void GEaseMoveBase::Update(float deltaTime) {
  if (m_IsFinish) return;
  m_CurrentTime += deltaTime;
  engine::Vector3 pos;
  if (m_CurrentTime < m_DurationTime) {
    const float p = engine::EaseCurve::Evaluate(m_EasyType, m_CurrentTime, m_DurationTime, 0.0f, 0.0f);
    pos = GetPos(p);
  } else {
    pos = m_Target ? m_Target->GetPos() : engine::Vector3::zero();
    // Set before the callback, which therefore sees IsFinish as true. The source is written after
    // the callback, so a position the callback gives it is overwritten.
    m_IsFinish = true;
    if (m_OnFinish) m_OnFinish(this);
  }
  if (m_Source) m_Source->SetPos(pos);
}

std::shared_ptr<GEaseMoveLinear> GEaseMoveLinear::Create(std::shared_ptr<GIEasePos> source,
                                                         std::shared_ptr<GIEasePos> target, float durationTime,
                                                         engine::Ease easyType) {
  auto move = std::make_shared<GEaseMoveLinear>();
  move->Set(std::move(source), std::move(target), durationTime, easyType);
  return move;
}

engine::Vector3 GEaseMoveLinear::GetPos(float percentPos) {
  // With linear easing over 1 s in steps of 0.25 s, a source at 0 with its target at 100 goes to
  // 25, then 62.5, then 90.625, and lands on 100.
  return engine::Vector3::Lerp(m_Source->GetPos(), m_Target->GetPos(), percentPos);
}

std::shared_ptr<GEaseMoveBezier> GEaseMoveBezier::Create(std::shared_ptr<GIEasePos> source,
                                                         std::shared_ptr<GIEasePos> curvePos1,
                                                         std::shared_ptr<GIEasePos> curvePos2,
                                                         std::shared_ptr<GIEasePos> target, float durationTime,
                                                         engine::Ease easyType) {
  auto move = std::make_shared<GEaseMoveBezier>();
  move->Set(std::move(source), std::move(target), durationTime, easyType);
  move->m_CurvePos1 = std::move(curvePos1);
  move->m_CurvePos2 = std::move(curvePos2);
  return move;
}

engine::Vector3 GEaseMoveBezier::GetPos(float percentPos) {
  return GetPoint(m_Source->GetPos(), m_CurvePos1->GetPos(), m_CurvePos2->GetPos(), m_Target->GetPos(), percentPos);
}

engine::Vector3 GEaseMoveBezier::GetPoint(const engine::Vector3& p0, const engine::Vector3& p1,
                                          const engine::Vector3& p2, const engine::Vector3& p3, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1.0f - t;
  // The four weights add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::shared_ptr<GEaseMoveSteering> GEaseMoveSteering::Create(std::shared_ptr<GIEasePos> source,
                                                             std::shared_ptr<GIEasePos> target, float durationTime,
                                                             engine::Ease easyType) {
  auto move = std::make_shared<GEaseMoveSteering>();
  move->Set(std::move(source), std::move(target), durationTime, easyType);
  move->m_LastVel = move->m_Source->GetPos();
  return move;
}

void GEaseMoveSteering::SetInfo(float maxVel, float maxForce, float maxSpeed, float mass) {
  m_MaxVel = maxVel;
  m_MaxForce = maxForce;
  m_MaxSpeed = maxSpeed;
  m_Mass = mass;
}

engine::Vector3 GEaseMoveSteering::GetPos(float /*percentPos*/) {
  const engine::Vector3 from = m_Source->GetPos();
  // From rest, with the target far along x and the default limits, the desired velocity is 2, the
  // force is cut to 1, and a mass of 3 leaves a gain of 0.333.
  const engine::Vector3 desired = (m_Target->GetPos() - from).normalized() * m_MaxVel;
  engine::Vector3 steer = ClampMagnitude(desired - m_LastVel, m_MaxForce);
  // A mass of zero skips the division, so the clamped force applies in full.
  if (m_Mass != 0) steer = steer / m_Mass;
  m_LastVel = ClampMagnitude(m_LastVel + steer, m_MaxSpeed);
  return from + m_LastVel;
}
