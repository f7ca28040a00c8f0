#pragma once
// Stand-in for an Android plugin that is reached only through static methods of
// its class and answers nothing: the ad tracker ("onCreate", "setDebugMode",
// "setUserId", "trackingEvent", "trackingPurchase") and the crash reporter
// ("setUsername"). It records every call in order; a method it does not define
// throws NoSuchMethodError, as Java would, and the methods named in the
// configuration throw a RuntimeException (a plugin that fails).
//
// Configuration, from JSON ({"failing": ["trackingEvent"]}) or "key=value"
// settings (`failing=trackingEvent`, repeatable):
//   failing (text)   a method that throws when called
//
// Main thread only, like the bridge's callers.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/AndroidJava.h"
#include "engine/android/PluginSettings.h"

namespace engine {

struct StaticPluginConfig : pluginsettings::Settable<StaticPluginConfig> {
  std::set<std::string> failing;

  bool Set(std::string_view key, std::string_view value, std::string& error);
};

class StaticPluginStandIn {
 public:
  static inline const std::vector<std::string> kAdTrackingMethods = {"onCreate", "setDebugMode", "setUserId",
                                                                      "trackingEvent", "trackingPurchase"};
  static inline const std::vector<std::string> kCrashReporterMethods = {"setUsername"};

  struct Call {
    std::string method;
    JavaArgs args;
    // "method(arg, arg)": texts as they are, flags as true/false, numbers in
    // decimal (the shortest text that reads back for floating point).
    std::string ToString() const;
  };

  // Registers the class with these static methods; replaces an earlier
  // registration of the class.
  static std::shared_ptr<StaticPluginStandIn> Register(const std::string& className,
                                                       const std::vector<std::string>& methods,
                                                       StaticPluginConfig config = {});
  static void Unregister(const std::string& className);

  const std::string& className() const { return m_className; }
  StaticPluginConfig& config() { return m_config; }
  const std::vector<Call>& calls() const { return m_calls; }
  // The calls written as ToString, in order; only those of `method` when given.
  std::vector<std::string> CallTexts(std::string_view method = {}) const;
  void ClearCalls() { m_calls.clear(); }

  StaticPluginStandIn(std::string className, StaticPluginConfig config)
      : m_className(std::move(className)), m_config(std::move(config)) {}

 private:
  std::string m_className;
  StaticPluginConfig m_config;
  std::vector<Call> m_calls;
};

}  // namespace engine
