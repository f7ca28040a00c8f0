#pragma once
// The raid menu's window: modal without a black panel, covering the windows
// below, middle layer, in the top bar while shown; the back key closes it.
// GEntryRaidMgr opens it once the raid information has arrived.

#include "ui/framework/GUIWindowBase.h"

class GUIRaidMenuWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Raid_Information";
  void onCreate() override;
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
};
