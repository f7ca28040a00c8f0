#pragma once
// The bridge to the publisher's Android ad-tracking plugin: a component placed
// on a scene object of the launcher (no code creates it in the game), which
// calls the plugin's static methods through the engine's bridge to Android
// classes. Each call opens the plugin class, calls one static method and lets
// the handle go; a bridge failure is reported by the bridge and ends the call.
//
// The first DLAds that wakes in an engine run becomes the bridge (`instance()`),
// is kept across scene loads and initialises the plugin; a later one destroys its
// own scene object at once and leaves the first in place. The plugin's class is
// the integration setting `adTrackingClassName` (DPAccountSettings) unless the
// scene object sets `androidPluginClass`.
//
// Off Android only "setDebugMode" reaches the plugin; every other call ends
// after its debug line. Debug lines are written only with debug mode on, and a
// user id appears in them masked. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/android/AndroidJava.h"

namespace DorlaAds {

class DLAds : public engine::Behaviour {
 public:
  // The plugin's predefined events (the game sends free-text names instead).
  enum class EventType : int32_t {
    ContentDownloadStart = 0,
    ContentDownloadEnd = 1,
    HubLogin = 2,
    Registration = 3,
    Tutorial = 4,
    CheckPoint = 5,
    FirstBattle = 6,
    ChallengeStart = 7,
  };

  static constexpr const char* kTagPhrase = " ad-tracking bridge : ";

  bool enableDebug = false;
  std::string tagString = std::string("DLAds") + kTagPhrase;
  std::string androidPluginClass;

  // The live bridge of this engine run, or null.
  static DLAds* instance();
  // True once a bridge has been set up in this engine run.
  static bool created();

  bool DebugMode() const { return enableDebug; }
  void SetDebugMode(bool value);

  void Awake() override;

  void init();
  void sendDebugEnableToNative(bool enable);
  void setUserId(const std::string& userId);
  void trackingEvent(const std::string& eventName);
  void trackingEvent(EventType eventType);
  void trackingPurchase(const std::string& itemId, double itemPrice, const std::string& currency);

  void DLLog(const std::string& logText) const;

 private:
  // Calls the plugin's static method; false (reported) when the bridge failed.
  bool CallPlugin(const char* method, const engine::JavaArgs& args) const;
  BOOST_DESCRIBE_CLASS(DLAds, (), (enableDebug, androidPluginClass), (), ())
};

}  // namespace DorlaAds
