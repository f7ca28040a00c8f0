#pragma once
// The world map tab's window (middle layer). The back key closes it and goes
// on to the window below.

#include "ui/framework/GUIWindowBase.h"

class GUIWndWorldMap : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
};
