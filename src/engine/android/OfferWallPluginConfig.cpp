/*
 * Looks up and fills in the configured answers. Set tries the key as "connect", then as a
 * placement, then as a reward, and stores nothing until the value is accepted, so a refused
 * setting leaves the configuration as it was and puts the reason in error.
 */
#include "engine/android/OfferWallPluginConfig.h"

#include "engine/android/PluginSettings.h"

namespace engine {

OfferWallPluginConfig::Content OfferWallPluginConfig::ContentOf(const std::string& placement) const {
  auto it = placements.find(placement);
  return it == placements.end() ? Content::None : it->second;
}

bool OfferWallPluginConfig::Set(std::string_view key, std::string_view value, std::string& error) {
  auto bad = [&](const char* kind) {
    error = "offer-wall setting " + std::string(key) + " needs " + kind + ", not \"" + std::string(value) + "\"";
    return false;
  };
  if (key == "connect") {
    if (value == "success") connect = Connect::Success;
    else if (value == "failure") connect = Connect::Failure;
    else if (value == "silent") connect = Connect::Silent;
    else return bad("success, failure or silent");
    return true;
  }
  constexpr std::string_view kPlacement = "placement.", kReward = "reward.";
  // The size test turns a bare "placement." into an unknown key. For "placement.AppLaunch1" with
  // "stay", the text after the ten-character prefix becomes the map key and Content::Stay its
  // value; setting the same name again overwrites it.
  if (key.starts_with(kPlacement) && key.size() > kPlacement.size()) {
    static constexpr std::pair<std::string_view, Content> kContents[] = {
        {"none", Content::None}, {"content", Content::Offer}, {"stay", Content::Stay},
        {"fail", Content::Fail}, {"silent", Content::Silent}};
    for (const auto& [name, content] : kContents)
      if (value == name) {
        placements[std::string(key.substr(kPlacement.size()))] = content;
        return true;
      }
    return bad("none, content, stay, fail or silent");
  }
  if (key.starts_with(kReward) && key.size() > kReward.size()) {
    // The id is kept as it is; just an empty one is refused.
    if (value.empty()) return bad("a request id");
    rewards[std::string(key.substr(kReward.size()))] = std::string(value);
    return true;
  }
  error = "unknown offer-wall setting " + std::string(key);
  return false;
}

}  // namespace engine
