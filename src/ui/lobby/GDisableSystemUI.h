#pragma once
// Full-screen immersive mode on the phone. DisableNavUI (the window manager
// calls it when it is made) takes the engine's current activity, its window
// and the window's decor view, and posts Run to the Android interface thread;
// Run sets the decor view's system-interface visibility to sticky immersive
// full screen with the navigation bar hidden (5894). The references are kept
// for the whole run; a singleton made again when they are known applies the
// flags again, also on the interface thread. Off Android nothing happens.

#include <cstdint>

#include "core/GSingletoneByComponent.h"
#include "engine/android/AndroidJava.h"

class GDisableSystemUI : public GSingletoneByComponent<GDisableSystemUI> {
 public:
  static constexpr int32_t SYSTEM_UI_FLAG_HIDE_NAVIGATION = 2;
  static constexpr int32_t SYSTEM_UI_FLAG_FULLSCREEN = 4;
  static constexpr int32_t SYSTEM_UI_FLAG_LAYOUT_STABLE = 256;
  static constexpr int32_t SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 512;
  static constexpr int32_t SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;
  static constexpr int32_t SYSTEM_UI_FLAG_IMMERSIVE = 2048;
  static constexpr int32_t SYSTEM_UI_FLAG_IMMERSIVE_STICKY = 4096;
  static constexpr int32_t kImmersiveFlags = SYSTEM_UI_FLAG_IMMERSIVE_STICKY | SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN |
                                             SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION | SYSTEM_UI_FLAG_LAYOUT_STABLE |
                                             SYSTEM_UI_FLAG_FULLSCREEN | SYSTEM_UI_FLAG_HIDE_NAVIGATION;

  void OnCreateInstance() override;

  void DisableNavUI();
  // On the interface thread: the flags on the decor view, when it is known.
  static void Run();

  static engine::AndroidJavaObject activityInstance;
  static engine::AndroidJavaObject windowInstance;
  static engine::AndroidJavaObject viewInstance;

 private:
  // Posts Run for the decor view known now.
  static void PostRun();
  static void Apply(const engine::AndroidJavaObject& view);
};
