#pragma once
// The override kind that switches a component of one type on or off. Its
// concrete forms are GComponentEnableChangerTemplet<T>, whose registration sets
// the apply function to ApplyDefault<T>.

#include <any>

#include "engine/GameObject.h"
#include "ui/framework/GStateChanger.h"
#include "ui/framework/GStateComponent.h"

class GComponentEnableChanger : public GStateChanger {
 public:
  // Sets the enabled flag of the T component on the object of `component` to the
  // flag in `DefaultObject`; nothing without a component, a T or a flag.
  template <class T>
  static void ApplyDefault(GStateComponent* component, const std::any& DefaultObject) {
    if (engine::IsNullOrDestroying(component)) return;
    T* target = component->gameObject()->GetComponent<T>();
    const bool* flag = std::any_cast<bool>(&DefaultObject);
    if (!target || !flag) return;
    target->SetEnabled(*flag);
  }

 protected:
  GComponentEnableChanger() = default;
};
