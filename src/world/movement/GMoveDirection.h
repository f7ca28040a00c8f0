#pragma once
// Move state MoveDirection: a slide to a point at a given speed with a given
// facing (knock-back, knock-down, pull, rushes, a dead monster's slide). It
// always ends exactly on its ground-fixed destination, also when another
// state replaces it, and its end calls the move's callback with true.

#include "world/movement/GMoveState.h"

class GMoveDirection : public GMoveState {
 public:
  void OnBegin(GObject* unit, const GMoveInfo& arg) override;
  void Update(GObject* unit) override;
  void OnEnd(GObject* unit) override;

 private:
  engine::Vector3 m_Destination;
  engine::Quaternion m_Rotation = engine::Quaternion::identity();
  float m_DirectionSpeed = 0;
};
