#pragma once
// Touch, keyboard and mouse input. Positions are in screen pixels, (0, 0) at the
// bottom left.
//
// Touches come in two ways:
// - SetTouches puts the touches of the current frame in place directly.
// - The Inject calls (tests, the command line, the platform) queue what a finger
//   does.
// The engine's input phase, at the start of every frame, ages the touches (one
// that began or moved becomes stationary, one that ended or was cancelled goes
// away; fingers stay on the screen until lifted) and then applies the queue.
//
// Keys and mouse buttons are pressed and released with SetKey/SetMouseButton.
// A change counts from the next frame the engine steps: GetKeyDown (or
// GetKeyUp) is true for the whole of that frame, GetKey from then on while the
// key is held (a press and release before one frame still counts as a press in
// it). In the input phase each key press and release of the frame is also sent
// to the immediate-mode listeners (GUIEvents.h).
//
// The interface camera (widgets/InterfaceCamera.h) reads the frame's touches and
// keys in the same phase and hands them to the widgets.

#include <vector>

#include "engine/KeyCode.h"
#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static int touchCount();
  // The touch at `index` (0 to touchCount() - 1); a default touch for any other index.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  static void SetTouches(std::vector<Touch> touches);
  static void ClearTouches();

  // Queued for the next frame's input phase. A finger that touches down while
  // it is already down moves there instead; moving or lifting a finger that is
  // not down does nothing; a finger that touches down and up before a frame
  // lifts in the frame after the one it touched down in.
  static void InjectTouchDown(int fingerId, Vector2 position);
  static void InjectTouchMove(int fingerId, Vector2 position);
  static void InjectTouchUp(int fingerId, Vector2 position);
  static void InjectTouchCancel(int fingerId);
  // A scroll of the wheel (or a two-finger scroll) over a screen point.
  static void InjectScroll(Vector2 position, float delta);
  // The scroll of this frame: its point and amount (0 when none).
  static Vector2 scrollPosition();
  static float scrollDelta();

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static void SetKey(KeyCode key, bool down);
  // The keys that went down / up this frame, in key order.
  static std::vector<KeyCode> keysDown();
  static std::vector<KeyCode> keysUp();
  // Mouse buttons 0 (left), 1 (right), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static void SetMouseButton(int button, bool down);
  static Vector3 mousePosition();
  static void SetMousePosition(const Vector2& pixels);

  // The input phase: ages last frame's touches and applies the queue; later in
  // the phase the keys of the frame go to the immediate-mode listeners.
  static void BeginFrame();
  static void SendKeyEvents();
};

}  // namespace engine
