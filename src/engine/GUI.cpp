/*
 * Turns control calls into records or click answers, depending on the event of the pass under way.
 * BeginPass sets the event, the controls go through Handle, and EndPass publishes a Repaint's
 * record and resets the pass. A scroll view shifts and clips the controls called until its
 * EndScrollView, so the two must be paired.
 */
#include "engine/GUI.h"

#include "engine/Engine.h"

namespace engine {

namespace {

struct Clip {
  Rect screen;     // the view's rectangle on the screen
  Vector2 offset;  // content point (0, 0) on the screen
};

struct GUIState {
  Event* event = nullptr;
  std::vector<Clip> clips;
  std::vector<GUIControl> drawing;  // the pass under way
  std::vector<GUIControl> lastFrame;
};

GUIState& State() { return Engine::CurrentServiceState<GUIState>(); }

// The control's rectangle on the screen, and whether the scroll views show it.
Rect ToScreen(const Rect& r, bool& visible) {
  const GUIState& s = State();
  Rect out = r;
  visible = true;
  if (!s.clips.empty()) {
    const Clip& c = s.clips.back();
    out.x += c.offset.x;
    out.y += c.offset.y;
    visible = c.screen.Overlaps(out);
  }
  return out;
}

// Records the control in a Repaint pass; true when a MouseUp pass's click is on it.
bool Handle(GUIControl::Kind kind, const Rect& position, const std::string& text, bool value) {
  GUIState& s = State();
  // Outside a pass controls do nothing: Button returns false and Toggle the value it was given.
  if (!s.event) return false;
  bool visible = true;
  Rect screen = ToScreen(position, visible);
  if (s.event->type == EventType::Repaint) {
    s.drawing.push_back({kind, text, screen, visible, value});
    return false;
  }
  if (s.event->type != EventType::MouseUp || s.event->used || !visible) return false;
  if (kind != GUIControl::Kind::Button && kind != GUIControl::Kind::Toggle) return false;
  if (!screen.Contains(s.event->mousePosition)) return false;
  // A control counts as visible when any part of it overlaps the view, so the click point is
  // tested against the view too; otherwise the hidden half of a button would take clicks.
  if (!s.clips.empty() && !s.clips.back().screen.Contains(s.event->mousePosition)) return false;
  s.event->Use();
  return true;
}

}  // namespace

bool GUI::Button(const Rect& position, const std::string& text) {
  return Handle(GUIControl::Kind::Button, position, text, false);
}

bool GUI::Toggle(const Rect& position, bool value, const std::string& text) {
  // The flip is only returned, not kept here: the caller must store it and pass it in next time.
  return Handle(GUIControl::Kind::Toggle, position, text, value) ? !value : value;
}

void GUI::TextArea(const Rect& position, const std::string& text) {
  Handle(GUIControl::Kind::TextArea, position, text, false);
}

void GUI::Label(const Rect& position, const std::string& text) {
  Handle(GUIControl::Kind::Label, position, text, false);
}

Vector2 GUI::BeginScrollView(const Rect& position, const Vector2& scrollPosition, const Rect& viewRect) {
  GUIState& s = State();
  bool visible = true;
  Rect screen = ToScreen(position, visible);
  // For an unnested view at (10, 20) with a viewRect origin of (0, 0) and a scroll of (0, 50), the
  // offset is (10, -30), so content at y 60 lands at screen y 30.
  s.clips.push_back({screen, {screen.x - viewRect.x - scrollPosition.x, screen.y - viewRect.y - scrollPosition.y}});
  return scrollPosition;
}

void GUI::EndScrollView() {
  GUIState& s = State();
  if (!s.clips.empty()) s.clips.pop_back();
}

const std::vector<GUIControl>& GUI::LastFrame() { return State().lastFrame; }

std::optional<GUIControl> GUI::FindControl(std::string_view text) {
  for (const GUIControl& c : State().lastFrame)
    if (c.visible && c.text == text) return c;
  return std::nullopt;
}

bool GUI::ClickControl(std::string_view text) {
  std::optional<GUIControl> c = FindControl(text);
  return c && GUIEvents::Click(c->screenRect.center());
}

void GUI::BeginPass(Event* event) {
  GUIState& s = State();
  s.event = event;
  s.clips.clear();
  if (event && event->type == EventType::Repaint) s.drawing.clear();
}

void GUI::EndPass() {
  GUIState& s = State();
  // A click pass leaves the last record alone, so controls can still be found after it without
  // another Repaint.
  if (s.event && s.event->type == EventType::Repaint) s.lastFrame = std::move(s.drawing);
  s.drawing.clear();
  s.clips.clear();
  s.event = nullptr;
}

}  // namespace engine
