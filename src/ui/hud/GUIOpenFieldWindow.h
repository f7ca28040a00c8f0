#pragma once
// The open field's own window: the bottom-layer window shown when the field's
// head-up display is shown, built from the template "OpenField_Main". It
// covers nothing, so showing it gives the game camera back to the field from
// the lobby's covering windows. Its body (GUIOpenFieldWnd) is the field's HUD
// part for GHUDMgr; it has no commands or frames of its own yet.

#include "ui/framework/GUIWindowBase.h"
#include "ui/hud/GUIHUD_Base.h"

class GUIOpenFieldWindow : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "OpenField_Main";
  void onCreate() override;
};

class GUIOpenFieldWnd : public GUIHUD_Base {};
