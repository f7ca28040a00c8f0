#pragma once
// A lightning bolt drawn along a path of objects for a lifetime, after which
// the component destroys its own object.
//
// The lifetime counts down in the engine's animation phase (scaled time) from
// the first frame the component is enabled; objects of the path that are
// destroyed drop out of it. Headless: `points()` are the world positions the
// bolt passes through this frame.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class LightningBoltPath : public Behaviour {
 public:
  std::vector<Ref<GameObject>> pathList;
  float lifetime = 1.0f;
  BOOST_DESCRIBE_CLASS(LightningBoltPath, (), (pathList, lifetime), (), ())

  // Seconds the bolt has shown.
  float elapsed() const { return m_elapsed; }
  std::vector<Vector3> points() const;

  void Advance(float dt);
  void OnEnable() override;
  void OnDisable() override;

 private:
  float m_elapsed = 0;
  bool m_ended = false;
};

}  // namespace engine
