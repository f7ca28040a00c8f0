/*
 * Turns the game's calls into calls on the SDK's Java objects, and the text messages that come
 * back into delegate calls. Static calls first pass Reachable, which stops them off Android or
 * with an empty class name. Connect makes the scene object whose component forwards each message
 * by name to HandleEvent, so no event arrives before it. HandleEvent finds the placement through
 * weak references kept by CreatePlacement; the game must therefore hold a placement for as long as
 * it wants its events.
 */
#include "engine/android/OfferWallSdk.h"

#include <boost/json.hpp>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"
#include "engine/TemplateFields.h"

namespace engine {

namespace {

bool IsAndroid() { return Application::platform() == RuntimePlatform::Android; }

AndroidJavaObject CurrentActivity() {
  AndroidJavaClass player(AndroidJava::kPlayerClass);
  // A failed read becomes a null object, which Connect tests for.
  return player.GetStatic<AndroidJavaObject>("currentActivity").value_or(AndroidJavaObject());
}

// The SDK's events, each a text message to the receiver object.
#define OFFER_WALL_EVENTS(X) \
  X(OnConnectSuccess)        \
  X(OnConnectFailure)        \
  X(OnRequestSuccess)        \
  X(OnContentReady)          \
  X(OnContentShow)           \
  X(OnContentDismiss)        \
  X(OnRequestFailure)        \
  X(OnPurchaseRequest)       \
  X(OnRewardRequest)

// The scene object's one component: hands every event to the SDK object that
// made it, while that lives.
class OfferWallEventReceiver : public Behaviour {
 public:
  // Refers to a shared cell that holds the SDK object's address. The cell is nulled and then
  // released with that object, so a message that still reaches this component finds nothing
  // instead of a dangling pointer.
  std::weak_ptr<OfferWallSdk*> sdk;

// Makes one method per listed event and passes on its own name as text. An event added to the list
// also needs its branch in HandleEvent, which would otherwise drop it as unknown.
#define OFFER_WALL_EVENT_METHOD(name) \
  void name(const std::string& text) { Forward(#name, text); }
  OFFER_WALL_EVENTS(OFFER_WALL_EVENT_METHOD)
#undef OFFER_WALL_EVENT_METHOD

  // Its events by name, in the running engine's registry (once per engine).
  static void Register() {
    if (ComponentRegistry::Instance().Find("OfferWallEventReceiver")) return;
    auto type = RegisterComponent<OfferWallEventReceiver>("OfferWallEventReceiver");
#define OFFER_WALL_EVENT_REGISTER(name) type.Method(#name, &OfferWallEventReceiver::name);
    OFFER_WALL_EVENTS(OFFER_WALL_EVENT_REGISTER)
#undef OFFER_WALL_EVENT_REGISTER
  }

 private:
  void Forward(const char* method, const std::string& text) {
    auto self = sdk.lock();
    if (self && *self) (*self)->HandleEvent(method, text);
  }
};

// A missing key and a value that is not a string both give empty text, so handlers can't tell
// these from an empty string.
std::string TextOf(const boost::json::object& o, const char* key) {
  const boost::json::value* v = o.if_contains(key);
  return v && v->is_string() ? std::string(v->get_string()) : std::string();
}

}  // namespace

// ---------------------------------------------------------------- placements

void OfferWallPlacement::RequestContent() const { m_object.Call("requestContent"); }

bool OfferWallPlacement::IsContentAvailable() const {
  // A null object is not called at all, and a call without a result counts as not available.
  return !m_object.IsNull() && m_object.Call<bool>("isContentAvailable").value_or(false);
}

bool OfferWallPlacement::IsContentReady() const {
  return !m_object.IsNull() && m_object.Call<bool>("isContentReady").value_or(false);
}

void OfferWallPlacement::ShowContent() const { m_object.Call("showContent"); }

// ---------------------------------------------------------------- the SDK

OfferWallSdk::OfferWallSdk(std::string className, std::string receiverObjectName)
    : m_className(std::move(className)),
      m_receiverObjectName(std::move(receiverObjectName)),
      m_self(std::make_shared<OfferWallSdk*>(this)) {}

OfferWallSdk::~OfferWallSdk() {
  *m_self = nullptr;
  // The scene object or the engine may have gone first. The cell is already null here, so events
  // that arrive before the object is removed are ignored.
  if (GameObject* go = m_receiver.Get(); go && Engine::Current()) Object::Destroy(go);
}

bool OfferWallSdk::Reachable() const { return IsAndroid() && !m_className.empty(); }

bool OfferWallSdk::CallStatic(const char* method, const JavaArgs& args) const {
  if (!Reachable()) return false;
  return AndroidJavaClass(m_className).CallStatic(method, args);
}

bool OfferWallSdk::IsConnected() const {
  if (!Reachable()) return false;
  return AndroidJavaClass(m_className).CallStatic<bool>("isConnected").value_or(false);
}

void OfferWallSdk::Connect(const std::string& sdkKey) {
  if (!Reachable()) return;
  // The receiver must exist before "connect" is sent, as the answers are addressed to it by name.
  // Later calls reuse it, and make a new one only if it has been destroyed.
  if (!m_receiver.Get()) {
    Engine* eng = Engine::Current();
    if (!eng) return;
    GameObject* go = GameObject::Create(m_receiverObjectName);
    OfferWallEventReceiver::Register();
    go->AddComponent<OfferWallEventReceiver>()->sdk = m_self;
    eng->scenes().DontDestroyOnLoad(go);
    m_receiver = go;
  }
  AndroidJavaObject activity = CurrentActivity();
  // Without an activity nothing is sent, so neither connect event follows. The receiver stays for
  // the next attempt.
  if (activity.IsNull()) return;
  CallStatic("connect", {activity, sdkKey, m_receiverObjectName});
}

std::shared_ptr<OfferWallPlacement> OfferWallSdk::CreatePlacement(const std::string& name) {
  if (!Reachable()) return nullptr;
  std::optional<AndroidJavaObject> object =
      AndroidJavaClass(m_className).CallStatic<AndroidJavaObject>("createPlacement", {name});
  // An empty optional means that the call gave no result, a null object that the SDK returned
  // none; the caller gets null for both.
  if (!object || object->IsNull()) return nullptr;
  auto placement = std::make_shared<OfferWallPlacement>(name, std::move(*object));
  // Weak, so this map doesn't keep placements alive. There is one entry per name: creating
  // "AppLaunch1" twice sends later events for that name to the second object.
  m_placements[name] = placement;
  return placement;
}

void OfferWallSdk::DismissContent() const { CallStatic("dismissContent", {}); }

void OfferWallSdk::ActionComplete(const std::string& requestId) const { CallStatic("actionComplete", {requestId}); }

void OfferWallSdk::TrackEvent(const std::string& category, const std::string& name, int64_t value) const {
  // Three arguments here and five in the overload below; the Java side has one method name for
  // both forms.
  CallStatic("trackEvent", {category, name, value});
}

void OfferWallSdk::TrackEvent(const std::string& category, const std::string& name, const std::string& parameter1,
                              const std::string& parameter2, int64_t value) const {
  CallStatic("trackEvent", {category, name, parameter1, parameter2, value});
}

void OfferWallSdk::SetUserID(const std::string& userId) const { CallStatic("setUserID", {userId}); }

void OfferWallSdk::SetUserLevel(int32_t level) const { CallStatic("setUserLevel", {level}); }

void OfferWallSdk::SetUserFriendCount(int32_t friendCount) const {
  CallStatic("setUserFriendCount", {friendCount});
}

void OfferWallSdk::SetUserCohortVariable(int32_t variable, const std::string& value) const {
  CallStatic("setUserCohortVariable", {variable, value});
}

void OfferWallSdk::HandleEvent(const std::string& method, const std::string& payload) {
  // The connection events return before the payload is looked at, so it may be empty or any text.
  if (method == "OnConnectSuccess") return OnConnectSuccess.Invoke();
  if (method == "OnConnectFailure") return OnConnectFailure.Invoke();

  auto drop = [&](const char* why) {
    Console::Warning("OfferWallSdk: event " + method + " dropped: " + why);
  };
  // The events of a placement: its name alone, or a JSON object naming it.
  const bool named = method == "OnRequestSuccess" || method == "OnContentReady" || method == "OnContentShow" ||
                     method == "OnContentDismiss";
  const bool detailed = method == "OnRequestFailure" || method == "OnPurchaseRequest" || method == "OnRewardRequest";
  if (!named && !detailed) return drop("unknown event");

  boost::json::object details;
  std::string name = payload;
  // A detailed event carries its placement inside the JSON: {"placement":"AppLaunch1","error":"no
  // fill"} gives the name "AppLaunch1", and the error is read further down. For the other events
  // the whole payload is the name.
  if (detailed) {
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(payload, ec);
    if (ec || !v.is_object()) return drop("the payload is not a JSON object");
    details = std::move(v.get_object());
    name = TextOf(details, "placement");
  }
  auto it = m_placements.find(name);
  // The locked pointer keeps the placement alive during Invoke, even if a handler releases the
  // game's last reference to it.
  std::shared_ptr<OfferWallPlacement> placement = it == m_placements.end() ? nullptr : it->second.lock();
  if (!placement) return drop("no such placement");

  if (method == "OnRequestSuccess") return OnRequestSuccess.Invoke(*placement);
  if (method == "OnContentReady") return OnContentReady.Invoke(*placement);
  if (method == "OnContentShow") return OnContentShow.Invoke(*placement);
  if (method == "OnContentDismiss") return OnContentDismiss.Invoke(*placement);
  if (method == "OnRequestFailure") return OnRequestFailure.Invoke(*placement, TextOf(details, "error"));
  if (method == "OnPurchaseRequest")
    return OnPurchaseRequest.Invoke(*placement, TextOf(details, "requestId"), TextOf(details, "productId"));
  // Only "OnRewardRequest" gets this far. The quantity stays 0 when it is missing, not an integer
  // or outside the int32_t range: 1 gives 1, while 1.5 and 3000000000 both give 0. The event is
  // raised in each case, so a handler must expect 0.
  int32_t quantity = 0;
  if (const boost::json::value* q = details.if_contains("quantity"); q && q->is_int64()) {
    int64_t n = q->get_int64();
    if (n >= INT32_MIN && n <= INT32_MAX) quantity = static_cast<int32_t>(n);
  }
  OnRewardRequest.Invoke(*placement, TextOf(details, "requestId"), TextOf(details, "itemId"), quantity);
}

}  // namespace engine
