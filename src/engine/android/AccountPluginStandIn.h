#pragma once
// Stand-in for the publisher's Android account plugin, behind the Android bridge.
//
// The plugin class is registered under the class name the game is configured
// with (`Register`). The game makes one object of it with the current activity
// (and, when it has one, its service id) and calls its one entry point
//   ExecuteMethod(activity, method, argumentText, callId)
// for every account operation. The stand-in records every call and answers the
// way the real plugin does: later (from the next frame on), as text messages to
// the scene object "DPAccount", naming a receiver operation ("OnResult",
// "OnClose", "OnBannerDismiss", ...) with the text JSON + "$" + callId. Calls
// with an empty call id are never answered, except "gcmInit", whose result comes
// as "OnGCMResult" without a call id. What it answers (the account, its serial
// and code, the failures) comes from an `AccountPluginConfig`; the synchronous
// reads ("loadLoginType", "loadCountry", "loadLocale", "loadUUID",
// "isEnableGamePlatform") refresh the public fields "loginType", "country",
// "locale", "uuid" and "isEnableGamePlatform", which hold Java's defaults (0,
// empty, false) until then.
//
// Every answer is a JSON object {"requestTag": n, "errorCode": n, "errorText":
// "...", "result": {...}}; a configured failure keeps the request tag, sets the
// error code and text and leaves "result" empty. Argument texts that are not the
// JSON array a method expects are answered with error 10005 (invalid arguments).
//
// Main thread only, like the bridge's callers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/android/AccountPluginConfig.h"
#include "engine/android/AndroidJava.h"

namespace engine {

class AccountPluginStandIn : public JavaObject {
 public:
  static constexpr const char* kReceiverObject = "DPAccount";
  static constexpr int32_t kInvalidArgs = 10005;
  static constexpr int32_t kNotSignedIn = 90015;

  struct Call {
    std::string method;
    std::string args;
    std::string callId;
    bool withCurrentActivity = false;  // the first argument was the process's activity
  };

  // Registers the plugin class under `className`; every construction returns this
  // one object, which answers from `config`. Replaces an earlier registration.
  static std::shared_ptr<AccountPluginStandIn> Register(const std::string& className, AccountPluginConfig config);
  static void Unregister(const std::string& className);

  AccountPluginStandIn(std::string className, AccountPluginConfig config);

  AccountPluginConfig& config() { return m_config; }
  const std::vector<Call>& calls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }
  // The calls of one method, in order.
  std::vector<Call> CallsOf(const std::string& method) const;
  // How many times the class was constructed, and with which arguments last.
  int constructions() const { return m_constructions; }
  const JavaArgs& constructorArgs() const { return m_constructorArgs; }
  bool signedIn() const { return m_config.signedIn; }

  // A remote notification arriving from the push service.
  void DeliverNotification(const std::string& json) const;

 private:
  JavaResult ExecuteMethod(const JavaArgs& args);
  void Answer(const std::string& message, const std::string& payload, const std::string& callId) const;
  void Dispatch(const std::string& method, const std::string& argText, const std::string& callId);

  AccountPluginConfig m_config;
  std::vector<Call> m_calls;
  int m_constructions = 0;
  JavaArgs m_constructorArgs;
};

}  // namespace engine
