#pragma once
// Services of a handheld device: the native busy indicator (a spinner drawn by
// the platform over the application). Headless here: the state is kept on the
// running engine for inspection, and nothing is drawn.

namespace engine {

class Handheld {
 public:
  static void StartActivityIndicator();
  static void StopActivityIndicator();
  static bool IsActivityIndicatorRunning();
};

}  // namespace engine
