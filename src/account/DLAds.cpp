/*
 * Forwards debug mode, user ids, events and purchases to the static methods of an Android plugin
 * class. Awake picks the one bridge of the engine run, settles the plugin's class name and then
 * initialises the plugin; later calls go out through CallPlugin. The chosen bridge and the created
 * flag are kept in per-engine state, so a new engine starts without a bridge.
 */
#include "account/DLAds.h"

#include <charconv>

#include "account/DPAccountSettings.h"
#include "account/DPResult.h"
#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace DorlaAds {

namespace {

// The bridge of one engine run.
struct BridgeState {
  engine::Ref<DLAds> instance;
  // Nothing here sets it back, so once a bridge has been set up, a later one is turned away even
  // if the first is gone.
  bool created = false;
};

BridgeState& State() { return engine::Engine::CurrentServiceState<BridgeState>(); }

bool IsAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

// Indexed by EventType's value, so the order must match the enum: CheckPoint is 5 and picks the
// sixth name.
constexpr const char* kEventNames[] = {"ContentDownloadStart", "ContentDownloadEnd", "HubLogin",    "Registration",
                                       "Tutorial",             "CheckPoint",         "FirstBattle", "ChallengeStart"};

std::string PriceText(double price) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, price);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

DLAds* DLAds::instance() { return State().instance.Get(); }

bool DLAds::created() { return State().created; }

void DLAds::SetDebugMode(bool value) {
  enableDebug = value;
  sendDebugEnableToNative(value);
}

void DLAds::Awake() {
  BridgeState& state = State();
  if (state.created) {
    engine::Object::Destroy(gameObject());
    return;
  }
  if (engine::Engine* eng = engine::Engine::Current()) eng->scenes().DontDestroyOnLoad(gameObject());
  // Must be settled before init(), whose plugin calls give up on an empty class name. A name set
  // on the scene object wins.
  if (androidPluginClass.empty())
    if (const DPAccountSettings* settings = DPAccountSettings::Get()) androidPluginClass = settings->adTrackingClassName;
  state.instance = this;
  init();
  state.created = true;
}

void DLAds::init() {
  DLLog("start");
  sendDebugEnableToNative(enableDebug);
  if (IsAndroid()) CallPlugin("onCreate", {});
}

void DLAds::sendDebugEnableToNative(bool enable) { CallPlugin("setDebugMode", {enable}); }

void DLAds::setUserId(const std::string& userId) {
  DLLog("setUserId : " + DPMaskId(userId));
  if (IsAndroid()) CallPlugin("setUserId", {userId});
}

void DLAds::trackingEvent(const std::string& eventName) {
  DLLog("TrackingEvent : " + eventName);
  if (IsAndroid()) CallPlugin("trackingEvent", {eventName});
}

void DLAds::trackingEvent(EventType eventType) {
  auto i = static_cast<size_t>(eventType);
  // A value past the table is sent as its number, 8 as "8".
  trackingEvent(i < std::size(kEventNames) ? std::string(kEventNames[i]) : std::to_string(i));
}

void DLAds::trackingPurchase(const std::string& itemId, double itemPrice, const std::string& currency) {
  DLLog("TrackingPurchase : " + itemId + " / " + PriceText(itemPrice) + " / " + currency);
  if (IsAndroid()) CallPlugin("trackingPurchase", {itemId, itemPrice, currency});
}

void DLAds::DLLog(const std::string& logText) const {
  if (enableDebug && !logText.empty()) GLog::Log("{0}{1}", tagString, logText);
}

bool DLAds::CallPlugin(const char* method, const engine::JavaArgs& args) const {
  if (androidPluginClass.empty()) {
    GLog::LogWarning("DLAds.{0}: no ad-tracking plugin class is configured", method);
    return false;
  }
  return engine::AndroidJavaClass(androidPluginClass).CallStatic(method, args);
}

}  // namespace DorlaAds
