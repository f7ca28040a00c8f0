#pragma once
// The raid phase title's window: modal, top layer; shown by the stage's phase
// step with [raid id, phase] while the step runs.

#include "ui/framework/GUIWindowBase.h"

class GUIRaidPhaseWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Raid_Phase";
  void onCreate() override;
};
