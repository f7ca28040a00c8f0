#pragma once
// The season start notice: modal, top-most; the back key asks its content to
// close (ignored while it fades in).

#include "ui/framework/GUIWindowBase.h"

class GUIWindowArenaSeasonStart : public GUIWindow {
 public:
  static constexpr const char* kTemplate = "Mode_Arena_SeasonStart";
  void onCreate() override;
  bool onBack() override;
};
