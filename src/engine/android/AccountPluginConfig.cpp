#include "engine/android/AccountPluginConfig.h"

#include <boost/json.hpp>
#include <charconv>

#include "engine/File.h"
#include "engine/android/PluginSettings.h"

namespace engine {

namespace {

using pluginsettings::ParseBool;
using pluginsettings::ParseInt;
using pluginsettings::ScalarText;

}  // namespace

bool AccountPluginConfig::Set(std::string_view key, std::string_view value, std::string& error) {
  auto bad = [&](const char* kind) {
    error = "account plugin setting " + std::string(key) + " needs " + kind + ", not \"" + std::string(value) + "\"";
    return false;
  };
  auto integer = [&](int32_t& field) { return ParseInt(value, field) ? true : bad("an integer"); };
  auto boolean = [&](bool& field) { return ParseBool(value, field) ? true : bad("true or false"); };
  auto text = [&](std::string& field) {
    field = std::string(value);
    return true;
  };

  if (key == "signedIn") return boolean(signedIn);
  if (key == "loginType") return integer(loginType);
  if (key == "serial") return text(serial);
  if (key == "accountCode") return text(accountCode);
  if (key == "pushAgree") return integer(pushAgree);
  if (key == "country") return integer(country);
  if (key == "locale") return integer(locale);
  if (key == "serverCountry") return integer(serverCountry);
  if (key == "uuid") return text(uuid);
  if (key == "adId") return text(adId);
  if (key == "gamePlatformEnabled") return boolean(gamePlatformEnabled);
  if (key == "permissionsGranted") return boolean(permissionsGranted);
  if (key == "endingBanner") {
    if (value != "exit" && value != "dismiss" && !value.empty()) return bad("\"exit\" or \"dismiss\"");
    return text(endingBanner);
  }
  if (key == "bannerLanding") {
    bannerLanding = std::string(value);
    return true;
  }
  if (key == "gcmResult") {
    int32_t code = 0;
    if (!ParseInt(value, code)) return bad("an integer");
    gcmResult = code;
    return true;
  }
  if (key == "silent") {
    if (value.empty()) return bad("a method name");
    silent.insert(std::string(value));
    return true;
  }
  if (key == "plateAction") {
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(value, ec);
    if (ec || !v.is_object()) return bad("a JSON object");
    plateActions.push_back(boost::json::serialize(v));
    return true;
  }
  constexpr std::string_view kError = "error.", kErrorText = "errorText.";
  if (key.starts_with(kError) && key.size() > kError.size()) {
    int32_t code = 0;
    if (!ParseInt(value, code)) return bad("an integer");
    errors[std::string(key.substr(kError.size()))].errorCode = code;
    return true;
  }
  if (key.starts_with(kErrorText) && key.size() > kErrorText.size())
    return text(errors[std::string(key.substr(kErrorText.size()))].errorText);
  error = "unknown account plugin setting " + std::string(key);
  return false;
}

bool AccountPluginConfig::SetFromArgument(std::string_view keyValue, std::string& error) {
  size_t eq = keyValue.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    error = "account plugin setting \"" + std::string(keyValue) + "\" is not key=value";
    return false;
  }
  return Set(keyValue.substr(0, eq), keyValue.substr(eq + 1), error);
}

bool AccountPluginConfig::ApplyJson(std::string_view json, std::string& error) {
  boost::system::error_code ec;
  boost::json::value root = boost::json::parse(json, ec);
  if (ec || !root.is_object()) {
    error = "account plugin configuration is not a JSON object" + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  AccountPluginConfig next = *this;
  for (const auto& [k, v] : root.get_object()) {
    std::string_view key = k;
    if (key == "errors" && v.is_object()) {
      for (const auto& [method, failure] : v.get_object()) {
        std::string m(method);
        if (auto code = ScalarText(failure)) {
          if (!next.Set("error." + m, *code, error)) return false;
        } else if (failure.is_object()) {
          const auto& o = failure.get_object();
          const boost::json::value* code = o.if_contains("errorCode");
          std::optional<std::string> codeText = code ? ScalarText(*code) : std::nullopt;
          if (!codeText) {
            error = "errors." + m + " needs an errorCode";
            return false;
          }
          if (!next.Set("error." + m, *codeText, error)) return false;
          if (const boost::json::value* t = o.if_contains("errorText")) {
            std::optional<std::string> text = ScalarText(*t);
            if (!text) {
              error = "errors." + m + ".errorText needs a text";
              return false;
            }
            next.Set("errorText." + m, *text, error);
          }
        } else {
          error = "errors." + m + " needs a code or an object";
          return false;
        }
      }
      continue;
    }
    if (key == "silent" && v.is_array()) {
      for (const auto& item : v.get_array()) {
        if (!item.is_string()) {
          error = "silent needs a method name, not " + boost::json::serialize(item);
          return false;
        }
        if (!next.Set("silent", item.get_string(), error)) return false;
      }
      continue;
    }
    if (key == "plateActions" && v.is_array()) {
      for (const auto& item : v.get_array())
        if (!next.Set("plateAction", boost::json::serialize(item), error)) return false;
      continue;
    }
    std::optional<std::string> t = ScalarText(v);
    if (!t) {
      error = "account plugin setting " + std::string(key) + " needs a plain value";
      return false;
    }
    if (!next.Set(key, *t, error)) return false;
  }
  *this = std::move(next);
  return true;
}

bool AccountPluginConfig::ApplyFile(const std::string& path, std::string& error) {
  auto bytes = File::ReadAllBytes(path);
  if (!bytes) {
    error = "cannot read the account plugin configuration " + path;
    return false;
  }
  if (!ApplyJson(*bytes, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

std::optional<AccountPluginConfig> AccountPluginConfig::FromJson(std::string_view json, std::string& error) {
  AccountPluginConfig c;
  if (!c.ApplyJson(json, error)) return std::nullopt;
  return c;
}

std::optional<AccountPluginConfig> AccountPluginConfig::LoadFile(const std::string& path, std::string& error) {
  AccountPluginConfig c;
  if (!c.ApplyFile(path, error)) return std::nullopt;
  return c;
}

const AccountPluginConfig::Failure* AccountPluginConfig::FailureOf(const std::string& method) const {
  auto it = errors.find(method);
  return it == errors.end() ? nullptr : &it->second;
}

}  // namespace engine
