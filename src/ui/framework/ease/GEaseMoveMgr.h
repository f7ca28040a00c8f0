#pragma once
// The easing movers' manager: advances every mover once a frame, in the order
// they were added, and drops the finished ones marked for automatic removal.
//
// Contract: the manager owns its list; an add returns the mover (shared) so
// that its caller can remove it later; a mover moves from the manager's next
// update on. A finished mover stays listed until removed unless it was marked
// for automatic removal. No mover checks its end points: the owner of a moved
// object removes its mover before destroying the object. Kept across scene
// loads, made on first use. Main thread only.

#include <memory>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "ui/framework/ease/GEaseMove.h"

class GEaseMoveMgr : public GSingletoneByComponent<GEaseMoveMgr> {
 public:
  using Ease = engine::Ease;

  std::shared_ptr<GEaseMoveLinear> AddLinear(engine::Transform* source, engine::Transform* target, float durationTime,
                                             Ease easyType = Ease::Linear);
  std::shared_ptr<GEaseMoveLinear> AddLinear(engine::Transform* source, const engine::Vector3& target,
                                             float durationTime, Ease easyType = Ease::Linear);
  std::shared_ptr<GEaseMoveLinear> AddLinear(const engine::Vector3& source, const engine::Vector3& target,
                                             float durationTime, Ease easyType = Ease::Linear);

  std::shared_ptr<GEaseMoveBezier> AddBezier(engine::Transform* source, const engine::Vector3& curvePos1,
                                             const engine::Vector3& curvePos2, engine::Transform* target,
                                             float durationTime, Ease easyType = Ease::Linear);
  std::shared_ptr<GEaseMoveBezier> AddBezier(engine::Transform* source, const engine::Vector3& curvePos1,
                                             const engine::Vector3& curvePos2, const engine::Vector3& target,
                                             float durationTime, Ease easyType = Ease::Linear);
  std::shared_ptr<GEaseMoveBezier> AddBezier(const engine::Vector3& source, const engine::Vector3& curvePos1,
                                             const engine::Vector3& curvePos2, const engine::Vector3& target,
                                             float durationTime, Ease easyType = Ease::Linear);

  std::shared_ptr<GEaseMoveSteering> AddSteering(engine::Transform* source, engine::Transform* target,
                                                 float durationTime, Ease easyType = Ease::Linear);
  std::shared_ptr<GEaseMoveSteering> AddSteering(engine::Transform* source, const engine::Vector3& target,
                                                 float durationTime, Ease easyType = Ease::Linear);
  std::shared_ptr<GEaseMoveSteering> AddSteering(const engine::Vector3& source, const engine::Vector3& target,
                                                 float durationTime, Ease easyType = Ease::Linear);

  // Nothing for none; otherwise the mover's Destroy and out of the list.
  void Remove(const GEaseMoveBase* easeMove);

  void Update() override;

  std::vector<std::shared_ptr<GEaseMoveBase>> m_ListMove;

 private:
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> move) {
    m_ListMove.push_back(move);
    return move;
  }
};
