#pragma once
// Immediate-mode interface events handed to the components that listen for
// them. A component takes them by also deriving from GUIEventListener; Send
// offers an event to every listening behaviour that is enabled on an object
// active in the loaded scenes, in hierarchy order, until one of them uses it.
//
// Events: key presses and releases; Repaint, the drawing pass in which the
// controls of engine::GUI (GUI.h) record what they show; MouseUp, a click
// released at a point of the screen (GUI coordinates: pixels, (0, 0) at the top
// left), which the control under it takes. Nothing sends Repaint by itself:
// the platform (app/) sends one after each frame it shows, and a test when it
// looks.

#include "engine/Math.h"

#include "engine/KeyCode.h"

namespace engine {

enum class EventType { KeyDown, KeyUp, Repaint, MouseUp };

struct Event {
  EventType type = EventType::KeyDown;
  engine::KeyCode keyCode = engine::KeyCode::None;
  Vector2 mousePosition = {};  // MouseUp
  bool used = false;
  void Use() { used = true; }
};

class GUIEventListener {
 public:
  virtual ~GUIEventListener() = default;
  virtual void OnGUI(Event& e) = 0;
};

class GUIEvents {
 public:
  // True when a listener used the event.
  static bool Send(Event& e);
  static bool SendKeyDown(KeyCode key) {
    Event e{EventType::KeyDown, key};
    return Send(e);
  }
  static bool SendKeyUp(KeyCode key) {
    Event e{EventType::KeyUp, key};
    return Send(e);
  }
  // A drawing pass: every listener draws, and GUI keeps what was drawn.
  static void Repaint();
  // A click at a point; true when a control took it.
  static bool Click(const Vector2& guiPosition);
};

}  // namespace engine
