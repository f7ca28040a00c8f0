#pragma once
// The window shell of the effect part: in the top layer, covering the windows
// below, not modal; the back key passes it by.

#include <functional>

#include "ui/framework/GUIWindowBase.h"

class GUIWindowGUIEffect : public GUIWindow {
 public:
  // The typed shows: the part's common flash, or its random box effect, with
  // `onComplete` run where the effect completes.
  void Begin(std::function<void()> onComplete);
  void BeginRandomBox(std::function<void()> onComplete);
  void onCreate() override;
  bool onBack() override;
};
