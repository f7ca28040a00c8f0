#pragma once
// The override kind that switches a component of one type on or off. Its
// concrete forms are GComponentEnableChangerTemplet<T>, whose registration sets
// the apply function to ApplyDefault<T>.

#include <any>

#include "engine/GameObject.h"
#include "core/GStateChanger.h"
#include "core/GStateComponent.h"

class GComponentEnableChanger : public GStateChanger {
 public:
  // Sets the enabled flag of the T component on the object of `component` to the
  // flag in `DefaultObject`; nothing without a component, a T or a flag.
  template <class T>
  static void ApplyDefault(GStateComponent* component, const std::any& DefaultObject) {
    ApplySwitch<T>(component, DefaultObject, [](T& c, bool v) { c.SetEnabled(v); });
  }

  // An override of kind TChanger (a GComponentEnableChangerTemplet) on `Target`;
  // its registration sets the apply function.
  template <class TChanger>
  static void Apply(engine::GameObject* Setter, engine::GameObject* Target, bool bEnable, bool bIncludeChildern,
                    int32_t nOrder) {
    ApplyKind<TChanger>(Setter, Target, bEnable, bIncludeChildern, nOrder, nullptr);
  }
  template <class TChanger>
  static void Restore(engine::GameObject* Setter, engine::GameObject* Target) {
    RestoreKind<TChanger>(Setter, Target);
  }
  using GStateChanger::Restore;

 protected:
  GComponentEnableChanger() = default;
};
