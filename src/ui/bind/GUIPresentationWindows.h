#pragma once
// What the presentation asks of the interface (presentation/GPresentationWindows.h),
// as the window manager answers it. Without a window manager (before it is
// made, after it is gone) the calls do nothing and the questions answer none.
// A floating-text window's handle is the window this binding handed out.
// Bound at start-up by RegisterWidgetHooks.

#include "presentation/GPresentationWindows.h"

class GUIPresentationWindows : public GPresentationWindows {
 public:
  engine::Vector3 InterfacePointOfScreen(const engine::Vector3& screen) override;
  engine::Component* LoadFloatingTexts() override;
  engine::Component* ShowFloatingTexts() override;
  engine::GameObject* ShowFloatingText(engine::Component& window, const FloatingTextArgs& text) override;
  void CloseFloatingText(engine::GameObject& text) override;
  void ShowFieldTester() override;
};
