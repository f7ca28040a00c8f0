#pragma once
// Clears the trails of a pooled effect when it is shown again: for one frame
// every trail's time is 0, so no streak is drawn from the effect's last place
// to its new one; then each trail gets its own time back.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class TrailRenderer;
}

class GTrailRendererHelper : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::TrailRenderer>> m_Trails;
  std::vector<float> m_Time;  // the trails' own times, in the order of m_Trails

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine ResetTrails();
};
