#pragma once
// Stand-in for the Android side of the offer-wall and analytics SDK, behind the
// bridge: the static methods that engine::OfferWallSdk calls, registered under
// the class name the game is configured with, answering as the configuration
// says (OfferWallPluginConfig) and recording what the game asked for.
//
// Answers come later, from the next frame on, as text messages to the receiver
// object named in "connect", as the real SDK's do. A content request answers
// "OnRequestSuccess" and, for an offer, "OnContentReady"; the placement's
// "isContentAvailable" and "isContentReady" turn true when those answers
// arrive, not before. Showing an offer answers "OnContentShow" (and
// "OnRewardRequest" when configured) and, unless it stays, "OnContentDismiss";
// a shown offer is used up. "dismissContent" closes the offers that stay.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/android/AndroidJava.h"
#include "engine/android/OfferWallPluginConfig.h"

namespace engine {

class OfferWallPluginStandIn {
 public:
  struct TrackedEvent {
    std::string category;
    std::string name;
    std::string parameter1;
    std::string parameter2;
    int64_t value = 0;
    bool withParameters = false;
  };
  class Placement;

  static std::shared_ptr<OfferWallPluginStandIn> Register(const std::string& className, OfferWallPluginConfig config);
  static void Unregister(const std::string& className);

  OfferWallPluginStandIn(std::string className, OfferWallPluginConfig config);

  OfferWallPluginConfig& config() { return m_config; }
  bool connected() const { return m_connected; }
  const std::vector<std::string>& connectKeys() const { return m_connectKeys; }
  // Placement names in the order they were created, requested, shown.
  const std::vector<std::string>& created() const { return m_created; }
  const std::vector<std::string>& requested() const { return m_requested; }
  const std::vector<std::string>& shown() const { return m_shown; }
  int dismissCalls() const { return m_dismissCalls; }
  const std::vector<std::string>& completedActions() const { return m_completedActions; }

  const std::vector<TrackedEvent>& events() const { return m_events; }
  void ClearEvents() { m_events.clear(); }
  const std::string& userId() const { return m_userId; }
  int32_t userLevel() const { return m_userLevel; }
  int32_t friendCount() const { return m_friendCount; }
  // The value of a user cohort variable; "" when never set.
  std::string Cohort(int32_t variable) const;

 private:
  friend class Placement;
  JavaResult Connect(const JavaArgs& args);
  JavaResult CreatePlacement(const JavaArgs& args);
  JavaResult Track(const JavaArgs& args);
  JavaResult DismissContent();
  void Send(const std::string& method, const std::string& payload) const;

  std::weak_ptr<OfferWallPluginStandIn> m_weakSelf;
  std::string m_className;
  OfferWallPluginConfig m_config;
  bool m_connected = false;
  std::string m_receiverObject;
  std::vector<std::string> m_connectKeys;
  std::vector<std::string> m_created, m_requested, m_shown;
  std::vector<std::shared_ptr<Placement>> m_placements;
  int m_dismissCalls = 0;
  std::vector<std::string> m_completedActions;
  std::vector<TrackedEvent> m_events;
  std::string m_userId;
  int32_t m_userLevel = 0;
  int32_t m_friendCount = 0;
  std::map<int32_t, std::string> m_cohorts;
};

}  // namespace engine
