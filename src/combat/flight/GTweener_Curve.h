#pragma once
// A curved flight: a quadratic Bezier curve drawn with spherical steps in place
// of straight interpolation, from the start through a control point (the
// data's PathOffset: x and z part of the way, the end's height raised by y) to
// the target; the control point follows a target object that moves. With the
// Duration flag the object is placed on the curve by the eased progress;
// without it the object steers along the curve at the flight's speed. See
// GTweener.h.

#include "combat/flight/GTweener.h"

class GTweener_Curve : public GTweener {
 public:
  // `deltaTime`: the frame's time, for the first heading.
  GTweener_Curve(GMovementData* data, float deltaTime);
  void Update(float deltaTime) override;

  // The control point for a flight from start to end; remembers end.
  engine::Vector3 CalculatePoint(const engine::Vector3& start, const engine::Vector3& end);
  // The heading toward the curve point one step ahead.
  engine::Vector3 CalculateDir(const engine::Vector3& target, float deltaTime);
  // S(S(p0, c, t), S(c, p2, t), t) with S the spherical step of two points.
  static engine::Vector3 CurvePoint(const engine::Vector3& p0, const engine::Vector3& c, const engine::Vector3& p2,
                                    float t);

  float m_Ratio = 0;
  engine::Vector3 m_NextPos;
  engine::Vector3 PathPos;

 private:
  // The progress of one frame along the curve.
  float StepSize(float speed, float deltaTime) const;
};
