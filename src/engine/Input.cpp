/*
 * Keeps the touches, scroll, keys and mouse of the current engine in one InputState and answers
 * queries from it. Building that state registers two jobs in the input phase: BeginFrame, early,
 * ages the touches and applies the queued finger and scroll events, and SendKeyEvents, later,
 * reports key changes. Keys and mouse buttons bypass the queue; they are stamped with the frame in
 * which their change counts, and queries compare that stamp with the current frame.
 */
#include "engine/Input.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/GUIEvents.h"

namespace engine {

namespace {
// The state of one key or mouse button. The frame stamps make the down and up answers expire by
// themselves, with no reset per frame.
struct Button {
  bool held = false;
  int64_t downFrame = -1;  // the frame a press counts in
  int64_t upFrame = -1;
};
enum class QueuedKind { Down, Move, Up, Cancel, Scroll };
struct Queued {
  QueuedKind kind;
  int fingerId = 0;
  Vector2 position;
  float delta = 0;
};
struct InputState {
  // Without a current engine there is no phase to join, so nothing is registered and the queue is
  // not applied by itself.
  InputState() {
    Engine* e = Engine::Current();
    if (!e) return;
    // First in the phase: the touches of this frame, before anything reads them.
    e->AddPhaseWork(FramePhase::Input, "input", [] { Input::BeginFrame(); }, -1000);
    // After the interface's own dispatch: the keys as immediate-mode events.
    e->AddPhaseWork(FramePhase::Input, "key events", [] { Input::SendKeyEvents(); }, 100);
  }
  std::vector<Touch> touches;
  std::vector<Queued> queue;
  Vector2 scrollPosition;
  float scrollDelta = 0;
  std::unordered_map<int, Button> keys;
  Button mouse[3];
  Vector3 mousePosition;
};
InputState& State() { return Engine::CurrentServiceState<InputState>(); }

// The pointer goes into the touches vector, so adding or erasing touches invalidates it.
Touch* FindTouch(InputState& s, int fingerId) {
  for (Touch& t : s.touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}
// A missing touch counts as lifted, so a false result also guarantees that the pointer is not
// null.
bool IsLifted(const Touch* t) { return !t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled; }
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

void Input::InjectTouchDown(int fingerId, Vector2 position) { State().queue.push_back({QueuedKind::Down, fingerId, position}); }
void Input::InjectTouchMove(int fingerId, Vector2 position) { State().queue.push_back({QueuedKind::Move, fingerId, position}); }
void Input::InjectTouchUp(int fingerId, Vector2 position) { State().queue.push_back({QueuedKind::Up, fingerId, position}); }
// The empty position is a filler; BeginFrame does not read it for a cancel.
void Input::InjectTouchCancel(int fingerId) { State().queue.push_back({QueuedKind::Cancel, fingerId, {}}); }
void Input::InjectScroll(Vector2 position, float delta) {
  State().queue.push_back({QueuedKind::Scroll, 0, position, delta});
}
Vector2 Input::scrollPosition() { return State().scrollPosition; }
float Input::scrollDelta() { return State().scrollDelta; }

void Input::BeginFrame() {
  InputState& s = State();
  const float dt = Time::unscaledDeltaTime();
  // Lifted touches have been visible for their one frame and go before the new events are applied.
  std::erase_if(s.touches, [](const Touch& t) { return IsLifted(&t); });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
    t.deltaTime = dt;
  }
  // Only the amount is reset; scrollPosition keeps the last point.
  s.scrollDelta = 0;
  std::vector<Queued> queue;
  // Works on a taken copy, so an event put back into s.queue below waits for the next frame
  // instead of being handled again in this loop.
  queue.swap(s.queue);
  for (const Queued& q : queue) {
    Touch* t = FindTouch(s, q.fingerId);
    switch (q.kind) {
      case QueuedKind::Down:
        if (!IsLifted(t)) {
          // Movement adds up over the frame: moves from x = 10 to 14 and then 20 give a delta of 4
          // + 6 = 10.
          t->deltaPosition += q.position - t->position;
          t->position = q.position;
          // A touch that began this frame stays Began even when it moves, so readers do not miss
          // the start.
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
          break;
        }
        // The finger was lifted earlier in this same queue. Its old entry makes way so that the
        // new touch is the only one with this id; `t` must not be used afterwards.
        if (t) std::erase_if(s.touches, [&](const Touch& x) { return x.fingerId == q.fingerId; });
        s.touches.push_back(Touch{q.fingerId, q.position, Vector2::zero(), dt, 1, TouchPhase::Began});
        break;
      case QueuedKind::Move:
        if (IsLifted(t)) break;
        t->deltaPosition += q.position - t->position;
        t->position = q.position;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        break;
      case QueuedKind::Up:
      case QueuedKind::Cancel:
        if (IsLifted(t)) break;
        // A touch that began this frame keeps its begin: it lifts next frame.
        if (t->phase == TouchPhase::Began) {
          // With a down and an up queued together, this frame shows Began and the next one Ended.
          s.queue.push_back(q);
          break;
        }
        if (q.kind == QueuedKind::Up) {
          t->deltaPosition += q.position - t->position;
          t->position = q.position;
        }
        t->phase = q.kind == QueuedKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
      case QueuedKind::Scroll:
        s.scrollPosition = q.position;
        // Several scrolls in one frame are summed, while the position is that of the last one.
        s.scrollDelta += q.delta;
        break;
    }
  }
}

}  // namespace engine

namespace engine {

namespace {
// A change made during frame 10 is stamped 11, so code running at any point of frame 11 sees it.
// Setting the state a button already has does nothing, so repeated presses do not count as new
// ones.
void Change(Button& b, bool down) {
  if (b.held == down) return;
  b.held = down;
  (down ? b.downFrame : b.upFrame) = Time::frameCount() + 1;
}
// The second test covers a press and release before the next frame: `held` is already false, but
// the stamp still makes the button count as held for that frame.
bool Held(const Button& b) { return b.held || b.downFrame == Time::frameCount(); }
bool Down(const Button& b) { return b.downFrame == Time::frameCount(); }
bool Up(const Button& b) { return b.upFrame == Time::frameCount(); }
// Looks up without inserting, so asking about a key that was never set adds no entry; null then
// reads as not pressed.
const Button* Key(KeyCode key) {
  auto& keys = State().keys;
  auto it = keys.find(static_cast<int>(key));
  return it == keys.end() ? nullptr : &it->second;
}
const Button* Mouse(int button) { return button >= 0 && button < 3 ? &State().mouse[button] : nullptr; }
std::vector<KeyCode> KeysWhere(bool (*test)(const Button&)) {
  std::vector<KeyCode> out;
  for (const auto& [code, b] : State().keys)
    if (test(b)) out.push_back(static_cast<KeyCode>(code));
  // The map has no defined order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

bool Input::GetKey(KeyCode key) { return Key(key) && Held(*Key(key)); }
bool Input::GetKeyDown(KeyCode key) { return Key(key) && Down(*Key(key)); }
bool Input::GetKeyUp(KeyCode key) { return Key(key) && Up(*Key(key)); }
void Input::SetKey(KeyCode key, bool down) { Change(State().keys[static_cast<int>(key)], down); }
std::vector<KeyCode> Input::keysDown() { return KeysWhere(&Down); }
std::vector<KeyCode> Input::keysUp() { return KeysWhere(&Up); }

// Presses go first, so a key tapped between two frames is reported down before up. Both lists are
// copies, so a listener that calls SetKey does not disturb the loops.
void Input::SendKeyEvents() {
  for (KeyCode k : keysDown()) GUIEvents::SendKeyDown(k);
  for (KeyCode k : keysUp()) GUIEvents::SendKeyUp(k);
}

bool Input::GetMouseButton(int button) { return Mouse(button) && Held(*Mouse(button)); }
bool Input::GetMouseButtonDown(int button) { return Mouse(button) && Down(*Mouse(button)); }
bool Input::GetMouseButtonUp(int button) { return Mouse(button) && Up(*Mouse(button)); }
// Buttons outside 0 to 2 are ignored here and read as not pressed in the queries.
void Input::SetMouseButton(int button, bool down) {
  if (button >= 0 && button < 3) Change(State().mouse[button], down);
}
Vector3 Input::mousePosition() { return State().mousePosition; }
void Input::SetMousePosition(const Vector2& pixels) { State().mousePosition = Vector3(pixels.x, pixels.y, 0); }

}  // namespace engine
