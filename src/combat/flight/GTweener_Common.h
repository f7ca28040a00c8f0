#pragma once
// A straight flight: to a live target object at the data's speed (plus its
// growing acceleration), or to a fixed point paced by its time limit and
// shaped by the ease or curve. See GTweener.h.

#include "combat/flight/GTweener.h"

class GTweener_Common : public GTweener {
 public:
  explicit GTweener_Common(GMovementData* data) : GTweener(data) {}
  void Update(float deltaTime) override;
};
