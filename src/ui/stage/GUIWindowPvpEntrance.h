#pragma once
// The duel entrance's shell: it keeps the back key, so the entrance's
// count-down always runs out.

#include "ui/framework/GUIWindowBase.h"

struct NDPvpUserInfo;

class GUIWindowPvpEntrance : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_PvpEntrance";
  // The typed show: the entrance against the opponent.
  void Begin(const NDPvpUserInfo& targetData);
  void onCreate() override;
  bool onBack() override { return true; }
};
