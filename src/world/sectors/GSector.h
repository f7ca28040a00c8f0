#pragma once
// One sector of a field scene: a scene object whose children hold the
// scenery of one area, with the box around its renderers (authored with the
// scene; the client does not recompute it while it runs). The sector manager
// shows the sectors near the avatar and hides the others.

#include <boost/describe/class.hpp>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class Transform;
}

class GSector : public engine::Behaviour {
 public:
  // Authoring: the box of every enabled renderer (particle renderers aside)
  // below the sector, inactive objects and what is below them left out.
  void CalculationBounds();
  void AddChildren(engine::Transform* childTransform);
  void ResetBounds();
  // Whether the boxes overlap (touching counts).
  bool IsIntersects(const engine::Bounds& bounds) const;
  void OnDestory();
  void OnDestroy() override { OnDestory(); }

  engine::Bounds rendererBounds;
  bool hasRenderBounds = false;
  BOOST_DESCRIBE_CLASS(GSector, (), (rendererBounds, hasRenderBounds), (), ())
};
