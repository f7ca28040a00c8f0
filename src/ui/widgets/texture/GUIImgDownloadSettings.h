#pragma once
// Settings of picture downloads (GUIImgDownloader): the hosts that may be
// reached over plain http (every other address needs https), the largest
// picture accepted and how long a download may take in all.
//
// Read when first used from the built-in resource "Settings/ImageDownload", a
// JSON object {"allowedHttpHosts": [texts], "maxBytes": n, "timeoutSeconds": s};
// a missing resource or key keeps the default, a text that is not such an
// object is reported and ignored. Tests may set the fields.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GSingletoneByClass.h"

class GUIImgDownloadSettings : public GSingletoneByClass<GUIImgDownloadSettings> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Last, "", true)
 public:
  static constexpr const char* kResourcePath = "Settings/ImageDownload";

  std::vector<std::string> allowedHttpHosts;
  uint64_t maxBytes = 4ull * 1024 * 1024;
  float timeoutSeconds = 10.0f;

  // Whether `url` may be fetched: https, or http to a listed host (letter case
  // aside); false with the reason otherwise.
  bool IsAllowed(const std::string& url, std::string* why) const;
  bool Apply(std::string_view json, std::string& error);
  void OnCreateInstance() override;

 private:
  friend class GSingletoneByClass<GUIImgDownloadSettings>;
  GUIImgDownloadSettings() = default;
};
