#pragma once
// Keeps the drawing depths of an interface sub-tree relative to its parent:
// when the object is moved under another parent, the depth of the nearest
// widget (and panel) above the new parent is added to every widget (and panel)
// of the sub-tree, after taking back what the last parent added. The parent is
// checked once a frame before the panels draw; the parent the object wakes
// under counts as seen.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

class GRelativeDepthCalculator : public engine::Behaviour {
 public:
  int mBeforePanelDepth = 0;
  int mBeforeBaseDepth = 0;
  engine::Ref<engine::Transform> mPrevParent;

  void CalcDepth();

  void Awake() override;
  void LateUpdate() override;
};
