/*
 * Builds patch-server folder addresses from one shared root, a folder, the running platform's name
 * and, for versioned content, the resource version.
 */
#include "startup/GAssetBundleUrl.h"

#include "core/GLog.h"

namespace {
// Created on first use, so it is ready even for calls made during static initialisation.
std::string& Root() {
  static std::string root = GAssetBundleUrl::kDefaultRoot;
  return root;
}
}  // namespace

// Trailing slashes go because the builders add their own.
void GAssetBundleUrl::SetRootUrl(std::string root) {
  while (!root.empty() && root.back() == '/') root.pop_back();
  Root() = std::move(root);
}

std::string GAssetBundleUrl::GetVersionInfoDownloadURL(const std::string& folder) {
  return GetRelativePath() + "/" + folder + "/" + GetPlatformName() + "/";
}

std::string GAssetBundleUrl::GetDownloadURL(const std::string& folder, const std::string& resourceVersion) {
  if (resourceVersion.empty()) {
    GLog::Log("Fail DownloadUrl");
    return {};
  }
  // With folder "f" on Android, version "12" ends in "/f/Android/VERSIONS/V12/". The final slash
  // lets callers append a file name directly.
  return GetRelativePath() + "/" + folder + "/" + GetPlatformName() + "/VERSIONS/V" + resourceVersion + "/";
}

std::optional<std::string> GAssetBundleUrl::GetPlatformForAssetBundles(engine::RuntimePlatform platform) {
  using P = engine::RuntimePlatform;
  switch (platform) {
    case P::Android: return "Android";
    case P::IPhonePlayer: return "iOS";
    case P::WindowsPlayer:
    case P::WindowsEditor: return "Windows";
    case P::OSXPlayer:
    case P::OSXEditor: return "OSX";
    case P::WebGLPlayer: return "WebGL";
    default: return std::nullopt;
  }
}

// A platform outside the list gives an empty name.
std::string GAssetBundleUrl::GetPlatformName() {
  return GetPlatformForAssetBundles(engine::Application::platform()).value_or("");
}

std::string GAssetBundleUrl::GetRelativePath() { return Root(); }
std::string GAssetBundleUrl::GetPatchUrl() { return Root(); }
