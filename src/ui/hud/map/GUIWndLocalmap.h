#pragma once
// The local map's window (the map window's first tab). The back key closes
// it and goes on to the window below (the map window, which closes too).

#include "ui/framework/GUIWindowBase.h"

class GUIWndLocalmap : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
};
