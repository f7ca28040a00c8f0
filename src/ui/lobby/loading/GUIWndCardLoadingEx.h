#pragma once
// The loading window of the card-school page (template "Loading_CardEx").

#include "ui/lobby/loading/GUILoadingWindow.h"

class GUIWndCardLoadingEx : public GUILoadingWindow {
 public:
  static constexpr const char* kTemplateName = "Loading_CardEx";
  void onCreate() override;
};
