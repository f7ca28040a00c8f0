/*
 * Plays the SDK's Java class: Register binds its static methods to a weakly held plugin object,
 * which records the calls and answers through Send to the receiver named in "connect". Placement
 * objects carry their own availability flags and point back to the plugin for its configuration
 * and records. When an answer changes a flag, the change is posted to the engine just before the
 * message is sent, and that order lets a handler find the new state.
 */
#include "engine/android/OfferWallPluginStandIn.h"

#include <boost/json.hpp>

#include "engine/Engine.h"

namespace engine {

namespace {

// A missing argument or one of another type reads as empty text, so a method that needs a value
// must test for that itself.
std::string Text(const JavaArgs& args, size_t i) {
  if (i < args.size())
    if (const auto* s = std::get_if<std::string>(&args[i])) return *s;
  return {};
}

// Takes either integer width, as they are separate alternatives of the argument; a missing or
// non-integer argument gives 0.
int64_t Number(const JavaArgs& args, size_t i) {
  if (i >= args.size()) return 0;
  if (const auto* v = std::get_if<int64_t>(&args[i])) return *v;
  if (const auto* v = std::get_if<int32_t>(&args[i])) return *v;
  return 0;
}

JavaResult BadArguments(const char* method) { return JavaResult::Throw("java.lang.IllegalArgumentException", method); }

}  // namespace

// A placement object of the SDK.
class OfferWallPluginStandIn::Placement : public JavaObject {
 public:
  // The owner is held weakly because the plugin keeps its placements by shared pointer; a strong
  // pointer back would make a cycle and neither would be freed.
  Placement(std::weak_ptr<OfferWallPluginStandIn> owner, std::string name)
      : JavaObject("OfferWallPlacement"), m_owner(std::move(owner)), m_name(std::move(name)) {
    DefineMethod("getName", [this](const JavaArgs&) { return JavaResult::Return(m_name); });
    DefineMethod("isContentAvailable", [this](const JavaArgs&) { return JavaResult::Return(m_available); });
    DefineMethod("isContentReady", [this](const JavaArgs&) { return JavaResult::Return(m_ready); });
    DefineMethod("requestContent", [this](const JavaArgs&) { return Request(); });
    DefineMethod("showContent", [this](const JavaArgs&) { return Show(); });
  }

  const std::string& name() const { return m_name; }
  bool showing() const { return m_showing; }
  // Acts just on an offer that Show left open. The flag is cleared before the message is sent, so
  // a second dismissal sends nothing.
  void Dismiss() {
    auto owner = m_owner.lock();
    if (!owner || !m_showing) return;
    m_showing = false;
    owner->Send("OnContentDismiss", m_name);
  }

 private:
  // Flag changes travel with the answers: they take effect when those arrive.
  void Later(std::function<void(Placement&)> change) {
    Engine* eng = Engine::Current();
    if (!eng) return;
    // The placement may be gone when the posted change runs, hence the weak pointer. It works
    // because CreatePlacement makes the object with make_shared; the cast is valid since the
    // pointer comes from this very Placement.
    std::weak_ptr<JavaObject> weak = weak_from_this();
    eng->Post([weak, change = std::move(change)] {
      if (auto self = weak.lock()) change(static_cast<Placement&>(*self));
    });
  }

  JavaResult Request() {
    auto owner = m_owner.lock();
    if (!owner) return JavaResult::Throw("java.lang.IllegalStateException", "the SDK is gone");
    // Recorded before the answer is chosen, so silent and failing requests are in the list too.
    owner->m_requested.push_back(m_name);
    using Content = OfferWallPluginConfig::Content;
    switch (owner->m_config.ContentOf(m_name)) {
      case Content::Silent:
        break;
      case Content::Fail: {
        boost::json::object o{{"placement", m_name}, {"error", "no fill"}};
        owner->Send("OnRequestFailure", boost::json::serialize(o));
        break;
      }
      case Content::None:
        // Withdraws what an earlier request may have made available, for example when the
        // configuration was changed between the two.
        Later([](Placement& p) { p.m_available = p.m_ready = false; });
        owner->Send("OnRequestSuccess", m_name);
        break;
      case Content::Offer:
      case Content::Stay:
        // Two pairs of change and message: the offer is available by the time "OnRequestSuccess"
        // is handled, and becomes ready with the "OnContentReady" that follows.
        Later([](Placement& p) { p.m_available = true; });
        owner->Send("OnRequestSuccess", m_name);
        Later([](Placement& p) { p.m_ready = true; });
        owner->Send("OnContentReady", m_name);
        break;
    }
    return JavaResult::Return();
  }

  JavaResult Show() {
    auto owner = m_owner.lock();
    if (!owner) return JavaResult::Throw("java.lang.IllegalStateException", "the SDK is gone");
    // Showing without a ready offer, or while one is still open, does nothing: no message and no
    // entry in the shown list.
    if (!m_available || !m_ready || m_showing) return JavaResult::Return();
    owner->m_shown.push_back(m_name);
    // Cleared at once and not through Later, so a second "showContent" in the same frame finds no
    // offer; the game has to request again.
    m_available = m_ready = false;  // an offer is seen once
    owner->Send("OnContentShow", m_name);
    // The reward message goes between show and dismiss. With the reward of "AppLaunch1" set to
    // "r7", it carries placement "AppLaunch1", requestId "r7", itemId "offer-reward" and quantity
    // 1.
    if (auto reward = owner->m_config.rewards.find(m_name); reward != owner->m_config.rewards.end()) {
      boost::json::object o{{"placement", m_name}, {"requestId", reward->second}, {"itemId", "offer-reward"},
                            {"quantity", 1}};
      owner->Send("OnRewardRequest", boost::json::serialize(o));
    }
    // The configuration is read again here, so a change made after the request decides whether the
    // offer stays open.
    if (owner->m_config.ContentOf(m_name) == OfferWallPluginConfig::Content::Stay) m_showing = true;
    else owner->Send("OnContentDismiss", m_name);
    return JavaResult::Return();
  }

  std::weak_ptr<OfferWallPluginStandIn> m_owner;
  std::string m_name;
  bool m_available = false;
  bool m_ready = false;
  bool m_showing = false;
};

std::shared_ptr<OfferWallPluginStandIn> OfferWallPluginStandIn::Register(const std::string& className,
                                                                         OfferWallPluginConfig config) {
  AndroidJava::UnregisterClass(className);
  auto plugin = std::make_shared<OfferWallPluginStandIn>(className, std::move(config));
  // Connect and CreatePlacement need a weak pointer to their own object, and it can be set only
  // once the shared one exists.
  plugin->m_weakSelf = plugin;
  std::weak_ptr<OfferWallPluginStandIn> weak = plugin;
  // The registered functions don't keep the plugin alive; the holder of the returned pointer does.
  // After it is gone, the three methods bound here throw, while those registered one by one below
  // don't throw for that reason.
  auto method = [&](const char* name, JavaResult (OfferWallPluginStandIn::*fn)(const JavaArgs&)) {
    AndroidJava::RegisterStaticMethod(className, name, [weak, fn, className](const JavaArgs& args) {
      auto self = weak.lock();
      if (!self) return JavaResult::Throw("java.lang.NoClassDefFoundError", className);
      return ((*self).*fn)(args);
    });
  };
  method("connect", &OfferWallPluginStandIn::Connect);
  method("createPlacement", &OfferWallPluginStandIn::CreatePlacement);
  method("trackEvent", &OfferWallPluginStandIn::Track);
  AndroidJava::RegisterStaticMethod(className, "isConnected", [weak](const JavaArgs&) {
    auto self = weak.lock();
    return JavaResult::Return(self && self->m_connected);
  });
  AndroidJava::RegisterStaticMethod(className, "dismissContent", [weak](const JavaArgs&) {
    auto self = weak.lock();
    return self ? self->DismissContent() : JavaResult::Return();
  });
  AndroidJava::RegisterStaticMethod(className, "actionComplete", [weak](const JavaArgs& args) {
    if (auto self = weak.lock()) self->m_completedActions.push_back(Text(args, 0));
    return JavaResult::Return();
  });
  AndroidJava::RegisterStaticMethod(className, "setUserID", [weak](const JavaArgs& args) {
    if (auto self = weak.lock()) self->m_userId = Text(args, 0);
    return JavaResult::Return();
  });
  AndroidJava::RegisterStaticMethod(className, "setUserLevel", [weak](const JavaArgs& args) {
    if (auto self = weak.lock()) self->m_userLevel = static_cast<int32_t>(Number(args, 0));
    return JavaResult::Return();
  });
  AndroidJava::RegisterStaticMethod(className, "setUserFriendCount", [weak](const JavaArgs& args) {
    if (auto self = weak.lock()) self->m_friendCount = static_cast<int32_t>(Number(args, 0));
    return JavaResult::Return();
  });
  AndroidJava::RegisterStaticMethod(className, "setUserCohortVariable", [weak](const JavaArgs& args) {
    if (args.size() != 2) return BadArguments("setUserCohortVariable");
    if (auto self = weak.lock()) self->m_cohorts[static_cast<int32_t>(Number(args, 0))] = Text(args, 1);
    return JavaResult::Return();
  });
  return plugin;
}

void OfferWallPluginStandIn::Unregister(const std::string& className) { AndroidJava::UnregisterClass(className); }

OfferWallPluginStandIn::OfferWallPluginStandIn(std::string className, OfferWallPluginConfig config)
    : m_className(std::move(className)), m_config(std::move(config)) {}

std::string OfferWallPluginStandIn::Cohort(int32_t variable) const {
  auto it = m_cohorts.find(variable);
  return it == m_cohorts.end() ? std::string() : it->second;
}

void OfferWallPluginStandIn::Send(const std::string& method, const std::string& payload) const {
  // Before a "connect" has named a receiver there is nobody to answer, so the message is dropped.
  if (!m_receiverObject.empty()) AndroidJava::SendMessage(m_receiverObject, method, payload);
}

JavaResult OfferWallPluginStandIn::Connect(const JavaArgs& args) {
  if (args.size() != 3 || !std::holds_alternative<JavaObjectPtr>(args[0])) return BadArguments("connect");
  // The key is noted whatever the outcome, and the receiver must be stored before the first Send
  // below. A later "connect" replaces the receiver.
  m_connectKeys.push_back(Text(args, 1));
  m_receiverObject = Text(args, 2);
  using C = OfferWallPluginConfig::Connect;
  if (m_config.connect == C::Silent) return JavaResult::Return();
  // An empty key fails even when the configuration says success.
  if (m_config.connect == C::Failure || Text(args, 1).empty()) {
    Send("OnConnectFailure", "");
    return JavaResult::Return();
  }
  // Posted ahead of the message, so that "isConnected" is already true when "OnConnectSuccess" is
  // handled.
  std::weak_ptr<OfferWallPluginStandIn> weak = m_weakSelf;
  if (Engine* eng = Engine::Current())
    eng->Post([weak] {
      if (auto self = weak.lock()) self->m_connected = true;
    });
  Send("OnConnectSuccess", "");
  return JavaResult::Return();
}

JavaResult OfferWallPluginStandIn::CreatePlacement(const JavaArgs& args) {
  std::string name = Text(args, 0);
  if (name.empty()) return BadArguments("createPlacement");
  // Every accepted call makes a separate object with its own flags, even for a name used before.
  auto placement = std::make_shared<Placement>(m_weakSelf, name);
  // Kept for the plugin's lifetime, so DismissContent can close an offer whose placement the game
  // has let go.
  m_placements.push_back(placement);
  m_created.push_back(name);
  return JavaResult::Return(JavaObjectPtr(placement));
}

JavaResult OfferWallPluginStandIn::Track(const JavaArgs& args) {
  TrackedEvent e;
  e.category = Text(args, 0);
  e.name = Text(args, 1);
  // The argument count tells the two forms apart: ("shop", "open", 5) gives value 5 without
  // parameters, while five arguments put the value last and set withParameters, even if both
  // parameters are empty. Other counts throw before anything is recorded.
  if (args.size() == 3) {
    e.value = Number(args, 2);
  } else if (args.size() == 5) {
    e.withParameters = true;
    e.parameter1 = Text(args, 2);
    e.parameter2 = Text(args, 3);
    e.value = Number(args, 4);
  } else {
    return BadArguments("trackEvent");
  }
  m_events.push_back(std::move(e));
  return JavaResult::Return();
}

JavaResult OfferWallPluginStandIn::DismissContent() {
  // Counts the calls, including those that find no open offer.
  ++m_dismissCalls;
  for (const auto& p : m_placements)
    if (p->showing()) p->Dismiss();
  return JavaResult::Return();
}

}  // namespace engine
