#pragma once
// The minimap as a window of its own (bottom layer); nothing opens it: the
// HUD layouts host the minimap part themselves.

#include "ui/framework/GUIWindowBase.h"

class GUIWndMinimap : public GUIWindow {
 public:
  void onCreate() override;
};
