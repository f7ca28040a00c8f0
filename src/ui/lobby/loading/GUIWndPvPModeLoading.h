#pragma once
// The loading window of the duel page (template "Loading_PvPMode").

#include "ui/lobby/loading/GUILoadingWindow.h"

class GUIWndPvPModeLoading : public GUILoadingWindow {
 public:
  static constexpr const char* kTemplateName = "Loading_PvPMode";
  void onCreate() override;
};
