#pragma once
// The override of the toolkit widgets' grayscale switch. The tutorial guide
// greys the interface at 50 and keeps its targets in colour at 25; cards grey
// at 100, party frames at 50; the 3D texture un-greys itself at 0.

#include "engine/widgets/Widget.h"
#include "ui/framework/GStateChanger.h"
#include "ui/framework/GStateComponent.h"

class GUIWidgetGrayScale : public GStateChanger {
 public:
  static void Apply(engine::GameObject* Setter, engine::GameObject* Target, bool bEnable, bool bIncludeChildern,
                    int32_t nOrder) {
    ApplyKind<GUIWidgetGrayScale>(Setter, Target, bEnable, bIncludeChildern, nOrder, &ApplyDefault);
  }
  static void Restore(engine::GameObject* Setter, engine::GameObject* Target) {
    RestoreKind<GUIWidgetGrayScale>(Setter, Target);
  }
  using GStateChanger::Restore;
  // Writes the flag to the widget on the object of `component`.
  static void ApplyDefault(GStateComponent* component, const std::any& DefaultObject) {
    ApplySwitch<engine::Widget>(component, DefaultObject, [](engine::Widget& w, bool v) { w.SetGrayscale(v); });
  }
  void Regist() override {
    GStateChanger::Regist();
    RegistSwitch<engine::Widget>(this, [](const engine::Widget& w) { return w.grayscale(); });
  }
};

// The override of the toolkit widgets' bright switch (the new-mark badge at 100).
class GUIWidgetBright : public GStateChanger {
 public:
  static void Apply(engine::GameObject* Setter, engine::GameObject* Target, bool bEnable, bool bIncludeChildern,
                    int32_t nOrder) {
    ApplyKind<GUIWidgetBright>(Setter, Target, bEnable, bIncludeChildern, nOrder, &ApplyDefault);
  }
  static void Restore(engine::GameObject* Setter, engine::GameObject* Target) {
    RestoreKind<GUIWidgetBright>(Setter, Target);
  }
  using GStateChanger::Restore;
  static void ApplyDefault(GStateComponent* component, const std::any& DefaultObject) {
    ApplySwitch<engine::Widget>(component, DefaultObject, [](engine::Widget& w, bool v) { w.SetBright(v); });
  }
  void Regist() override {
    GStateChanger::Regist();
    RegistSwitch<engine::Widget>(this, [](const engine::Widget& w) { return w.bright(); });
  }
};
