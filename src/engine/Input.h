#pragma once
// Touch, keyboard and mouse input. The platform (app/) or a test puts the
// touches of the current frame in place with SetTouches; they stay until
// replaced or cleared, as fingers stay on the screen. Positions are in screen
// pixels, (0, 0) at the bottom left.
//
// Keys and mouse buttons are pressed and released with SetKey/SetMouseButton.
// A change counts from the next frame the engine steps: GetKeyDown (or
// GetKeyUp) is true for the whole of that frame, GetKey from then on while the
// key is held (a press and release before one frame still counts as a press in
// it).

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

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static void SetKey(KeyCode key, bool down);
  // Mouse buttons 0 (left), 1 (right), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static void SetMouseButton(int button, bool down);
  static Vector3 mousePosition();
  static void SetMousePosition(const Vector2& pixels);
};

}  // namespace engine
