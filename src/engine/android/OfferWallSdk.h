#pragma once
// The client side of the offer-wall and analytics SDK: what a game calls, over
// the SDK's Android class reached through the bridge.
//
//   engine::OfferWallSdk sdk("com.vendor.offers.OfferWall");
//   sdk.OnConnectSuccess.Add([] { ... });
//   sdk.Connect(key);
//   auto placement = sdk.CreatePlacement("AppLaunch1");
//   placement->RequestContent();
//
// The Android class offers static methods: "connect"(activity, key, receiver
// object name), "isConnected", "createPlacement"(name) giving a placement object
// ("requestContent", "isContentAvailable", "isContentReady", "showContent"),
// "dismissContent", "actionComplete"(request id) and the analytics calls
// "trackEvent"(category, name, value) or (category, name, parameter 1,
// parameter 2, value), "setUserID", "setUserLevel", "setUserFriendCount",
// "setUserCohortVariable"(number, text). Its events come back later as text
// messages to the scene object `receiverObjectName` (made by the first Connect,
// kept across scene loads, destroyed with this object):
//   OnConnectSuccess, OnConnectFailure          payload ignored
//   OnRequestSuccess, OnContentReady,           the placement's name
//   OnContentShow, OnContentDismiss
//   OnRequestFailure                            {"placement", "error"}
//   OnPurchaseRequest                           {"placement", "requestId", "productId"}
//   OnRewardRequest                             {"placement", "requestId", "itemId", "quantity"}
// and are raised on the main thread, in a frame step. An event naming a
// placement this object did not create, or whose payload does not parse, is
// dropped with a warning.
//
// Off Android, or without the class, nothing is sent: the SDK never connects,
// CreatePlacement gives null and the analytics calls are dropped. Bridge
// failures are reported on the console by the bridge and the call ends there.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/android/AndroidJava.h"

namespace engine {

class GameObject;

class OfferWallPlacement {
 public:
  OfferWallPlacement(std::string name, AndroidJavaObject object) : m_name(std::move(name)), m_object(std::move(object)) {}

  const std::string& GetName() const { return m_name; }
  void RequestContent() const;
  bool IsContentAvailable() const;
  bool IsContentReady() const;
  void ShowContent() const;

 private:
  std::string m_name;
  AndroidJavaObject m_object;
};

class OfferWallSdk {
 public:
  static constexpr const char* kDefaultReceiverObject = "OfferWallEvents";

  explicit OfferWallSdk(std::string className, std::string receiverObjectName = kDefaultReceiverObject);
  ~OfferWallSdk();
  OfferWallSdk(const OfferWallSdk&) = delete;
  OfferWallSdk& operator=(const OfferWallSdk&) = delete;

  const std::string& className() const { return m_className; }

  bool IsConnected() const;
  void Connect(const std::string& sdkKey);
  // A new placement of that name, or null (off Android, or the SDK refused).
  std::shared_ptr<OfferWallPlacement> CreatePlacement(const std::string& name);
  void DismissContent() const;
  void ActionComplete(const std::string& requestId) const;

  void TrackEvent(const std::string& category, const std::string& name, int64_t value) const;
  void TrackEvent(const std::string& category, const std::string& name, const std::string& parameter1,
                  const std::string& parameter2, int64_t value) const;
  void SetUserID(const std::string& userId) const;
  void SetUserLevel(int32_t level) const;
  void SetUserFriendCount(int32_t friendCount) const;
  void SetUserCohortVariable(int32_t variable, const std::string& value) const;

  MulticastDelegate<void()> OnConnectSuccess;
  MulticastDelegate<void()> OnConnectFailure;
  MulticastDelegate<void(OfferWallPlacement&)> OnRequestSuccess;
  MulticastDelegate<void(OfferWallPlacement&, const std::string& error)> OnRequestFailure;
  MulticastDelegate<void(OfferWallPlacement&)> OnContentReady;
  MulticastDelegate<void(OfferWallPlacement&)> OnContentShow;
  MulticastDelegate<void(OfferWallPlacement&)> OnContentDismiss;
  MulticastDelegate<void(OfferWallPlacement&, const std::string& requestId, const std::string& productId)> OnPurchaseRequest;
  MulticastDelegate<void(OfferWallPlacement&, const std::string& requestId, const std::string& itemId, int32_t quantity)>
      OnRewardRequest;

  // The receiver's entry: one event message from the SDK's Android side.
  void HandleEvent(const std::string& method, const std::string& payload);

 private:
  bool Reachable() const;
  bool CallStatic(const char* method, const JavaArgs& args) const;

  std::string m_className;
  std::string m_receiverObjectName;
  Ref<GameObject> m_receiver;
  std::map<std::string, std::weak_ptr<OfferWallPlacement>> m_placements;
  std::shared_ptr<OfferWallSdk*> m_self;  // the receiver's way back; cleared when this goes
};

}  // namespace engine
