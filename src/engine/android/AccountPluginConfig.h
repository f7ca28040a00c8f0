#pragma once
// What the stand-in of the publisher's Android account plugin answers: the
// account on the device, the device's country and locale, and the failures to
// report. Nothing here has a meaningful default: an empty configuration is a
// device on which nobody has signed in, with no serial and no account code.
//
// Read from a JSON file (`LoadFile`), from JSON text (`FromJson`) or from
// "key=value" settings (`Set`, as on the client's command line). The keys:
//   signedIn (bool)        a session exists already; enterHub and login make one
//   loginType (int)        the account's login type (0 platform account, 9999
//                          guest, 101-103 social networks, ...)
//   serial (text)          the account's serial number ("dpsn" of user info)
//   accountCode (text)     the account code ("dpaCode" of user info)
//   pushAgree (int)        1 agreed to push messages, 0 not
//   country, locale (int)  the device's country and locale numbers
//   serverCountry (int)    the country the platform's server reports
//   uuid, adId (text)      the device id and the advertising id
//   gamePlatformEnabled (bool)
//   gcmResult (int)        the push registration result sent after "gcmInit"
//                          (none sent when not set)
//   permissionsGranted (bool)  run-time permissions are granted (default false)
//   bannerLanding (text)   a banner is clicked with this landing information
//   endingBanner (text)    "exit" or "dismiss": what the player does with it
//   error.<method> (int)   the plugin method answers with this error code
//   errorText.<method> (text)  and this error text
//   silent (text)          the plugin method never answers (repeatable; a JSON
//                          array in a file)
//   plateAction (JSON text)  an answer sent for every plate shown (repeatable;
//                          "plateActions", an array of objects, in a file)
// In a file, "errors" may also map a method to a code or to an object
// {"errorCode": n, "errorText": "..."}.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AccountPluginConfig {
  struct Failure {
    int32_t errorCode = 0;
    std::string errorText;
  };

  bool signedIn = false;
  int32_t loginType = 0;
  std::string serial;
  std::string accountCode;
  int32_t pushAgree = 0;
  int32_t country = -1;
  int32_t locale = -1;
  int32_t serverCountry = -1;
  std::string uuid;
  std::string adId;
  bool gamePlatformEnabled = false;
  std::optional<int32_t> gcmResult;
  bool permissionsGranted = false;
  std::optional<std::string> bannerLanding;
  std::string endingBanner;
  std::map<std::string, Failure> errors;
  std::set<std::string> silent;
  std::vector<std::string> plateActions;

  // Applies one setting; false with the reason in `error` for an unknown key or
  // a value of the wrong kind (the configuration is then unchanged).
  bool Set(std::string_view key, std::string_view value, std::string& error);
  // "key=value".
  bool SetFromArgument(std::string_view keyValue, std::string& error);
  // Applies every entry of a JSON object; false (and `error`) for text that is
  // not a JSON object or an entry that Set refuses.
  bool ApplyJson(std::string_view json, std::string& error);
  bool ApplyFile(const std::string& path, std::string& error);

  static std::optional<AccountPluginConfig> FromJson(std::string_view json, std::string& error);
  static std::optional<AccountPluginConfig> LoadFile(const std::string& path, std::string& error);

  // The failure configured for a method, or none.
  const Failure* FailureOf(const std::string& method) const;
};

}  // namespace engine
