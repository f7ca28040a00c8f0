#include "engine/Input.h"

#include <unordered_map>

#include "engine/Engine.h"

namespace engine {

namespace {
struct Button {
  bool held = false;
  int64_t downFrame = -1;  // the frame a press counts in
  int64_t upFrame = -1;
};
struct InputState {
  std::vector<Touch> touches;
  std::unordered_map<int, Button> keys;
  Button mouse[3];
  Vector3 mousePosition;
};
InputState& State() { return Engine::CurrentServiceState<InputState>(); }
}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& t = State().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return State().touches; }
void Input::SetTouches(std::vector<Touch> touches) { State().touches = std::move(touches); }
void Input::ClearTouches() { State().touches.clear(); }

}  // namespace engine

namespace engine {

namespace {
void Change(Button& b, bool down) {
  if (b.held == down) return;
  b.held = down;
  (down ? b.downFrame : b.upFrame) = Time::frameCount() + 1;
}
bool Held(const Button& b) { return b.held || b.downFrame == Time::frameCount(); }
bool Down(const Button& b) { return b.downFrame == Time::frameCount(); }
bool Up(const Button& b) { return b.upFrame == Time::frameCount(); }
const Button* Key(KeyCode key) {
  auto& keys = State().keys;
  auto it = keys.find(static_cast<int>(key));
  return it == keys.end() ? nullptr : &it->second;
}
const Button* Mouse(int button) { return button >= 0 && button < 3 ? &State().mouse[button] : nullptr; }
}  // namespace

bool Input::GetKey(KeyCode key) { return Key(key) && Held(*Key(key)); }
bool Input::GetKeyDown(KeyCode key) { return Key(key) && Down(*Key(key)); }
bool Input::GetKeyUp(KeyCode key) { return Key(key) && Up(*Key(key)); }
void Input::SetKey(KeyCode key, bool down) { Change(State().keys[static_cast<int>(key)], down); }

bool Input::GetMouseButton(int button) { return Mouse(button) && Held(*Mouse(button)); }
bool Input::GetMouseButtonDown(int button) { return Mouse(button) && Down(*Mouse(button)); }
bool Input::GetMouseButtonUp(int button) { return Mouse(button) && Up(*Mouse(button)); }
void Input::SetMouseButton(int button, bool down) {
  if (button >= 0 && button < 3) Change(State().mouse[button], down);
}
Vector3 Input::mousePosition() { return State().mousePosition; }
void Input::SetMousePosition(const Vector2& pixels) { State().mousePosition = Vector3(pixels.x, pixels.y, 0); }

}  // namespace engine
