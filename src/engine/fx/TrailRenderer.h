#pragma once
// Draws a trail behind a moving object; `time` is how long a point of the trail
// lasts (0: no trail). Headless: the trail is its settings.

#include <boost/describe/class.hpp>

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time = 5.0f;
  bool emitting = true;
  BOOST_DESCRIBE_CLASS(TrailRenderer, (Renderer), (time, emitting), (), ())

  // Drops the points of the trail drawn so far.
  void Clear() { ++m_clears; }
  int clearCount() const { return m_clears; }

 private:
  int m_clears = 0;
};

}  // namespace engine
