#pragma once
// The loading window of the card-awakening page (template "Loading_CardAwaken").

#include "ui/lobby/loading/GUILoadingWindow.h"

class GUIWndCardLoadingAwaken : public GUILoadingWindow {
 public:
  static constexpr const char* kTemplateName = "Loading_CardAwaken";
  void onCreate() override;
};
