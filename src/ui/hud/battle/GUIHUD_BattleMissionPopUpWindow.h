#pragma once
// The mission popup of defence and guard stages: a modal middle-layer window
// shown with the current field's id.

#include <cstdint>

#include "ui/framework/GUIWindowBase.h"

class GUIHUD_BattleMissionPopUpWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "BF_MissionInfo";
  void onCreate() override;
  // Shows the mission of the field's row.
  void Begin(int32_t fieldId);
};
