#include "engine/android/PluginSettings.h"

#include <boost/json.hpp>
#include <charconv>
#include <optional>

#include "engine/File.h"

namespace engine::pluginsettings {

std::optional<std::string> ScalarText(const boost::json::value& v) {
  if (v.is_string()) return std::string(v.get_string());
  if (v.is_bool()) return v.get_bool() ? "true" : "false";
  if (v.is_int64() || v.is_uint64() || v.is_double()) return boost::json::serialize(v);
  return std::nullopt;
}

bool ApplyJson(std::string_view json, const Setter& set, std::string& error) {
  boost::system::error_code ec;
  boost::json::value root = boost::json::parse(json, ec);
  if (ec || !root.is_object()) {
    error = "the plugin settings are not a JSON object" + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  auto one = [&](const std::string& key, const boost::json::value& v) {
    std::optional<std::string> text = ScalarText(v);
    if (!text) {
      error = "plugin setting " + key + " needs a plain value";
      return false;
    }
    return set(key, *text, error);
  };
  for (const auto& [k, v] : root.get_object()) {
    std::string key(k);
    if (v.is_array()) {
      for (const auto& item : v.get_array())
        if (!one(key, item)) return false;
    } else if (v.is_object()) {
      for (const auto& [name, item] : v.get_object())
        if (!one(key + "." + std::string(name), item)) return false;
    } else if (!one(key, v)) {
      return false;
    }
  }
  return true;
}

bool ApplyFile(const std::string& path, const Setter& set, std::string& error) {
  auto bytes = File::ReadAllBytes(path);
  if (!bytes) {
    error = "cannot read the plugin settings " + path;
    return false;
  }
  if (!ApplyJson(*bytes, set, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool ApplyArgument(std::string_view keyValue, const Setter& set, std::string& error) {
  size_t eq = keyValue.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    error = "plugin setting \"" + std::string(keyValue) + "\" is not key=value";
    return false;
  }
  return set(keyValue.substr(0, eq), keyValue.substr(eq + 1), error);
}

bool ParseInt(std::string_view text, int32_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseBool(std::string_view text, bool& out) {
  if (text == "true" || text == "1") return out = true, true;
  if (text == "false" || text == "0") return out = false, true;
  return false;
}

}  // namespace engine::pluginsettings
