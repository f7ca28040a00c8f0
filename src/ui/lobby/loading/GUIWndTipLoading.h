#pragma once
// The loading window of the tip page (template "Loading_Tip").

#include "ui/lobby/loading/GUILoadingWindow.h"

class GUIWndTipLoading : public GUILoadingWindow {
 public:
  static constexpr const char* kTemplateName = "Loading_Tip";
  void onCreate() override;
};
