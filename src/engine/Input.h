#pragma once
// Touch input. The platform (app/) or a test puts the touches of the current frame
// in place with SetTouches; they stay until replaced or cleared, as fingers stay on
// the screen. Positions are in screen pixels, (0, 0) at the bottom left.

#include <vector>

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
};

}  // namespace engine
