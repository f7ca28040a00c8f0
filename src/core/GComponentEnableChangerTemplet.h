#pragma once
// The component-enable override for components of type T (T a behaviour): on
// registration it takes over the state-component registration of every T in its
// target's tree (inactive ones included) or of the target's own T, capturing each
// component's current enabled flag as that object's default.

#include <type_traits>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "core/GComponentEnableChanger.h"
#include "core/GStateComponent.h"

template <class T>
class GComponentEnableChangerTemplet : public GComponentEnableChanger {
  static_assert(std::is_base_of_v<engine::Behaviour, T>, "the component type must be one that can be enabled");

 public:
  void Regist() override {
    GStateChanger::Regist();
    ApplyFunc = &GComponentEnableChanger::ApplyDefault<T>;
    RegistSwitch<T>(this, [](const T& comp) { return comp.enabled(); });
  }
};

// The component-enable kind of cameras: the game camera manager switches its
// cameras off and back on through it.
class GCameraEnableChanger : public GComponentEnableChangerTemplet<engine::Camera> {};
