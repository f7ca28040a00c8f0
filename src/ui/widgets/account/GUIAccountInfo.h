#pragma once
// The account information window's content part.

#include "ui/framework/GUIWndBase.h"

class GUIAccountInfo : public GUIWndBase {
 public:
  // Closes the window and destroys it.
  void OnClose() { CloseWindow(true); }
};
