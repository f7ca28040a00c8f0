#pragma once
// Move state MoveNode: a walk along a path found on the navigation mesh (no
// off-mesh links), point by point at the unit's speed, heading included. The
// end callback is called exactly once: true on arrival (then the unit stops
// at its position), false when the walk is cut short or no path is found (the
// controller then returns to None). A path of a single point is an arrival
// where the unit stands.

#include <vector>

#include "world/movement/GMoveState.h"

class GMoveNode : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void Update(GObject* unit) override;
  void OnEnd(GObject* unit) override;

  const std::vector<engine::Vector3>& GetPathList() const { return m_PathList; }

 private:
  engine::Vector3 GetNextPosition(GObject* unit);
  bool IsNode() const;
  bool Move(GObject* unit);
  void Arrive();

  std::vector<engine::Vector3> m_PathList;
  engine::Vector3 m_TargetPosition;
  int m_CurrentNode = 0;
};
