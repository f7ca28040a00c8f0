#pragma once
// The death window (its part is GUIDeath): top-layer and modal, opened when
// the own avatar dies where revival is allowed. The back key gives up.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowDeath : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "BF_Death";
  void onCreate() override;
  bool onBack() override;
};
