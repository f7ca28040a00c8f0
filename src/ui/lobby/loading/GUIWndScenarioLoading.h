#pragma once
// The loading window of the scenario page (template "Loading_Scenario").

#include "ui/lobby/loading/GUILoadingWindow.h"

class GUIWndScenarioLoading : public GUILoadingWindow {
 public:
  static constexpr const char* kTemplateName = "Loading_Scenario";
  void onCreate() override;
};
