#pragma once
// The incoming duel request popup's shell, shown with the NDPvp request
// (ShowProposal); the back key closes it.

#include "ui/framework/GUIWindowBase.h"

struct NDPvp;

class GUIWindowPvpModePopup : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_PvpPopup";
  void onCreate() override;
  bool onBack() override;

  // Shows the popup of a duel proposed to this player.
  static GUIWindowPvpModePopup* ShowProposal(const NDPvp& proposal);
};
