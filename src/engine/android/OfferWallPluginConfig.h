#pragma once
// What the stand-in of the offer-wall SDK's Android side answers. An empty
// configuration is a device on which the SDK connects and no placement has an
// offer.
//
// Read from JSON (`ApplyJson`, `ApplyFile`) or "key=value" settings (`Set`, as
// on the client's command line); in JSON, "placement" and "reward" are objects
// by placement name. The keys:
//   connect (text)          "success" (default), "failure", or "silent" (the
//                           connection never answers)
//   placement.<name> (text) what a content request of that placement gets:
//                           "none" (default: answered, no content), "content"
//                           (an offer that is ready at once and closes as soon
//                           as it is shown), "stay" (an offer that stays shown
//                           until the game dismisses it), "fail" (the request
//                           fails) or "silent" (never answered)
//   reward.<name> (text)    the request id of a reward request the offer makes
//                           when it is shown

#include <map>
#include <string>
#include <string_view>

#include "engine/android/PluginSettings.h"

namespace engine {

struct OfferWallPluginConfig : pluginsettings::Settable<OfferWallPluginConfig> {
  enum class Connect { Success, Failure, Silent };
  enum class Content { None, Offer, Stay, Fail, Silent };

  Connect connect = Connect::Success;
  std::map<std::string, Content> placements;
  std::map<std::string, std::string> rewards;

  Content ContentOf(const std::string& placement) const;

  // One setting; false (with the reason) for an unknown key or a wrong value.
  // SetFromArgument, ApplyJson and ApplyFile come from Settable.
  bool Set(std::string_view key, std::string_view value, std::string& error);
};

}  // namespace engine
