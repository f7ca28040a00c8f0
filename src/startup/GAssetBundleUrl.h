#pragma once
// Addresses of the patch server:
//   root + "/" + folder + "/" + platform + "/"                         version file's folder
//   root + "/" + folder + "/" + platform + "/VERSIONS/V" + version + "/" manifest, patch list, bundles
// The root is one setting (an http(s) address whose path is "/resource/live").

#include <optional>
#include <string>

#include "engine/Application.h"

class GAssetBundleUrl {
 public:
  static constexpr const char* kDefaultRoot = "http://127.0.0.1/resource/live";

  static void SetRootUrl(std::string root);
  static std::string GetVersionInfoDownloadURL(const std::string& folder);
  // Empty text (and the log "Fail DownloadUrl") when the resource version is empty.
  static std::string GetDownloadURL(const std::string& folder, const std::string& resourceVersion);
  static std::optional<std::string> GetPlatformForAssetBundles(engine::RuntimePlatform platform);
  static std::string GetPlatformName();
  static std::string GetRelativePath();
  static std::string GetPatchUrl();
};
