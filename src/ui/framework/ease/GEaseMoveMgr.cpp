/*
 * Builds movers from transforms or fixed points and runs them from one list. The Add overloads
 * differ only in how they wrap their end points: GEasePos::Convert picks the transform or the
 * fixed-point kind by argument type, and the template Add puts the mover at the end of the list.
 * Callers get the same object that the list holds, so a finish callback or the automatic removal
 * mark set on it afterwards takes effect. Update then advances the list and clears out the marked
 * movers that have finished.
 */
#include "ui/framework/ease/GEaseMoveMgr.h"

#include <algorithm>

#include "engine/Time.h"

using engine::Transform;
using engine::Vector3;

// The target transform is read again on each update, so the mover follows a target that moves.
std::shared_ptr<GEaseMoveLinear> GEaseMoveMgr::AddLinear(Transform* source, Transform* target, float durationTime,
                                                         Ease easyType) {
  return Add(GEaseMoveLinear::Create(GEasePos::Convert(source), GEasePos::Convert(target), durationTime, easyType));
}

// The target point is copied here, so later changes to the caller's vector have no effect.
std::shared_ptr<GEaseMoveLinear> GEaseMoveMgr::AddLinear(Transform* source, const Vector3& target, float durationTime,
                                                         Ease easyType) {
  return Add(GEaseMoveLinear::Create(GEasePos::Convert(source), GEasePos::Convert(target), durationTime, easyType));
}

// Both ends are fixed points and writes to the source do nothing; what remains is the timing and
// the finish callback.
std::shared_ptr<GEaseMoveLinear> GEaseMoveMgr::AddLinear(const Vector3& source, const Vector3& target,
                                                         float durationTime, Ease easyType) {
  return Add(GEaseMoveLinear::Create(GEasePos::Convert(source), GEasePos::Convert(target), durationTime, easyType));
}

// The end follows the target transform, but the two curve points stay where they were given in
// world space.
std::shared_ptr<GEaseMoveBezier> GEaseMoveMgr::AddBezier(Transform* source, const Vector3& curvePos1,
                                                         const Vector3& curvePos2, Transform* target,
                                                         float durationTime, Ease easyType) {
  return Add(GEaseMoveBezier::Create(GEasePos::Convert(source), GEasePos::Convert(curvePos1),
                                     GEasePos::Convert(curvePos2), GEasePos::Convert(target), durationTime, easyType));
}

std::shared_ptr<GEaseMoveBezier> GEaseMoveMgr::AddBezier(Transform* source, const Vector3& curvePos1,
                                                         const Vector3& curvePos2, const Vector3& target,
                                                         float durationTime, Ease easyType) {
  return Add(GEaseMoveBezier::Create(GEasePos::Convert(source), GEasePos::Convert(curvePos1),
                                     GEasePos::Convert(curvePos2), GEasePos::Convert(target), durationTime, easyType));
}

std::shared_ptr<GEaseMoveBezier> GEaseMoveMgr::AddBezier(const Vector3& source, const Vector3& curvePos1,
                                                         const Vector3& curvePos2, const Vector3& target,
                                                         float durationTime, Ease easyType) {
  return Add(GEaseMoveBezier::Create(GEasePos::Convert(source), GEasePos::Convert(curvePos1),
                                     GEasePos::Convert(curvePos2), GEasePos::Convert(target), durationTime, easyType));
}

// The duration still applies to steering: when it runs out, the source is put on the target's
// point wherever the steering had brought it.
std::shared_ptr<GEaseMoveSteering> GEaseMoveMgr::AddSteering(Transform* source, Transform* target,
                                                             float durationTime, Ease easyType) {
  return Add(GEaseMoveSteering::Create(GEasePos::Convert(source), GEasePos::Convert(target), durationTime, easyType));
}

std::shared_ptr<GEaseMoveSteering> GEaseMoveMgr::AddSteering(Transform* source, const Vector3& target,
                                                             float durationTime, Ease easyType) {
  return Add(GEaseMoveSteering::Create(GEasePos::Convert(source), GEasePos::Convert(target), durationTime, easyType));
}

std::shared_ptr<GEaseMoveSteering> GEaseMoveMgr::AddSteering(const Vector3& source, const Vector3& target,
                                                             float durationTime, Ease easyType) {
  return Add(GEaseMoveSteering::Create(GEasePos::Convert(source), GEasePos::Convert(target), durationTime, easyType));
}

// Finds the mover by address, so one that is no longer listed is ignored and a second removal is
// harmless.
void GEaseMoveMgr::Remove(const GEaseMoveBase* easeMove) {
  if (!easeMove) return;
  auto it = std::find_if(m_ListMove.begin(), m_ListMove.end(), [&](const auto& m) { return m.get() == easeMove; });
  if (it == m_ListMove.end()) return;
  std::shared_ptr<GEaseMoveBase> keep = *it;  // alive through its Destroy
  // Taken off the list before Destroy runs, so a Destroy that calls back into Remove no longer
  // finds it.
  m_ListMove.erase(it);
  keep->Destroy();
}

void GEaseMoveMgr::Update() {
  // Read once, so the movers in this pass advance by the same time step.
  const float dt = engine::Time::deltaTime();
  // A finish callback may add or remove movers: the count is read at every step
  // and each mover is held while it runs.
  for (size_t i = 0; i < m_ListMove.size(); ++i) {
    std::shared_ptr<GEaseMoveBase> move = m_ListMove[i];
    move->Update(dt);
  }
  // Done after the loop, so this removal does not shift the indices in use there. A marked mover
  // goes in the same update in which it finishes. Unlike Remove, this path does not call Destroy.
  std::erase_if(m_ListMove, [](const auto& m) { return m->IsDestroy(); });
}
