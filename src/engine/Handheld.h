#pragma once
// Services of a handheld device: the native busy indicator (a spinner drawn by
// the platform over the application) and the vibration motor. Headless here: the
// state is kept on the running engine for inspection, and nothing is drawn or
// felt.

namespace engine {

// The look of the native busy indicator on Android.
enum class AndroidActivityIndicatorStyle { DontShow = -1, Large = 0, InversedLarge = 1, Small = 2, InversedSmall = 3 };

class Handheld {
 public:
  // The look of the busy indicator from its next start (DontShow until set).
  static void SetActivityIndicatorStyle(AndroidActivityIndicatorStyle style);
  static AndroidActivityIndicatorStyle GetActivityIndicatorStyle();
  static void StartActivityIndicator();
  static void StopActivityIndicator();
  static bool IsActivityIndicatorRunning();
  // Vibrates the device once.
  static void Vibrate();
  // How many times the device vibrated in this run.
  static int VibrationCount();
};

}  // namespace engine
