#pragma once
// Services of a handheld device: the native busy indicator (a spinner drawn by
// the platform over the application) and the vibration motor. Headless here: the
// state is kept on the running engine for inspection, and nothing is drawn or
// felt.

namespace engine {

class Handheld {
 public:
  static void StartActivityIndicator();
  static void StopActivityIndicator();
  static bool IsActivityIndicatorRunning();
  // Vibrates the device once.
  static void Vibrate();
  // How many times the device vibrated in this run.
  static int VibrationCount();
};

}  // namespace engine
