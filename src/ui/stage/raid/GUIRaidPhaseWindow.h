#pragma once
// The raid phase title's window: modal, top layer; shown by the stage's phase
// step on the raid and its phase while the step runs.

#include <cstdint>

#include "ui/framework/GUIWindowBase.h"

class GUIRaidPhaseWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Raid_Phase";

  // Opens the window on the raid's row and the phase (1 to 3).
  static GUIRaidPhaseWindow* ShowPhase(int32_t raidId, int32_t phase);
  void Begin(int32_t raidId, int32_t phase);

  void onCreate() override;
};
