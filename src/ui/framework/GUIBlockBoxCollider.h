#pragma once
// The override of whether the interface's touch colliders are enabled (an
// enabled collider takes touches). The tutorial guide disables every collider
// at 100, then enables those of its targets at 100, registered later.

#include "engine/widgets/WidgetCollider.h"
#include "core/GSwitchChanger.h"

class GUIBlockBoxCollider : public GSwitchChanger<GUIBlockBoxCollider, engine::WidgetCollider> {
 public:
  static bool Read(const engine::WidgetCollider& c) { return c.enabled(); }
  static void Write(engine::WidgetCollider& c, bool v) { c.SetEnabled(v); }

  // The value this override applies; writing stores a new one (nothing is applied).
  bool IsBlock() const {
    const bool* v = std::any_cast<bool>(&Value);
    return v && *v;
  }
  void SetIsBlock(bool value) {
    if (!Value.has_value() || IsBlock() != value) Value = value;
  }
};
