/*
 * Walks a found path by stepping straight from point to point. OnBegin fills the path and picks
 * the first target; each Update then takes one step, and a finished leg leads to the next point or
 * to Arrive.
 */
#include "world/movement/GMoveNode.h"

#include "engine/Time.h"
#include "world/movement/GMoveCtrl.h"
#include "world/movement/GNavPathFinder.h"

void GMoveNode::OnBegin(GObject* unit, const GMoveInfo& arg) {
  m_Owner->SetServerDest(arg.Destination);
  m_Callback = arg.Callback;
  m_CurrentNode = 0;
  const bool found = GNavPathFinder::Get()->Pathfinding(m_Owner->GetCurrentPos(), m_Owner->GetServerDest(),
                                                        m_PathList, false);
  if (!found || m_PathList.empty()) {
    m_Owner->Change(eMoveType::None);
    return;
  }
  // GetNextPosition advances the index before reading, so it needs at least two points; with one
  // it would read index 1, past the end.
  if (m_PathList.size() == 1) {
    Arrive();
    return;
  }
  m_TargetPosition = GetNextPosition(unit);
}

engine::Vector3 GMoveNode::GetNextPosition(GObject* /*unit*/) {
  m_CurrentNode += 1;
  const engine::Vector3 target = m_PathList[static_cast<size_t>(m_CurrentNode)];
  const engine::Vector3 pos = m_Owner->GetCurrentPos();
  if (target != pos) m_Owner->SetRotation(GMoveCtrl::LookYaw(target - pos));
  return target;
}

bool GMoveNode::IsNode() const {
  // With 3 points, index 1 still has a successor (2 < 3) while index 2 has none (3 < 3 fails).
  return !m_PathList.empty() && static_cast<size_t>(m_CurrentNode) + 1 < m_PathList.size();
}

bool GMoveNode::Move(GObject* /*unit*/) {
  const engine::Vector3 pos = m_Owner->GetCurrentPos();
  const engine::Vector3 d = m_TargetPosition - pos;
  // A point reached exactly has no direction left to step along.
  if (d.magnitude() < 1e-4f) {
    m_Owner->FrocePosition(m_TargetPosition);
    return false;
  }
  const engine::Vector3 step = d.normalized() * m_Owner->GetMoveSpeed() * engine::Time::deltaTime();
  const engine::Vector3 rest = m_TargetPosition - (pos + step);
  // The way left turns round when the step passes the target: 0.1 left and a step of 0.3 give
  // -0.2, an angle of 180 degrees, so the unit is put on the point instead.
  if (engine::Vector3::Angle(d, rest) > 0.1f) {
    m_Owner->FrocePosition(m_TargetPosition);
    return false;
  }
  m_Owner->FrocePosition(pos + step);
  return true;
}

void GMoveNode::Arrive() {
  // Reporting true empties the callback, so the false that OnEnd reports has nothing left to call.
  InvokeCallback(true);
  m_Owner->Change(eMoveType::Stop, GMoveInfo(m_Owner->GetCurrentPos(), nullptr));
}

void GMoveNode::Update(GObject* unit) {
  if (m_PathList.empty() || Move(unit)) return;
  if (IsNode()) {
    m_TargetPosition = GetNextPosition(unit);
    return;
  }
  Arrive();
}

void GMoveNode::OnEnd(GObject* /*unit*/) {
  m_CurrentNode = 0;
  m_PathList.clear();
  InvokeCallback(false);
}
