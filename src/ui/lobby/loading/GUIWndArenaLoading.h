#pragma once
// The loading window of the arena duel page (template "Loading_Arena").

#include "ui/lobby/loading/GUILoadingWindow.h"

class GUIWndArenaLoading : public GUILoadingWindow {
 public:
  static constexpr const char* kTemplateName = "Loading_Arena";
  void onCreate() override;
};
