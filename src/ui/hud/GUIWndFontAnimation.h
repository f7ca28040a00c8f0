#pragma once
// The floating combat texts' window: drawn in 3D with the world, it hands out
// recycled text objects by kind and side ("FontAni_{kind}_Enemy" over a unit
// the own avatar fights, "FontAni_{kind}_Ourforce" over any other) under one
// parent; each text then follows its socket by itself. Resist, avoid,
// critical and the two prepare texts show their fixed word whatever value is
// passed.

#include <string>

#include "presentation/effects/Type_FontAnimation.h"
#include "ui/framework/GUIWindowBase.h"

class GObject;

class GUIWndFontAnimation : public GUIWindow {
 public:
  static constexpr const char* kParts = "FontAni_FontAnimation";

  engine::Ref<engine::Transform> m_FontAnimation;

  void onCreate() override;
  void onInitialize() override;
  bool onBack() override { return false; }

  // The template name of a kind on a side and the text it shows for `value`.
  static std::string TemplateOf(Type_FontAnimation type, bool isEnemy);
  static std::string TextOf(Type_FontAnimation type, const std::string& value);

  engine::GameObject* Show(Type_FontAnimation type, GObject* TargetUnit, engine::GameObject* Target,
                           const std::string& value);
  using GUIWindow::Show;
  engine::GameObject* CreateDamageFont(Type_FontAnimation type, GObject* TargetUnit, engine::GameObject* TargetSocket,
                                       const std::string& name, const std::string& value);
};
