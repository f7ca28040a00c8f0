#pragma once
// The card window: a window on the middle layer whose template "BF_GUI3DCard"
// carries the host part (GUI3DCard); the back key always passes on to the
// windows below.

#include "ui/framework/GUIWindowBase.h"

class GUI3DCardWindow : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
};
