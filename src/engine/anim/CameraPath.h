#pragma once
// A path for a camera to travel: control points (in the object's space) joined
// by straight lines or a Catmull-Rom curve through them. Positions on the path
// are given by a parameter from 0 (first point) to 1 (last point, or back at the
// first on a loop) that grows with the distance travelled.
//
// Curves are measured on 16 straight pieces per span, so a Catmull-Rom path's
// parameter and nearest points are exact on those pieces (within about 1% of a
// span of the true curve); straight paths are exact.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/anim/PathInterpolation.h"

namespace engine {

class CameraPath : public Behaviour {
 public:
  std::vector<Vector3> points;
  bool loop = false;
  PathInterpolation interpolation = PathInterpolation::CatmullRom;
  BOOST_DESCRIBE_CLASS(CameraPath, (), (points, loop, interpolation), (), ())

  // The world position at parameter p (clamped to 0..1; wrapped on a loop).
  Vector3 GetPathPosition(float p) const;
  // The parameter of the path point nearest to a world position (0 without points).
  float GetNearestPathPercent(const Vector3& world) const;
  // The path's length in world units.
  float length() const;

 private:
  // The path as world-space pieces: sample points and their distances from the start.
  void Sample(std::vector<Vector3>& pts, std::vector<float>& dist) const;
};

}  // namespace engine
