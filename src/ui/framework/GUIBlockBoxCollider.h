#pragma once
// The override of whether the interface's touch colliders are enabled (an
// enabled collider takes touches). The tutorial guide disables every collider
// at 100, then enables those of its targets at 100, registered later.

#include "engine/widgets/WidgetCollider.h"
#include "ui/framework/GStateChanger.h"
#include "ui/framework/GStateComponent.h"

class GUIBlockBoxCollider : public GStateChanger {
 public:
  static void Apply(engine::GameObject* Setter, engine::GameObject* Target, bool bEnable, bool bIncludeChildern,
                    int32_t nOrder) {
    ApplyKind<GUIBlockBoxCollider>(Setter, Target, bEnable, bIncludeChildern, nOrder, &ApplyDefault);
  }
  static void Restore(engine::GameObject* Setter, engine::GameObject* Target) {
    RestoreKind<GUIBlockBoxCollider>(Setter, Target);
  }
  using GStateChanger::Restore;
  static void ApplyDefault(GStateComponent* component, const std::any& DefaultObject) {
    ApplySwitch<engine::WidgetCollider>(component, DefaultObject,
                                        [](engine::WidgetCollider& c, bool v) { c.SetEnabled(v); });
  }
  void Regist() override {
    GStateChanger::Regist();
    RegistSwitch<engine::WidgetCollider>(this, [](const engine::WidgetCollider& c) { return c.enabled(); });
  }

  // The value this override applies; writing stores a new one (nothing is applied).
  bool IsBlock() const;
  void SetIsBlock(bool value);
};

inline bool GUIBlockBoxCollider::IsBlock() const {
  const bool* v = std::any_cast<bool>(&Value);
  return v && *v;
}
inline void GUIBlockBoxCollider::SetIsBlock(bool value) {
  if (!Value.has_value() || IsBlock() != value) Value = value;
}
