#pragma once
// The dialogue an environment NPC opens when the avatar reaches it: one line
// of the event script whose id is the show's parameter, with the close and
// done buttons. A script id without a row shows no new line.

#include <cstdint>

#include "ui/hud/GUIDialogBaseWindow.h"

class GUIHUD_OpenDialogWindow : public GUIDialogBaseWindow {
 public:
  // The window on the line of `script`; nothing without a window manager.
  static void ShowScript(int32_t script);
  void InitShowBtns() override;
  bool UpdateData(const ObjectArray& Param) override;
};
