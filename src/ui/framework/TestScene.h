#pragma once
// Developer window part: keys pressed while it is active try out the message box,
// the touch block and two content windows.
//   0  three message boxes in a row (one OK-only, two OK-Cancel): the last stays
//   1  blocks touch input        2  unblocks it
//   8  closes the challenge window when it is loaded and visible, else shows it
//   9  the same for the adventure window
// These five keys are used up; other keys pass on.
//
// The touch block is the window manager's; the two content windows are reached
// through its registry of window classes by name (the framework knows no
// feature): without a manager, their keys are still used up and nothing else
// happens.

#include <string_view>

#include "engine/GUIEvents.h"
#include "ui/framework/GUIWndBase.h"

class TestScene : public GUIWndBase, public engine::GUIEventListener {
 public:
  void OnGUI(engine::Event& e) override;

 private:
  static void ToggleWindow(std::string_view window);
  static void BlockTouchEvent(bool block);
};
