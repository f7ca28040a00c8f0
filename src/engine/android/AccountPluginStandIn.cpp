#include "engine/android/AccountPluginStandIn.h"

#include <boost/json.hpp>
#include <charconv>

namespace engine {

namespace {

// Answered methods whose answer is a plain "OnResult" with this request tag.
struct PlainAnswer {
  const char* method;
  int32_t requestTag;
};
constexpr PlainAnswer kPlainAnswers[] = {
    {"getDorlaSN", 15},
    {"resolveAlreadyLoginedUser", 9000},
    {"showTermsOfAgree", 2},
    {"getServiceInfo", 10},
    {"showDataBackup", 7500},
    {"showDataRestore", 7501},
    {"registerPush", 8},
    {"unregisterPush", 9},
    {"showInputCoupon", 17},
    {"showSettlementFund", 0},
    {"getPromotion", 49},
    {"showPromotion", 50},
    {"getSnsConnectionStatus", 7200},
    {"getSnsTokenList", 29},
    {"post", 7300},
    {"postImage", 7301},
    {"fbFetchDeferredAppLink", 7400},
    {"fbAppInvite", 7401},
    {"fbShare", 7402},
    {"loadAchievementData", 8002},
    {"incrementAchievementImmediate", 8003},
    {"unlockAchievementImmediate", 8004},
    {"setStepsAchievementImmediate", 8005},
    {"submitScoreImmediate", 8006},
    {"loadCurrentPlayerLeaderboardScore", 8007},
    {"screenCapture", 8010},
    {"getPlayerStats", 8011},
};

constexpr int32_t kGameServiceScreen = 30;
constexpr int32_t kShowNotice = 52;
constexpr int32_t kRequestPermissions = 48;
constexpr int32_t kNotLogined = -1;
constexpr int32_t kGranted = 0;
constexpr int32_t kDenied = -1;

// The request tag of a sign-in by login type: guest, Facebook, Google+, Twitter,
// Naver, Naver channel, e-mail; any other type is the plain sign-in.
int32_t LoginTag(int32_t loginType) {
  switch (loginType) {
    case 9999: return 9999;
    case 101: return 9998;
    case 103: return 9997;
    case 102: return 9992;
    case 104: return 9991;
    case 3: return 9995;
    case 4: return 9993;
    default: return 9000;
  }
}

// The arguments of a call: a JSON array of strings, as the wrapper writes them.
struct Args {
  bool valid = true;
  boost::json::array items;

  static Args Parse(const std::string& text) {
    Args a;
    if (text.empty()) return a;
    boost::system::error_code ec;
    boost::json::value v = boost::json::parse(text, ec);
    if (ec || !v.is_array()) {
      a.valid = false;
      return a;
    }
    a.items = std::move(v.get_array());
    return a;
  }
  std::string Text(size_t i) const {
    if (i >= items.size() || !items[i].is_string()) return {};
    return std::string(items[i].get_string());
  }
  bool Int(size_t i, int32_t& out) const {
    std::string t = Text(i);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return !t.empty() && ec == std::errc() && end == t.data() + t.size();
  }
};

boost::json::object Body(int32_t tag, int32_t code) {
  boost::json::object o;
  o["requestTag"] = tag;
  o["errorCode"] = code;
  return o;
}

}  // namespace

std::shared_ptr<AccountPluginStandIn> AccountPluginStandIn::Register(const std::string& className,
                                                                     AccountPluginConfig config) {
  auto plugin = std::make_shared<AccountPluginStandIn>(className, std::move(config));
  std::weak_ptr<AccountPluginStandIn> weak = plugin;
  AndroidJava::RegisterClass(className, [weak, className](const JavaArgs& args) {
    auto self = weak.lock();
    if (!self) return JavaResult::Throw("java.lang.InstantiationException", className);
    bool activity = !args.empty() && std::holds_alternative<JavaObjectPtr>(args[0]) &&
                    std::get<JavaObjectPtr>(args[0]) != nullptr;
    bool serviceId = args.size() == 1 || (args.size() == 2 && std::holds_alternative<std::string>(args[1]));
    if (!activity || !serviceId)
      return JavaResult::Throw("java.lang.NoSuchMethodException", className + ".<init> with these arguments");
    self->m_constructions++;
    self->m_constructorArgs = args;
    return JavaResult::Return(JavaObjectPtr(self));
  });
  return plugin;
}

void AccountPluginStandIn::Unregister(const std::string& className) { AndroidJava::UnregisterClass(className); }

AccountPluginStandIn::AccountPluginStandIn(std::string className, AccountPluginConfig config)
    : JavaObject(std::move(className)), m_config(std::move(config)) {
  SetField("loginType", int32_t{0});
  SetField("country", int32_t{0});
  SetField("locale", int32_t{0});
  SetField("uuid", std::string());
  SetField("isEnableGamePlatform", false);
  DefineMethod("ExecuteMethod", [this](const JavaArgs& args) { return ExecuteMethod(args); });
}

std::vector<AccountPluginStandIn::Call> AccountPluginStandIn::CallsOf(const std::string& method) const {
  std::vector<Call> out;
  for (const Call& c : m_calls)
    if (c.method == method) out.push_back(c);
  return out;
}

void AccountPluginStandIn::DeliverNotification(const std::string& json) const {
  AndroidJava::SendMessage(kReceiverObject, "OnReceiveNotification", json);
}

JavaResult AccountPluginStandIn::ExecuteMethod(const JavaArgs& args) {
  bool shape = args.size() == 4 && std::holds_alternative<JavaObjectPtr>(args[0]) &&
               std::holds_alternative<std::string>(args[1]) && std::holds_alternative<std::string>(args[2]) &&
               std::holds_alternative<std::string>(args[3]);
  if (!shape)
    return JavaResult::Throw("java.lang.IllegalArgumentException",
                             "ExecuteMethod takes (activity, method, arguments, callId)");
  Call call;
  call.method = std::get<std::string>(args[1]);
  call.args = std::get<std::string>(args[2]);
  call.callId = std::get<std::string>(args[3]);
  auto current = AndroidJavaClass(AndroidJava::kPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
  call.withCurrentActivity = current && current->GetRawObject() == std::get<JavaObjectPtr>(args[0]);
  m_calls.push_back(call);
  Dispatch(call.method, call.args, call.callId);
  return JavaResult::Return();
}

void AccountPluginStandIn::Answer(const std::string& message, const std::string& payload,
                                  const std::string& callId) const {
  AndroidJava::SendMessage(kReceiverObject, message, payload + "$" + callId);
}

void AccountPluginStandIn::Dispatch(const std::string& method, const std::string& argText, const std::string& callId) {
  AccountPluginConfig& c = m_config;
  const bool notice = method == "showNotice" && argText == "useCloseListener";
  const Args args = notice ? Args{} : Args::Parse(argText);

  // Synchronous reads refresh a public field; setters change the device; neither answers.
  if (method == "loadLoginType") return SetField("loginType", c.signedIn ? c.loginType : kNotLogined);
  if (method == "loadCountry") return SetField("country", c.country);
  if (method == "loadLocale") return SetField("locale", c.locale);
  if (method == "loadUUID") return SetField("uuid", c.uuid);
  if (method == "isEnableGamePlatform") return SetField("isEnableGamePlatform", c.gamePlatformEnabled);
  if (method == "setCountry" || method == "setLocale") {
    int32_t value = 0;
    if (args.Int(0, value)) (method == "setCountry" ? c.country : c.locale) = value;
    return;
  }
  if (method == "gcmInit") {
    if (c.gcmResult) AndroidJava::SendMessage(kReceiverObject, "OnGCMResult", std::to_string(*c.gcmResult));
    return;
  }
  if (callId.empty() || c.silent.count(method)) return;

  const AccountPluginConfig::Failure* failure = c.FailureOf(method);
  if (!args.valid) failure = nullptr;
  // An "OnResult" with the tag: the configured failure, invalid arguments, or
  // success with `result`. Returns whether it succeeded.
  auto reply = [&](int32_t tag, boost::json::object result, const char* message = "OnResult") {
    boost::json::object body = Body(tag, 0);
    bool ok = args.valid && !failure;
    if (!ok) {
      body["errorCode"] = failure ? failure->errorCode : kInvalidArgs;
      body["errorText"] = failure ? failure->errorText : std::string("invalid arguments");
      result.clear();
    }
    body["result"] = std::move(result);
    Answer(message, boost::json::serialize(body), callId);
    return ok;
  };
  auto signIn = [&](int32_t loginType) {
    c.signedIn = true;
    c.loginType = loginType;
  };

  if (method == "enterHub") {
    // The platform's entry signs the player in with the device's account when needed.
    if (reply(38, {})) c.signedIn = true;
    return;
  }
  if (method == "login") {
    int32_t type = c.loginType;
    if (!args.items.empty()) args.Int(0, type);
    boost::json::object result;
    result["loginType"] = type;
    if (reply(LoginTag(type), std::move(result))) signIn(type);
    return;
  }
  if (method == "loginForKakao" || method == "DLLogin") {
    bool kakao = method == "loginForKakao";
    if (reply(kakao ? 9996 : 0, {})) signIn(kakao ? c.loginType : 1);
    return;
  }
  if (method == "logout" || method == "unregisterService") {
    if (reply(method == "logout" ? 3 : 4, {})) c.signedIn = false;
    return;
  }
  if (method == "recoverUser") {
    if (reply(20, {})) c.signedIn = true;
    return;
  }
  if (method == "getUserInfo") {
    if (!c.signedIn && !failure) {
      boost::json::object body = Body(5, kNotSignedIn);
      body["errorText"] = "not signed in";
      body["result"] = boost::json::object();
      return Answer("OnResult", boost::json::serialize(body), callId);
    }
    boost::json::object result;
    result["dpsn"] = c.serial;
    result["dpaCode"] = c.accountCode;
    result["pushAgree"] = c.pushAgree;
    result["loginType"] = c.loginType;
    reply(5, std::move(result));
    return;
  }
  if (method == "getLoginType") {
    boost::json::object result;
    result["loginType"] = c.signedIn ? c.loginType : kNotLogined;
    reply(10000, std::move(result));
    return;
  }
  if (method == "getAdvertisingId") {
    boost::json::object result;
    result["adId"] = c.adId;
    reply(53, std::move(result));
    return;
  }
  if (method == "getCountryFromServer") {
    boost::json::object result;
    result["countryCode"] = c.serverCountry;
    reply(32, std::move(result));
    return;
  }
  if (method == "setPushAgreement") {
    int32_t agree = 0;
    args.Int(0, agree);
    if (reply(agree == 1 ? 39 : 40, {})) c.pushAgree = agree == 1 ? 1 : 0;
    return;
  }
  if (method == "showPushNSmsSetting") {
    reply(c.pushAgree == 1 ? 39 : 40, {});
    return;
  }
  if (method == "connectGamePlatform" || method == "disconnectGamePlatform" || method == "logoutGamePlatform") {
    bool connect = method == "connectGamePlatform";
    int32_t tag = connect ? 8008 : method == "disconnectGamePlatform" ? 8009 : 8012;
    if (reply(tag, {})) c.gamePlatformEnabled = connect;
    return;
  }
  if (method == "snsConnect" || method == "snsDisconnect" || method == "getSnsUserInfo") {
    int32_t type = 0;
    args.Int(0, type);
    int32_t base = method == "snsConnect" ? 7000 : method == "snsDisconnect" ? 7050 : 7099;
    reply(base + (type - 100), {});
    return;
  }
  if (method == "getFriends" || method == "fbGetFriends") {
    boost::json::object result;
    result["hasNext"] = 0;
    result["list"] = boost::json::array();
    reply(13, std::move(result));
    return;
  }
  if (method == "showAchievement" || method == "showAllLeaderBoard" || method == "showLeaderBoard") {
    reply(kGameServiceScreen, {}, "OnGameServiceClose");
    return;
  }
  if (notice) {
    boost::json::object body = Body(kShowNotice, 0);
    body["screenName"] = "notice";
    return Answer("OnClose", boost::json::serialize(body), callId);
  }
  if (method == "showBanner") {
    if (failure || !args.valid) return void(reply(43, {}, "OnBannerFailed"));
    if (c.bannerLanding) Answer("OnBannerClick", *c.bannerLanding, callId);
    return Answer("OnBannerDismiss", "", callId);
  }
  if (method == "showEndingBanner") {
    if (failure) return void(reply(45, {}, "OnEndingBannerFailed"));
    if (c.endingBanner == "exit") return Answer("OnEndingBannerExit", "", callId);
    if (c.endingBanner == "dismiss") return Answer("OnEndingBannerDismiss", "", callId);
    return;
  }
  if (method == "showPlate") {
    for (const std::string& action : c.plateActions) Answer("OnActionPerformedResult", action, callId);
    return;
  }
  if (method == "requestPermissions") {
    boost::json::object body;
    int32_t code = 0;
    args.Int(1, code);
    body["requestTag"] = kRequestPermissions;
    body["requestCode"] = code;
    boost::json::array names, grants;
    if (!args.items.empty() && args.items[0].is_array())
      for (const auto& n : args.items[0].get_array()) {
        names.push_back(n);
        grants.push_back(c.permissionsGranted ? kGranted : kDenied);
      }
    body["permissions"] = std::move(names);
    body["grantResults"] = std::move(grants);
    return Answer("OnRequestPermissionsResult", boost::json::serialize(body), callId);
  }
  for (const PlainAnswer& p : kPlainAnswers)
    if (method == p.method) return void(reply(p.requestTag, {}));
  // Anything else is one-way for the plugin.
}

}  // namespace engine
