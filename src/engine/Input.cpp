#include "engine/Input.h"

#include "engine/Engine.h"

namespace engine {

namespace {
struct InputState {
  std::vector<Touch> touches;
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
