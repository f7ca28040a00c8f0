#pragma once
// Developer window part: keys pressed while it is active try out the message box,
// the touch block and two content windows.
//   0  three message boxes in a row (one OK-only, two OK-Cancel): the last stays
//   1  blocks touch input        2  unblocks it
//   8  closes the challenge window when it is loaded and visible, else shows it
//   9  the same for the adventure window
// These five keys are used up; other keys pass on.
//
// The message box and the window manager are reached through Services, bound at
// start-up; unbound, the keys are still used up and nothing else happens.

#include <functional>
#include <string>
#include <string_view>

#include "engine/GUIEvents.h"
#include "ui/framework/GUIWndBase.h"

class TestScene : public GUIWndBase, public engine::GUIEventListener {
 public:
  struct Services {
    // messageBoxType: 1 OK only, 2 OK-Cancel; no callbacks.
    std::function<void(int messageBoxType, const std::string& subject, const std::string& value)> showMessageBox;
    std::function<void(bool bEnable)> blockTouchEvent;
    // By window class name.
    std::function<bool(std::string_view window)> isWindowVisible;
    std::function<void(std::string_view window)> showWindow;
    std::function<void(std::string_view window)> closeWindow;
  };
  static Services& GetServices();

  void OnGUI(engine::Event& e) override;

 private:
  static void ToggleWindow(std::string_view window);
};
