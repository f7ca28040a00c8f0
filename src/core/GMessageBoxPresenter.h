#pragma once
// How the message-box service reaches the window that shows the box. The window
// itself belongs to the interface: a presenter makes it (or hands back the open
// one) and shows it on top; the service fills its box part and the window runs
// the button rules below. The client binds the interface's box window at
// start-up (GUIMsgBoxPresenter); tests bind a headless one of their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum class MessageBoxType : int32_t { None = 0, Only_OK = 1, OK_Cancel = 2, Max = 3 };

enum class GMessageBoxButton { OnlyOK, OK, Cancel };

// The box part of the window as the service fills it: its two labels, which of
// the three buttons show, and the callback bound to each.
struct GMessageBoxContent {
  MessageBoxType type = MessageBoxType::None;
  std::string title;    // the label "Notice"
  std::string message;  // the label "Text"
  std::string specialWord;
  bool onlyOkShown = false;
  bool okShown = false;
  bool cancelShown = false;
  std::function<void()> onlyOk;
  std::function<void()> ok;
  std::function<void()> cancel;
};

class GMessageBoxWindow {
 public:
  virtual ~GMessageBoxWindow() = default;
  // The box part; none when the window's template lacks it.
  virtual GMessageBoxContent* GetMessageBox() = 0;
  // After a fill: fit the frame to the texts and refresh the anchors.
  virtual void OnFilled() {}
  // Closes the window with destruction: the next box is a new window.
  virtual void CloseWindow() = 0;
  virtual bool IsOpen() const = 0;

  // A shown button: its callback is taken, the window closes, then the callback
  // runs, so a box the callback opens stays on screen. A hidden button or a
  // closed window does nothing.
  void Press(GMessageBoxButton button);
  // The back key: runs the single-OK callback of an Only_OK box or the cancel
  // callback of an OK_Cancel box (if set), and closes the window in any case.
  void BackKey();
};

class GMessageBoxPresenter {
 public:
  virtual ~GMessageBoxPresenter() = default;
  // The box window, shown on top of the top-most layer: the open one while a
  // box is open, else a new one; none when no window can be made.
  virtual GMessageBoxWindow* LoadAndShow() = 0;

  // The presenter the message-box service shows its boxes with (null unbinds
  // it); the interface binds its box window at start-up, and the seams' reset
  // unbinds it.
  static void Bind(std::shared_ptr<GMessageBoxPresenter> presenter);
  static GMessageBoxPresenter* Bound();  // none while unbound
};
