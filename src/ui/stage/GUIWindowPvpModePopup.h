#pragma once
// The incoming duel request popup's shell, opened with the NDPvp request; the
// back key closes it.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowPvpModePopup : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_PvpPopup";
  void onCreate() override;
  bool onBack() override;
};
