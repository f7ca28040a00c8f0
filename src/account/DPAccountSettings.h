#pragma once
// Settings of the publisher integration: the Android class of the account
// plugin, the service id the plugin is made with (none unless the integration
// gives one) and the push service's sender id; the Android classes of the
// ad-tracking plugin, the offer-wall and analytics SDK and the crash reporter,
// and the offer-wall SDK's application key.
//
// Read when first used from the built-in resource "Settings/DPAccountSettings", a
// JSON object of texts under the keys "pluginClassName", "serviceID",
// "pushSenderID", "adTrackingClassName", "offerWallClassName", "offerWallKey"
// and "crashReporterClassName"; a missing resource or key leaves the value empty
// (absent), text that is not such an object is reported and ignored. Tests and
// tools may set the fields before the services are first used.

#include <optional>
#include <string>
#include <string_view>

#include "core/GSingletoneByClass.h"

class DPAccountSettings : public GSingletoneByClass<DPAccountSettings> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Last, "", true)
 public:
  static constexpr const char* kResourcePath = "Settings/DPAccountSettings";

  std::string pluginClassName;
  std::optional<std::string> serviceID;
  std::string pushSenderID;
  std::string adTrackingClassName;
  std::string offerWallClassName;
  std::string offerWallKey;
  std::string crashReporterClassName;

  // Replaces the fields with those of the JSON text; false (fields unchanged)
  // when it is not a JSON object of texts.
  bool Apply(std::string_view json, std::string& error);
  void OnCreateInstance() override;

 private:
  friend class GSingletoneByClass<DPAccountSettings>;
  DPAccountSettings() = default;
};
