#pragma once
// Application and device facts: folders, platform, reachability, quitting, screen.
// The engine stands in for an Android phone unless a setting says otherwise.

#include <string>

namespace engine {

enum class RuntimePlatform {
  Android,
  IPhonePlayer,
  WindowsPlayer,
  WindowsEditor,
  OSXPlayer,
  OSXEditor,
  LinuxPlayer,
  WebGLPlayer,
};

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

class Application {
 public:
  // Folder of the application's own data (read-only shipped files).
  static const std::string& dataPath();
  // Folder for files the application writes (preferences, caches, downloads).
  static const std::string& persistentDataPath();
  static RuntimePlatform platform();
  static bool isMobilePlatform();
  static bool isEditor();
  static NetworkReachability internetReachability();
  static const std::string& version();
  static bool isPlaying();
  static bool runInBackground();
  static void SetRunInBackground(bool value);
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Asks the application to quit; the frame loop ends after the current frame.
  static void Quit();
  static bool IsQuitRequested();
};

class Screen {
 public:
  static int width();
  static int height();
  static void SetResolution(int width, int height);
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

// Settings of the application; owned by the engine, set at start-up or by tests.
struct ApplicationSettings {
  std::string dataPath;
  std::string persistentDataPath;
  RuntimePlatform platform = RuntimePlatform::Android;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::string version = "1.0.0";
  int screenWidth = 1280;
  int screenHeight = 720;
};

const char* ToString(RuntimePlatform platform);

}  // namespace engine
