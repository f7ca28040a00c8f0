#pragma once
// The hot-time buff-pool window (template "OF_HotTime_BuffPopUp", top layer,
// modal): the blessings hot times can give (GUIHotTime_BlessFrm). The back
// key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIHotTimeInfoWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "OF_HotTime_BuffPopUp";
  void onCreate() override;
  bool onBack() override;
};
