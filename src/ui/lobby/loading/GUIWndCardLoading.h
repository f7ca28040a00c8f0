#pragma once
// The loading window of the card page (template "Loading_Card").

#include "ui/lobby/loading/GUILoadingWindow.h"

class GUIWndCardLoading : public GUILoadingWindow {
 public:
  static constexpr const char* kTemplateName = "Loading_Card";
  void onCreate() override;
};
