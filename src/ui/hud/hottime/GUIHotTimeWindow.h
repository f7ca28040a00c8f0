#pragma once
// The hot-time window (template "OF_HotTime_PopUp", top layer, modal): today's
// phases (GUIHotTime). The back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIHotTimeWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "OF_HotTime_PopUp";
  void onCreate() override;
  bool onBack() override;
};
