#pragma once
// The common form of the override kinds that switch one boolean of components
// C (Self::Read and Self::Write name it): the kind's static Apply, Restore and
// ApplyDefault, and a Regist that covers every C of the target's tree.

#include "core/GStateChanger.h"
#include "core/GStateComponent.h"

template <class Self, class C>
class GSwitchChanger : public GStateChanger {
 public:
  static void Apply(engine::GameObject* Setter, engine::GameObject* Target, bool bEnable, bool bIncludeChildern,
                    int32_t nOrder) {
    ApplyKind<Self>(Setter, Target, bEnable, bIncludeChildern, nOrder, &ApplyDefault);
  }
  static void Restore(engine::GameObject* Setter, engine::GameObject* Target) { RestoreKind<Self>(Setter, Target); }
  using GStateChanger::Restore;
  // Writes the flag to the C on the object of `component`.
  static void ApplyDefault(GStateComponent* component, const std::any& DefaultObject) {
    ApplySwitch<C>(component, DefaultObject, [](C& c, bool v) { Self::Write(c, v); });
  }
  void Regist() override {
    GStateChanger::Regist();
    RegistSwitch<C>(this, [](const C& c) { return Self::Read(c); });
  }
};
