#pragma once
// The short system message: a passing text in the system message window
// (GUIWindowSystemMessageBox) for a few seconds. Without a window manager the
// message is only kept as the last one asked for.

#include <string>

#include "core/GSingletoneByClass.h"

class GSystemMessageBox : public GSingletoneByClass<GSystemMessageBox> {
 public:
  static constexpr const char* kWindowName = "GUIWindowSystemMessageBox";
  // Shows the window with the text for `showTime` seconds.
  void Show(const std::string& msg, float showTime = 2.0f);
  // Closes the window without destroying it.
  void End();
  const std::string& GetLastMessage() const { return m_LastMessage; }

 private:
  friend class GSingletoneByClass<GSystemMessageBox>;
  GSystemMessageBox() = default;
  std::string m_LastMessage;
};
