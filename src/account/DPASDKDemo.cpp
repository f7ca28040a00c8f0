#include "account/DPASDKDemo.h"

#include <boost/json.hpp>
#include <cstdlib>

#include "account/DPAccount.h"
#include "account/DPAccountSettings.h"
#include "account/DPCSInfo.h"
#include "account/DPDictionary.h"
#include "account/DPErrorCode.h"
#include "account/DPNotificationData.h"
#include "account/DPResult.h"
#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/GUI.h"

namespace {

constexpr const char* kPlacement = "placement_1";
constexpr const char* kSampleLink = "https://example.com/game";
constexpr const char* kSamplePicture = "https://example.com/game/preview.png";

std::string Flag(bool b) { return b ? "True" : "False"; }

bool IsLoginTag(int32_t tag) {
  return tag == 0 || tag == 9000 || tag == 9987 || tag == 9991 || tag == 9992 || (tag >= 9995 && tag <= 9999);
}

DPCSInfo CustomerInfo(bool withName) {
  DPCSInfo info;
  info.Add("GameID", "5");
  info.Add("ChracterName", withName ? std::optional<std::string>("A") : std::nullopt);
  info.questionInfos = std::vector<std::string>{"GameVersion", "CHRACTERID"};
  return info;
}

}  // namespace

void DPASDKDemo::Start() {
  apiButtonWidth = static_cast<float>(engine::Screen::width()) * 0.5f;
  apiButtonHeight = static_cast<float>(engine::Screen::height()) * 0.08f;
  if (const DPAccountSettings* settings = DPAccountSettings::Get()) SENDER_ID = settings->pushSenderID;
  for (const char* variable : kSampleVariables) {
    const char* value = std::getenv(variable);
    m_samples.emplace_back(variable, value ? value : "");
  }
  BuildPages();
  account = DPAccount::Instance();
  if (!account) return;
  GLog::Log("Register Push OnStart");
  account->pushInit(this, nullptr, false, SENDER_ID);
  account->EnterHub(this);
}

const std::string& DPASDKDemo::Sample(const char* variable) const {
  static const std::string none;
  for (const auto& [name, value] : m_samples)
    if (name == variable) return value;
  return none;
}

void DPASDKDemo::WithSample(const char* variable, const std::function<void(const std::string&)>& call) {
  const std::string& value = Sample(variable);
  if (value.empty()) {
    msg = std::string("set ") + variable + " to try this";
    return;
  }
  call(value);
}

void DPASDKDemo::WithSamples(const char* first, const char* second,
                             const std::function<void(const std::string&, const std::string&)>& call) {
  WithSample(first, [&](const std::string& a) { WithSample(second, [&](const std::string& b) { call(a, b); }); });
}

engine::Rect DPASDKDemo::rectForButton(int cellX, int cellY) const {
  return {static_cast<float>(cellX) * apiButtonWidth, static_cast<float>(cellY) * apiButtonHeight, apiButtonWidth,
          apiButtonHeight};
}

// ---------------------------------------------------------------- the pages

void DPASDKDemo::BuildPages() {
  DPASDKDemo* self = this;
  auto a = [self] { return self->account; };
  std::vector<Entry> auth = {
      {"Login", [=] { a()->Login(self); }},
      {"UserInfo", [=] { a()->GetUserInfo(self); }},
      {"Logout", [=] { a()->Logout(self); }},
      {"UnregisterService", [=] { a()->UnregisterService(self); }},
      {"recoverUser", [=] { a()->RecoverUser(self); }},
      {"GuestLogin", [=] { a()->Login(DPLoginType::DPLoginTypeGuest, self); }},
      {"FriendList(Friends)", [=] { a()->GetFriends(self->hasNext, DPAccount::FRIEND_FILTER_TYPE_FRIENDS, self); }},
      {"FriendList(Invites)", [=] { a()->GetFriends(self->hasNext, DPAccount::FRIEND_FILTER_TYPE_INVITES, self); }},
      {"GetLoginType", [=] { self->msg = "logintype = " + ToString(a()->GetLoginType()); }},
      {"LoginForKakao",
       [=] {
         self->WithSamples(kKakaoId, kKakaoToken,
                           [=](const std::string& id, const std::string& token) { a()->LoginForKakao(id, token, self); });
       }},
      {"ShowTermsOfAgree", [=] { a()->ShowTermsOfAgree(self); }},
      {"RegisterPush", [=] { a()->RegisterPush(self); }},
      {"showDataBackup", [=] { a()->ShowDataBackup(self); }},
      {"showDataRestore", [=] { a()->ShowDataRestore(self); }},
      {"enterHub", [=] { a()->EnterHub(self); }},
      {"showSettlementFund", [=] { a()->ShowSettlementFund("Sample Gem Pack", "1200", self); }},
      {"DLLogin",
       [=] {
         self->WithSamples(kLoginId, kLoginPassword,
                           [=](const std::string& id, const std::string& pw) { a()->DLLogin(id, pw, self); });
       }},
      {"GetDorlaSN", [=] { a()->GetDorlaSN(self); }},
  };
  std::vector<Entry> other = {
      {"Banner", [=] { a()->ShowBanner("1", self); }},
      {"ShowNotice", [=] { a()->ShowNotice(self); }},
      {"ShowFAQ", [=] { a()->ShowFAQ(); }},
      {"ConditionalBanner", [=] { a()->GetPromotion(kPlacement, self); }},
      {"Global CS",
       [=] {
         DPCSInfo info = CustomerInfo(true);
         a()->ShowCustomerService(&info);
       }},
      {"DP Plate",
       [=] {
         DPCSInfo info = CustomerInfo(false);
         a()->ShowPlate(0, &info, self);
       }},
      {"Share", [=] { a()->Share("Sample Title", "Sample text to share", kSampleLink); }},
      {"LocalPush Reserve",
       [=] {
         a()->dispatchLocalPush({121, "121 - DPA Local Push Test for Android A-yo!!",
                                 boost::json::serialize(boost::json::object{{"t1", "t2"}}), {0, 0, 0, 0, 1, 0},
                                 DPAccount::LOCAL_PUSH_TYPE_AFTER});
         a()->dispatchLocalPush({122, "122 - DPA Local Push Test for Android A-yo!!", "", {2014, 9, 23, 10, 1, 12},
                                 DPAccount::LOCAL_PUSH_TYPE_ON});
         self->msg = "LocalPush Reserve Success";
       }},
      {"LocalPush Cancel",
       [=] {
         a()->cancelLocalPush(122);
         self->msg = "LocalPush Cancel Success";
       }},
      {"LocalPush AllCancel",
       [=] {
         a()->cancelAllLocalPush();
         self->msg = "LocalPush AllCancel Success";
       }},
      {"getCountry", [=] { self->msg = "Country: " + ToString(a()->getCountry()); }},
      {"getLocale", [=] { self->msg = "Locale: " + ToString(a()->getLocale()); }},
      {"setCountry",
       [=] {
         a()->setCountry(a()->getCountry() == DPCountry::Korea ? DPCountry::UnitedStates : DPCountry::Korea);
         self->msg = "Country Setting Success - Result: " + ToString(a()->getCountry());
       }},
      {"setLocale",
       [=] {
         a()->setLocale(a()->getLocale() == DPLocale::KO_KR ? DPLocale::EN_US : DPLocale::KO_KR);
         self->msg = "Locale Setting Success - Result: " + ToString(a()->getLocale());
       }},
      {"sendEvent(AppsFlyer)",
       [=] {
         a()->SendEvent("", "sample_action", "sample_label", "");
         a()->SendEcommerceItem("", "", "", "", 92, 0, "USD");
       }},
      {"getCountryFromServer", [=] { a()->GetCountryFromServer(self); }},
      {"getUUID", [=] { self->msg = a()->getUUID(); }},
      {"FBLogTest",
       [=] {
         DPDictionary params;
         params.Add("mygame_name", "mygame");
         GLog::Log("FBACTIVATE!!!!");
         a()->FBActivateApp();
         a()->FBDeactivateApp();
         GLog::Log("FBPURCHASE!!!!");
         a()->FBLogPurchase(2.22, "USD", nullptr);
         a()->FBLogPurchase(2.22, "USD", &params);
         GLog::Log("FBEVENT!!!!");
         a()->FBLogEvent("fb_mobile_tutorial_completion");
         a()->FBLogEvent("EVENT2", 202.2);
         a()->FBLogEvent("EVENT3", &params);
         a()->FBLogEvent("EVENT4", 202.3, &params);
       }},
      {"GetServiceInfo", [=] { a()->GetServiceInfo(self); }},
      {"Push & SMS", [=] { a()->ShowPushNSms(self); }},
      {"Runtime Permission",
       [=] {
         a()->RequestPermissions({"android.permission.READ_PHONE_STATE", "android.permission.READ_EXTERNAL_STORAGE"},
                                 10, std::string(), self);
       }},
      {"GetAdvertisingId", [=] { a()->GetAdvertisingId(self); }},
      {"EventWebView", [=] { a()->ShowEventWeb(kSampleLink); }},
  };
  std::vector<Entry> sns;
  const std::pair<const char*, DPSnsType> networks[] = {
      {"FB", DPSnsType::DPSnsTypeFaceBook}, {"GP", DPSnsType::DPSnsTypeGooglePlus}, {"TW", DPSnsType::DPSnsTypeTwitter}};
  for (const auto& [name, type] : networks) {
    const DPSnsType t = type;
    sns.push_back({std::string(name) + "Userinfo", [=] { a()->getSnsUserInfo(t, self); }});
    sns.push_back({std::string(name) + "Friend",
                   [=] { a()->GetFriends(t, 0, DPAccount::FRIEND_FILTER_TYPE_FRIENDS, self); }});
    sns.push_back({std::string(name) + "FriendNext",
                   [=] { a()->GetFriends(t, 1, DPAccount::FRIEND_FILTER_TYPE_FRIENDS, self); }});
  }
  std::vector<Entry> snsFacebook = {
      {"FB FetchDeferredAppLink", [=] { a()->FBFetchDeferredAppLink(self); }},
      {"FB AppInvite", [=] { a()->FBAppInvite(kSampleLink, kSamplePicture, self); }},
      {"FB Share",
       [=] { a()->FBShare("Sample Account", "공유합니다", std::string(kSampleLink), std::string(kSamplePicture), self); }},
      {"FB Friends", [=] { a()->FBGetFriends(0, self); }},
      {"FB Friends Next", [=] { a()->FBGetFriends(1, self); }},
      {"FB Debug On", [=] { a()->FBSetIsDebugEnabled(true); }},
      {"FB Debug Off", [=] { a()->FBSetIsDebugEnabled(false); }},
  };
  sns.insert(sns.end(), snsFacebook.begin(), snsFacebook.end());
  auto achievement = [=](const std::function<void(const std::string&)>& call) {
    self->WithSample(kAchievementId, call);
  };
  auto leaderboard = [=](const std::function<void(const std::string&)>& call) {
    self->WithSample(kLeaderboardId, call);
  };
  std::vector<Entry> games = {
      {"showAchievement", [=] { a()->showAchievement(self); }},
      {"showLeaderboard", [=] { leaderboard([=](const std::string& id) { a()->showLeaderBoard(id, self); }); }},
      {"unlock", [=] { achievement([=](const std::string& id) { a()->unlockAchievementImmediate(id, self); }); }},
      {"increment",
       [=] { achievement([=](const std::string& id) { a()->incrementAchievementImmediate(id, 100, self); }); }},
      {"submitScore",
       [=] { leaderboard([=](const std::string& id) { a()->submitScoreImmediate(id, 1212, self); }); }},
      {"acheivementList", [=] { a()->loadAchievementData(true, self); }},
      {"setStepsAchievement",
       [=] { achievement([=](const std::string& id) { a()->setStepsAchievementImmediate(id, 1, self); }); }},
      {"showAllLeaderBoard", [=] { a()->showAllLeaderBoard(self); }},
      {"currentPlayerScore",
       [=] { leaderboard([=](const std::string& id) { a()->loadCurrentPlayerLeaderboardScore(id, 2, 1, self); }); }},
      {"connectGamePlatform", [=] { a()->ConnectGamePlatform(self); }},
      {"disconnectGamePlatform", [=] { a()->DisconnectGamePlatform(self); }},
      {"LogoutGamePlatform", [=] { a()->LogoutGamePlatform(self); }},
      {"isEnableGamePlatform", [=] { self->msg = Flag(a()->IsEnableGamePlatform()); }},
      {"screenCapture", [=] { a()->ScreenCapture(self); }},
      {"getPlayerStats", [=] { a()->GetPlayerStats(false, self); }},
  };
  m_pages = {std::move(auth), std::move(other), std::move(sns), std::move(games)};
}

// ---------------------------------------------------------------- drawing

void DPASDKDemo::OnGUI(engine::Event& e) {
  using engine::GUI;
  using engine::Rect;
  if (e.type == engine::EventType::KeyUp && e.keyCode == engine::KeyCode::Escape) {
    if (account) account->ShowEndingBanner(this);
    e.Use();
    return;
  }
  if (e.type != engine::EventType::Repaint && e.type != engine::EventType::MouseUp) return;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  GUI::TextArea(Rect(0, 0, w * 0.6f, h * 0.4f), msg);
  for (int page = 0; page < 4; ++page)
    if (GUI::Button(Rect(w * 0.6f, h * 0.1f * static_cast<float>(page), w * 0.4f, h * 0.1f), kPages[page])) {
      viewMode = page;
      if (page == 2 && account) account->getSnsConnectionStatus(this);
    }
  scrollPosition = GUI::BeginScrollView(Rect(0, h * 0.4f, w * 0.96f, h * 0.6f), scrollPosition, Rect(0, 0, w, h * 2));
  if (account && viewMode >= 0 && viewMode < static_cast<int32_t>(m_pages.size())) {
    if (viewMode == 2) DrawSnsToggles();
    DrawPage(m_pages[static_cast<size_t>(viewMode)]);
  }
  GUI::EndScrollView();
}

// The page's buttons in two columns, below the toggles on the networks' page.
void DPASDKDemo::DrawPage(const std::vector<Entry>& page) {
  const int firstRow = viewMode == 2 ? 2 : 0;
  for (size_t i = 0; i < page.size(); ++i) {
    const int cell = static_cast<int>(i);
    if (engine::GUI::Button(rectForButton(cell % 2, firstRow + cell / 2), page[i].caption)) {
      page[i].action();
      return;  // the pages may change under a click
    }
  }
}

void DPASDKDemo::DrawSnsToggles() {
  struct Toggle {
    const char* name;
    bool* flag;
    DPSnsType type;
  };
  const Toggle toggles[] = {{"FB:", &bFBConnect, DPSnsType::DPSnsTypeFaceBook},
                            {"GP:", &bGPConnect, DPSnsType::DPSnsTypeGooglePlus},
                            {"TW:", &bTWConnect, DPSnsType::DPSnsTypeTwitter}};
  for (int i = 0; i < 3; ++i) {
    const Toggle& t = toggles[i];
    const bool was = *t.flag;
    if (engine::GUI::Toggle(rectForButton(i % 2, i / 2), was, t.name + Flag(was)) != was) {
      if (was) account->snsDisconnect(t.type, this);
      else account->snsConnect(t.type, this);
    }
  }
}

// ---------------------------------------------------------------- answers

bool DPASDKDemo::AuthFailureText(const DPResult& r, const char* failed) {
  msg = (account && account->isAuthCrashError(r.errorCode) ? std::string("AUTH CRASH") : std::string(failed)) +
        r.ToJsonText();
  return true;
}

void DPASDKDemo::OnResult(const DPResult& r) {
  const auto tag = static_cast<int32_t>(r.requestTag);
  const std::string json = r.ToJsonText();
  const bool ok = r.errorCode == 0;
  if (IsLoginTag(tag)) {
    if (r.errorCode == static_cast<int32_t>(DPErrorCode::CODE_WITHDRAWAL_PROCESSING_BY_THE_USER)) {
      account->RecoverUser(this);
    } else if (r.errorCode == static_cast<int32_t>(DPErrorCode::CODE_USING_DPSN_USER_NEED_RESOLVE)) {
      account->ResolveAlreadyLoginedUser(this);
    } else if (!ok) {
      msg = "FAILED" + json;
    } else {
      msg = "SUCCESS" + json;
      account->pushInit(this, nullptr, false, SENDER_ID);
    }
    return;
  }
  switch (tag) {
    case 5:
      if (ok) msg = "SUCCESS dpsn = " + r.ReadText({"result", "dpsn"}) + " all json:" + json;
      else AuthFailureText(r, "FAILED");
      return;
    case 3:
    case 4:
      if (ok) msg = "SUCCESS" + json;
      else AuthFailureText(r, "FAILED");
      return;
    case 13:
      if (ok) {
        hasNext = r.ReadInt({"result", "hasNext"});
        msg = json;
      } else {
        AuthFailureText(r, "FAILED");
      }
      return;
    case 17:
      msg = "putcoupon " + json;
      return;
    case 38:
      if (ok) msg = "SUCCESS" + json;
      else {
        if (account) account->isAuthCrashError(r.errorCode);
        msg = "FAILED" + json;
      }
      return;
    case 49:
      if (ok) account->ShowPromotion(kPlacement, this);
      else msg = "getPromotion : " + json;
      return;
    case 50:
      msg = (ok ? "close" : "showPromotion : ") + json;
      return;
    case 53:
      msg = ok ? "Success adId = " + r.ReadText({"result", "adId"}) : json;
      return;
    case 7001: case 7002: case 7003: case 7051: case 7052: case 7053: {
      msg = json;
      if (!ok) return;
      const bool connect = tag < 7050;
      const int network = tag % 50;  // 1 Facebook, 2 Twitter, 3 Google+
      (network == 1 ? bFBConnect : network == 2 ? bTWConnect : bGPConnect) = connect;
      return;
    }
    case 7200: {
      msg = json;
      if (!ok) return;
      const boost::json::value* list = r.Find({"result", "list"});
      if (!list || !list->is_array()) return;
      for (const boost::json::value& entry : list->get_array()) {
        const std::string name = DPJson::AsText(DPJson::Find(&entry, {"name"}));
        const bool connected = DPJson::AsInt(DPJson::Find(&entry, {"isConnect"})) == 1;
        if (name == "facebook") bFBConnect = connected;
        else if (name == "googleplus") bGPConnect = connected;
        else if (name == "twitter") bTWConnect = connected;
      }
      return;
    }
    case 8008: case 8009: case 8012:
      msg = (ok ? "Success : " : "Fail : ") + json;
      return;
    default:
      msg = json;
  }
}

void DPASDKDemo::OnRecvNotification(const boost::json::value& recvNotification) {
  msg = boost::json::serialize(recvNotification);
}

void DPASDKDemo::OnGCMResult(int32_t errorCode) { msg = "OnGCMResult = " + std::to_string(errorCode); }

void DPASDKDemo::OnBannerClick(const std::string& landInfo) { msg = "OnBannerClick = " + landInfo; }

void DPASDKDemo::OnBannerFailed(const DPResult& dpResult) { msg = dpResult.ToJsonText(); }

void DPASDKDemo::OnBannerDismiss() { msg = "OnBannerDismiss"; }

void DPASDKDemo::OnEndingBannerClick(const std::string& landInfo) {
  msg = "OnEndingBannerClick = " + landInfo;
  if (account) account->DismissEndingBanner();
}

void DPASDKDemo::OnEndingBannerExit() { engine::Application::Quit(); }

void DPASDKDemo::OnClose(const DPCloseResult& dpResult) { msg = dpResult.screenName; }

void DPASDKDemo::OnActionPerformedResult(const DPResult& dpResult) { msg = dpResult.ToJsonText(); }

void DPASDKDemo::OnRequestPermissionsResult(int32_t requestCode, const std::vector<std::string>& permissions,
                                            const std::vector<int32_t>& grantResults) {
  msg = "requestCode = " + std::to_string(requestCode);
  GLog::Log("permissions:");
  for (const std::string& p : permissions) GLog::Log("{0}", p);
  GLog::Log("grantResults:");
  for (int32_t g : grantResults) GLog::Log("{0}", g);
}
