#include "combat/flight/GTweener_Common.h"

#include "combat/projectiles/GMovementData.h"
#include "engine/Transform.h"

void GTweener_Common::Update(float deltaTime) {
  engine::Transform* res = BeginStep(deltaTime, m_Target);
  if (!res) return;
  const engine::Vector3 pos = res->position();
  engine::Vector3 next;
  if (m_Type == eType::MoveToTarget) {
    m_Dir = (m_Target - pos).normalized();
    // A step longer than the way left lands on the target: past it, the next
    // steps would swing around it and might never come near enough to arrive.
    const float stepLength = deltaTime * (Data->Speed + Data->Acceleration);
    next = engine::Vector3::Distance(m_Target, pos) <= stepLength ? m_Target : pos + m_Dir * stepLength;
  } else {
    // Without a time limit to pace it (nothing to cover) the flight is at its end at once.
    const float p = m_CalcTime > 0 ? m_ElapsedTime / m_CalcTime : 1.0f;
    next = m_OrigStartPos + m_Dir * (m_OrigDistance * Progress(p));
  }
  res->SetPosition(next);
  if (Data->HasFlags(eMovementFlag::FixedRot))
    res->SetRotation(Data->FixedRot);
  else if (m_Dir != engine::Vector3::zero())
    res->SetRotation(engine::Quaternion::LookRotation(m_Dir));
  Completed(m_Target, engine::Vector3::zero(), next);
}
