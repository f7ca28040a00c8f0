#pragma once
// Immediate-mode interface controls, called from a listener's OnGUI(Event&)
// (GUIEvents.h) with the event being handled:
//
//   void OnGUI(engine::Event& e) override {
//     GUI::TextArea({0, 0, 300, 100}, msg);
//     if (GUI::Button({0, 100, 200, 40}, "Login")) Login();
//   }
//
// Headless: nothing is drawn. In a Repaint pass every control is recorded
// (kind, caption or text, its rectangle on the screen, whether a scroll view
// clips it away), and `LastFrame()` keeps the record of the last pass. In a
// MouseUp pass the button or toggle under the click takes it: Button returns
// true, Toggle the flipped value, and the event is used. A scroll view moves its
// content by the scroll position and clips it to its rectangle; clipped
// controls take no click. `FindControl` and `ClickControl` let the platform or a
// test press a control by its caption. Rectangles are in GUI coordinates
// (pixels, (0, 0) at the top left). The record is per engine run; main thread
// only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GUIEvents.h"
#include "engine/Math.h"

namespace engine {

struct GUIControl {
  enum class Kind { Button, Toggle, TextArea, Label };
  Kind kind = Kind::Button;
  std::string text;  // caption, or the text shown
  Rect screenRect;
  bool visible = true;  // false when a scroll view clips it away
  bool value = false;   // a toggle's state
};

class GUI {
 public:
  static bool Button(const Rect& position, const std::string& text);
  static bool Toggle(const Rect& position, bool value, const std::string& text);
  static void TextArea(const Rect& position, const std::string& text);
  static void Label(const Rect& position, const std::string& text);
  // Content in `viewRect` coordinates, shown through `position` and moved by
  // `scrollPosition`; returns the scroll position (unchanged: nothing drags here).
  static Vector2 BeginScrollView(const Rect& position, const Vector2& scrollPosition, const Rect& viewRect);
  static void EndScrollView();

  // The controls of the last Repaint pass, in drawing order.
  static const std::vector<GUIControl>& LastFrame();
  // The first visible control of the last pass with that caption.
  static std::optional<GUIControl> FindControl(std::string_view text);
  // Clicks the middle of that control; false when it is not there or nothing took the click.
  static bool ClickControl(std::string_view text);

  // For GUIEvents: the event handled now (null outside a pass).
  static void BeginPass(Event* event);
  static void EndPass();
};

}  // namespace engine
