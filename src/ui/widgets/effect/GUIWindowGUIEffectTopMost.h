#pragma once
// The front effect shell of the top-most layer.

#include "ui/widgets/effect/GUIWindowGUIEffectTop.h"

class GUIWindowGUIEffectTopMost : public GUIWindowGUIEffectFrontBase {
 public:
  void onCreate() override { CreateIn(eZLayer::eTopMost); }
};
