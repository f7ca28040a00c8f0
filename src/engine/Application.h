#pragma once
// Application and device facts: folders, platform, reachability, quitting, screen.
// The engine stands in for an Android phone unless a setting says otherwise.

#include <string>
#include <vector>

#include "engine/EngineEnum.h"

namespace engine {

#define ENGINE_RUNTIME_PLATFORM_VALUES(X) \
  X(Android, 0)                           \
  X(IPhonePlayer, 1)                      \
  X(WindowsPlayer, 2)                     \
  X(WindowsEditor, 3)                     \
  X(OSXPlayer, 4)                         \
  X(OSXEditor, 5)                         \
  X(LinuxPlayer, 6)                       \
  X(WebGLPlayer, 7)
ENGINE_ENUM(RuntimePlatform, int, ENGINE_RUNTIME_PLATFORM_VALUES)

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

  // Hands an address to the platform's browser or store (a device opens it
  // there). Only an http or https address without spaces or control
  // characters is handed on, as one argument, never to a shell; anything else
  // is refused (false, with a console warning). Headless: the addresses handed
  // on are kept for inspection.
  static bool OpenURL(const std::string& url);
  static const std::vector<std::string>& OpenedURLs();
};

// Values of Screen::sleepTimeout.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;     // the screen stays on while the application runs
  static constexpr int SystemSetting = -2;  // the device's own setting
};

// Orientations of the screen; AutoRotation turns it with the device among the
// orientations allowed to rotate to.
enum class ScreenOrientation : int {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

class Screen {
 public:
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation value);
  static bool autorotateToLandscapeLeft();
  static void SetAutorotateToLandscapeLeft(bool value);
  static bool autorotateToLandscapeRight();
  static void SetAutorotateToLandscapeRight(bool value);
  static int width();
  static int height();
  static bool fullScreen();
  static void SetResolution(int width, int height);
  static void SetResolution(int width, int height, bool fullscreen);
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
  // Dots per inch of the display.
  static float dpi();
};

enum class RenderTextureFormat : int;

// Facts of the device's hardware, as the settings give them (tests set them).
class SystemInfo {
 public:
  static bool supportsImageEffects();
  static bool supportsRenderTextures();
  static bool supportsComputeShaders();
  // 30: OpenGL ES 3 class shaders; 50: compute-class shaders.
  static int graphicsShaderLevel();
  // ARGB32 and Default always; half-float (ARGBHalf, DefaultHDR), float and
  // depth formats as the settings say.
  static bool SupportsRenderTextureFormat(RenderTextureFormat format);
  // The name of the graphics chip as its driver reports it ("Adreno (TM) 530").
  static const std::string& graphicsDeviceName();
  // The platform's one-line description of the operating system and its
  // version ("Android OS 9 / API-28").
  static const std::string& operatingSystem();
};

// What the graphics device can do.
struct GraphicsCapabilities {
  bool imageEffects = true;
  bool renderTextures = true;
  bool computeShaders = false;
  bool halfFloatTextures = true;
  bool floatTextures = false;
  bool depthTextures = true;
  int shaderLevel = 30;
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
  bool fullScreen = true;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  bool autorotateToLandscapeLeft = false;
  bool autorotateToLandscapeRight = false;
  std::string graphicsDeviceName = "Headless Renderer";
  std::string operatingSystem = "Android OS 9 / API-28";
  float screenDpi = 320;
  GraphicsCapabilities graphics;
};

const char* ToString(RuntimePlatform platform);

}  // namespace engine
