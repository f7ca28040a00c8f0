#pragma once
// The duel entrance's shell: it keeps the back key, so the entrance's
// count-down always runs out.

#include "ui/framework/GUIWindowBase.h"

class GUIWindowPvpEntrance : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_PvpEntrance";
  void onCreate() override;
  bool onBack() override { return true; }
};
