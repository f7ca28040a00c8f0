#pragma once
// The settings text of the plugin stand-ins: a JSON object applied as
// "key=value" settings, so that a configuration file and the command line's
// settings say the same things.
//   "key": scalar                 key=scalar (texts as they are, numbers and
//                                 flags as their JSON text)
//   "key": [scalar, ...]          key=scalar for each, in order
//   "key": {"name": scalar, ...}  key.name=scalar for each
// Anything else (null, deeper nesting) is refused with the key named.

#include <cstdint>
#include <optional>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <boost/json/fwd.hpp>

namespace engine::pluginsettings {

using Setter = std::function<bool(std::string_view key, std::string_view value, std::string& error)>;

bool ApplyJson(std::string_view json, const Setter& set, std::string& error);
bool ApplyFile(const std::string& path, const Setter& set, std::string& error);
// "key=value" through `set`; false for text without a key before "=".
bool ApplyArgument(std::string_view keyValue, const Setter& set, std::string& error);

bool ParseInt(std::string_view text, int32_t& out);
bool ParseBool(std::string_view text, bool& out);

// A JSON scalar as the text a "key=value" setting would carry (texts as they
// are, numbers and flags as their JSON text); none for null, arrays, objects.
std::optional<std::string> ScalarText(const boost::json::value& v);

// Runs `apply` with a setter into a copy of `config` (a type with
// Set(key, value, error)) and keeps the copy only when everything applied.
template <class Config, class Apply>
bool ApplyToCopy(Config& config, Apply apply) {
  Config next = config;
  Setter set = [&next](std::string_view k, std::string_view v, std::string& e) { return next.Set(k, v, e); };
  if (!apply(set)) return false;
  config = std::move(next);
  return true;
}

// The three ways to configure a stand-in, for a configuration type `Config`
// with Set(key, value, error): derive from Settable<Config>. Each refuses (false,
// with the reason) what its Set refuses and then leaves the configuration as it
// was.
template <class Config>
struct Settable {
  bool SetFromArgument(std::string_view keyValue, std::string& error) {
    return ApplyToCopy(Self(), [&](const Setter& set) { return ApplyArgument(keyValue, set, error); });
  }
  bool ApplyJson(std::string_view json, std::string& error) {
    return ApplyToCopy(Self(), [&](const Setter& set) { return pluginsettings::ApplyJson(json, set, error); });
  }
  bool ApplyFile(const std::string& path, std::string& error) {
    return ApplyToCopy(Self(), [&](const Setter& set) { return pluginsettings::ApplyFile(path, set, error); });
  }

 private:
  Config& Self() { return static_cast<Config&>(*this); }
};

}  // namespace engine::pluginsettings
