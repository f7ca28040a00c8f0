#pragma once
// The window shell of the effect part: in the top layer, covering the windows
// below, not modal; the back key passes it by.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowGUIEffect : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
};
