#pragma once
// Shakes a transform's local position around where it was when the shake
// began, and puts it back there at the end.
//
// The shake is a path through `vibrato × duration` (at least 2) evenly timed
// points, travelled in straight lines: each point lies in a direction turned
// from the opposite of the previous one by a random angle within ±randomness
// degrees (the first direction is random), at the strength given per axis,
// scaled down linearly toward the end with `fadeOut`; the last point is the
// start. With `snapping` positions are rounded to whole units. The random
// turns come from the engine's random source (fix it with Random::InitState for
// repeatable shakes).

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class ShakePositionTween : public Tween {
 public:
  // Makes the shake and adds it to the engine's tween driver.
  static std::shared_ptr<ShakePositionTween> Start(Transform* target, float duration, const Vector3& strength,
                                                   int vibrato = 10, float randomness = 90, bool snapping = false,
                                                   bool fadeOut = true);
  ShakePositionTween(Transform* target, float duration, const Vector3& strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut);

  const std::vector<Vector3>& offsets() const { return m_offsets; }
  const Vector3& startPosition() const { return m_start; }

 protected:
  void Begin() override;
  void Apply(float elapsed) override;

 private:
  Transform* transformTarget() const;
  Vector3 m_strength;
  int m_vibrato;
  float m_randomness;
  bool m_snapping;
  bool m_fadeOut;
  Vector3 m_start;
  std::vector<Vector3> m_offsets;  // the shake's points relative to the start; the last is zero
};

}  // namespace engine
