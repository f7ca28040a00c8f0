#pragma once
// The process's one activity behind the Android bridge (the engine player
// class's "currentActivity"), with the parts of the screen that Android code
// reaches through it:
//   activity  "getWindow" (its window), "runOnUiThread"(runnable): the
//             runnable's "run" on the interface thread (AndroidUiThread)
//   window    "getDecorView" (its decor view)
//   view      "setSystemUiVisibility"(int) and "getSystemUiVisibility"; the
//             setter throws CalledFromWrongThreadException off the interface
//             thread, as Android does
// The view keeps what the screen shows: the status and navigation bars are
// hidden by the FULLSCREEN and HIDE_NAVIGATION flags; a swipe from the edge
// (`Swipe`) brings them back for good, unless IMMERSIVE_STICKY is set, in
// which case they show only transiently (until `EndTransientBars`). The view's
// state is locked: the interface thread writes it, tests read it.

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/android/AndroidJava.h"

namespace engine {

class AndroidDecorViewStandIn : public JavaObject {
 public:
  static constexpr int32_t kHideNavigation = 2;
  static constexpr int32_t kFullscreen = 4;
  static constexpr int32_t kImmersiveSticky = 4096;

  AndroidDecorViewStandIn();

  int32_t systemUiVisibility() const;
  // How many times the flags were set (on the interface thread).
  int setCount() const;
  bool NavigationBarShown() const;
  bool StatusBarShown() const;
  void Swipe();
  void EndTransientBars();
  // Back to a screen that never had flags set.
  void Reset();

 private:
  mutable std::mutex m_mutex;
  int32_t m_flags = 0;
  int m_setCount = 0;
  bool m_transient = false;
};

class AndroidWindowStandIn : public JavaObject {
 public:
  AndroidWindowStandIn();
  const std::shared_ptr<AndroidDecorViewStandIn>& decorView() const { return m_decorView; }

 private:
  std::shared_ptr<AndroidDecorViewStandIn> m_decorView;
};

class AndroidActivityStandIn : public JavaObject {
 public:
  AndroidActivityStandIn();

  // The process's activity (the one "currentActivity" holds).
  static std::shared_ptr<AndroidActivityStandIn> Current();

  const std::shared_ptr<AndroidWindowStandIn>& window() const { return m_window; }
  AndroidDecorViewStandIn& decorView() const { return *m_window->decorView(); }

 private:
  std::shared_ptr<AndroidWindowStandIn> m_window;
};

}  // namespace engine
