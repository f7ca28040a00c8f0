/*
 * Answers questions about the running application, its screen and its graphics device, and applies
 * changes to them. Nothing is stored here: most answers come from the current engine's
 * ApplicationSettings, reached through S(), while frame rate, background running, sleep timeout
 * and the quit request sit on the engine itself. Without a current engine the settings fall back
 * on a default object, the engine-held values on fixed answers, and setters of engine-held values
 * do nothing. OpenURL filters an address and records it in a service state that OpenedURLs reads
 * back.
 */
#include "engine/Application.h"

#include <cctype>

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/EnumText.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Callers get a reference, so setters such as SetOrientation write straight into the engine's
// settings. The fallback is static because accessors such as dataPath() pass on references into
// it, which must outlive the call.
static ApplicationSettings& S() {
  static ApplicationSettings none;
  Engine* e = Engine::Current();
  return e ? e->settings() : none;
}

const std::string& Application::dataPath() { return S().dataPath; }
const std::string& Application::persistentDataPath() { return S().persistentDataPath; }
RuntimePlatform Application::platform() { return S().platform; }
bool Application::isMobilePlatform() {
  auto p = S().platform;
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
bool Application::isEditor() {
  auto p = S().platform;
  return p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}
NetworkReachability Application::internetReachability() { return S().reachability; }
const std::string& Application::version() { return S().version; }
// Playing means that an engine is current; the settings are not consulted.
bool Application::isPlaying() { return Engine::Current() != nullptr; }
bool Application::runInBackground() {
  Engine* e = Engine::Current();
  return e && e->runInBackground;
}
void Application::SetRunInBackground(bool value) {
  if (Engine* e = Engine::Current()) e->runInBackground = value;
}
int Application::targetFrameRate() {
  Engine* e = Engine::Current();
  return e ? e->targetFrameRate : -1;
}
void Application::SetTargetFrameRate(int fps) {
  if (Engine* e = Engine::Current()) e->targetFrameRate = fps;
}
void Application::Quit() {
  if (Engine* e = Engine::Current()) e->RequestQuit();
}
bool Application::IsQuitRequested() {
  Engine* e = Engine::Current();
  return e && e->quitRequested();
}

namespace {
// OpenURL appends here and OpenedURLs reads the same instance. An address opened twice is listed
// twice.
struct OpenedUrlState {
  std::vector<std::string> urls;
};
bool IsWebAddress(const std::string& url) {
  std::string scheme;
  size_t colon = url.find("://");
  if (colon == std::string::npos) return false;
  for (size_t i = 0; i < colon; ++i) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
  if (scheme != "http" && scheme != "https") return false;
  if (url.size() == colon + 3) return false;  // no host
  // The bytes are taken as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and fail
  // the test for control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Console::Warning("OpenURL refused: not an http(s) address: " + url);
    return false;
  }
  Engine::CurrentServiceState<OpenedUrlState>().urls.push_back(url);
  Console::Info("OpenURL " + url);
  return true;
}

// This is the live list, not a copy: a later accepted address appears in it and may invalidate
// iterators held by the caller.
const std::vector<std::string>& Application::OpenedURLs() { return Engine::CurrentServiceState<OpenedUrlState>().urls; }

ScreenOrientation Screen::orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation value) { S().orientation = value; }
bool Screen::autorotateToLandscapeLeft() { return S().autorotateToLandscapeLeft; }
void Screen::SetAutorotateToLandscapeLeft(bool value) { S().autorotateToLandscapeLeft = value; }
bool Screen::autorotateToLandscapeRight() { return S().autorotateToLandscapeRight; }
void Screen::SetAutorotateToLandscapeRight(bool value) { S().autorotateToLandscapeRight = value; }
int Screen::width() { return S().screenWidth; }
int Screen::height() { return S().screenHeight; }
bool Screen::fullScreen() { return S().fullScreen; }
void Screen::SetResolution(int width, int height) {
  S().screenWidth = width;
  S().screenHeight = height;
}
// The size goes through the other overload, which leaves the full-screen flag as it was.
void Screen::SetResolution(int width, int height, bool fullscreen) {
  SetResolution(width, height);
  S().fullScreen = fullscreen;
}
int Screen::sleepTimeout() {
  Engine* e = Engine::Current();
  return e ? e->sleepTimeout : SleepTimeout::SystemSetting;
}
void Screen::SetSleepTimeout(int value) {
  if (Engine* e = Engine::Current()) e->sleepTimeout = value;
}

float Screen::dpi() { return S().screenDpi; }

const std::string& SystemInfo::graphicsDeviceName() { return S().graphicsDeviceName; }
bool SystemInfo::supportsImageEffects() { return S().graphics.imageEffects; }
bool SystemInfo::supportsRenderTextures() { return S().graphics.renderTextures; }
bool SystemInfo::supportsComputeShaders() { return S().graphics.computeShaders; }
int SystemInfo::graphicsShaderLevel() { return S().graphics.shaderLevel; }
// Without render textures no format is supported, whatever the other flags say. With the default
// capabilities ARGBHalf and Depth are supported and ARGBFloat is not.
bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) {
  const GraphicsCapabilities& g = S().graphics;
  if (!g.renderTextures) return false;
  switch (format) {
    case RenderTextureFormat::ARGB32:
    case RenderTextureFormat::Default:
    case RenderTextureFormat::RGB565:
    case RenderTextureFormat::ARGB4444:
    case RenderTextureFormat::ARGB1555:
      return true;
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::DefaultHDR:
      return g.halfFloatTextures;
    case RenderTextureFormat::ARGBFloat:
      return g.floatTextures;
    case RenderTextureFormat::Depth:
    case RenderTextureFormat::Shadowmap:
      return g.depthTextures;
  }
  // A format value not listed above counts as unsupported.
  return false;
}
const std::string& SystemInfo::operatingSystem() { return S().operatingSystem; }

const char* ToString(RuntimePlatform p) { return EnumText(p, "Unknown"); }

}  // namespace engine
