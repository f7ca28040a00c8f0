#pragma once
// The frame-rate window: not modal, in the top-most layer, its content the
// "Com_FPS" template; the back key passes it by.

#include "ui/framework/GUIWindowBase.h"

class GUIFPS : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
};
