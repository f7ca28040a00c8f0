// Every operation of the wrapper against the plugin stand-in: the method name and
// the exact argument text that reach "ExecuteMethod", a fresh call id for the
// answered ones, and the answer reaching the listener with the parsed result.

#include <functional>

#include "account/DPErrorCode.h"
#include "account/DPLeaderboardVariant.h"
#include "account/Permission.h"
#include "account/AccountTest.h"

namespace {

using accounttest::AccountTest;
using Listener = std::shared_ptr<accounttest::RecordingListener>;

// Both markers are negative because 0 is a real tag here: DLLogin and ShowSettlementFund are
// answered with it. The test can therefore tell an unanswered row by a tag below zero.
constexpr int kOneWay = -1;      // empty call id, no answer
constexpr int kNoListener = -2;  // a call id is registered, with no listener to answer

// One row of the operation table: the call to make and what it must cause. The argument text is
// compared character by character, including the spaces inside the brackets, so a change in the
// wrapper's formatting fails the row.
struct OperationCase {
  const char* name;
  // Receives a new listener for each row. One-way operations leave the parameter unnamed, and the
  // test then checks that nothing reached it.
  std::function<void(DPAccount&, const Listener&)> call;
  const char* method;
  const char* args;
  int answerTag;  // the request tag the listener receives, kOneWay or kNoListener
};

// Two entries whose order matters: the expected texts list GameID before ChracterName, as they are
// added here. The spelling of the second key is part of those texts.
DPCSInfo GameInfo() {
  DPCSInfo info;
  info.Add("GameID", "5");
  info.Add("ChracterName", "A");
  return info;
}

// A dictionary with a single entry, which the wrapper turns into the JSON text
// {"mygame_name":"mygame"}.
DPDictionary GameParams() {
  DPDictionary d;
  d.Add("mygame_name", "mygame");
  return d;
}

// The expected texts show the wrapper's rules. A call without arguments sends empty text and not
// an empty list; numbers and booleans are sent as quoted text; an absent optional still takes its
// place as an empty string, as in ShowWeb without post data, which sends three elements. The order
// of the rows decides the expected call ids, because the ids are counted through the whole table.
const OperationCase kOperations[] = {
    // sign-in and account
    {"Login", [](DPAccount& a, const Listener& l) { a.Login(l); }, "login", "", 9999},
    {"Login as guest", [](DPAccount& a, const Listener& l) { a.Login(DPLoginType::DPLoginTypeGuest, l); }, "login",
     R"([ "9999" ])", 9999},
    {"Login with Facebook", [](DPAccount& a, const Listener& l) { a.Login(DPLoginType::DPLoginTypeFaceBook, l); },
     "login", R"([ "101" ])", 9998},
    {"LoginForKakao", [](DPAccount& a, const Listener& l) { a.LoginForKakao("kakao-1", "token", l); },
     "loginForKakao", R"([ "kakao-1", "token" ])", 9996},
    {"DLLogin", [](DPAccount& a, const Listener& l) { a.DLLogin("id", "p\"w", l); }, "DLLogin",
     R"([ "id", "p\"w" ])", 0},
    {"GetUserInfo", [](DPAccount& a, const Listener& l) { a.GetUserInfo(l); }, "getUserInfo", "", 5},
    {"Logout", [](DPAccount& a, const Listener& l) { a.Logout(l); }, "logout", "", 3},
    {"GetDorlaSN", [](DPAccount& a, const Listener& l) { a.GetDorlaSN(l); }, "getDorlaSN", "", 15},
    {"GetLoginType", [](DPAccount& a, const Listener& l) { a.GetLoginType(l); }, "getLoginType", "", 10000},
    {"UnregisterService", [](DPAccount& a, const Listener& l) { a.UnregisterService(l); }, "unregisterService", "",
     4},
    {"RecoverUser", [](DPAccount& a, const Listener& l) { a.RecoverUser(l); }, "recoverUser", "", 20},
    {"ResolveAlreadyLoginedUser", [](DPAccount& a, const Listener& l) { a.ResolveAlreadyLoginedUser(l); },
     "resolveAlreadyLoginedUser", "", 9000},
    {"EnterHub", [](DPAccount& a, const Listener& l) { a.EnterHub(l); }, "enterHub", "", 38},
    {"ShowTermsOfAgree", [](DPAccount& a, const Listener& l) { a.ShowTermsOfAgree(l); }, "showTermsOfAgree", "", 2},
    {"GetServiceInfo", [](DPAccount& a, const Listener& l) { a.GetServiceInfo(l); }, "getServiceInfo", "", 10},
    {"GetAdvertisingId", [](DPAccount& a, const Listener& l) { a.GetAdvertisingId(l); }, "getAdvertisingId", "", 53},
    {"GetCountryFromServer", [](DPAccount& a, const Listener& l) { a.GetCountryFromServer(l); },
     "getCountryFromServer", "", 32},
    {"setCountry", [](DPAccount& a, const Listener&) { a.setCountry(DPCountry::Korea); }, "setCountry",
     R"([ "7" ])", kOneWay},
    {"setLocale", [](DPAccount& a, const Listener&) { a.setLocale(DPLocale::KO_KR); }, "setLocale", R"([ "9" ])",
     kOneWay},
    {"ShowDataBackup", [](DPAccount& a, const Listener& l) { a.ShowDataBackup(l); }, "showDataBackup", R"([ "" ])",
     7500},
    {"ShowDataBackup with a title", [](DPAccount& a, const Listener& l) { a.ShowDataBackup("백업", l); },
     "showDataBackup", R"([ "백업" ])", 7500},
    {"ShowDataRestore", [](DPAccount& a, const Listener& l) { a.ShowDataRestore(l); }, "showDataRestore",
     R"([ "" ])", 7501},
    {"isAuthCrashError", [](DPAccount& a, const Listener&) { a.isAuthCrashError(5002); }, "initAccount", "",
     kOneWay},
    // platform screens
    {"ShowNotice", [](DPAccount& a, const Listener&) { a.ShowNotice(); }, "showNotice", "", kOneWay},
    {"ShowFAQ", [](DPAccount& a, const Listener&) { a.ShowFAQ(); }, "showFAQ", "", kOneWay},
    {"ShowWeb", [](DPAccount& a, const Listener&) { a.ShowWeb("커뮤니티", "http://127.0.0.1/c"); }, "showWeb",
     R"([ "커뮤니티", "http://127.0.0.1/c" ])", kOneWay},
    {"ShowWeb without post data", [](DPAccount& a, const Listener&) { a.ShowWeb("t", "u", std::nullopt); },
     "showWeb", R"([ "t", "u", "" ])", kOneWay},
    {"ShowEventWeb", [](DPAccount& a, const Listener&) { a.ShowEventWeb("u"); }, "showEventWeb", R"([ "u" ])",
     kOneWay},
    {"DismissEndingBanner", [](DPAccount& a, const Listener&) { a.DismissEndingBanner(); }, "dismissEndingBanner",
     "", kOneWay},
    {"ShowInputCoupon", [](DPAccount& a, const Listener& l) { a.ShowInputCoupon(l); }, "showInputCoupon", "", 17},
    {"ShowCustomerService",
     [](DPAccount& a, const Listener&) {
       // The info becomes a JSON object written as text inside one argument, which is why its
       // quotes appear escaped in the expected value. It is a named local because the call takes
       // its address.
       DPCSInfo info = GameInfo();
       a.ShowCustomerService(&info);
     },
     "showCustomerService", R"([ "{\"GameID\":\"5\", \"ChracterName\":\"A\"}" ])", kOneWay},
    {"ShowHelpCenter with question infos",
     [](DPAccount& a, const Listener&) {
       DPCSInfo info = GameInfo();
       // Question infos come first in the object although they are set after the entries were
       // added, and they form a real array, not quoted text.
       info.questionInfos = std::vector<std::string>{"GameVersion", "CHRACTERID"};
       a.ShowHelpCenter(&info);
     },
     "showHelpCenter",
     R"([ "{\"questionInfos\":[ \"GameVersion\", \"CHRACTERID\" ], \"GameID\":\"5\", \"ChracterName\":\"A\"}" ])",
     kOneWay},
    {"ShowPlate without info", [](DPAccount& a, const Listener&) { a.ShowPlate(3, nullptr); }, "showPlate",
     R"([ "3", "" ])", kNoListener},
    {"ShowSettlementFund", [](DPAccount& a, const Listener& l) { a.ShowSettlementFund("sword", "1000", l); },
     "showSettlementFund", R"([ "sword", "1000" ])", 0},
    {"GetPromotion", [](DPAccount& a, const Listener& l) { a.GetPromotion("placement_1", l); }, "getPromotion",
     R"([ "placement_1" ])", 49},
    {"ShowPromotion", [](DPAccount& a, const Listener& l) { a.ShowPromotion("placement_1", l); }, "showPromotion",
     R"([ "placement_1" ])", 50},
    {"Share", [](DPAccount& a, const Listener&) { a.Share("t", "c", "u"); }, "commonShare", R"([ "t", "c", "u" ])",
     kOneWay},
    // push and local notifications
    {"RegisterPush", [](DPAccount& a, const Listener& l) { a.RegisterPush(l); }, "registerPush", "", 8},
    {"UnregisterPush", [](DPAccount& a, const Listener& l) { a.UnregisterPush(l); }, "unregisterPush", "", 9},
    {"SetPushAgreement",
     [](DPAccount& a, const Listener& l) { a.SetPushAgreement(DPPushAgreementType::PushAgree, l); },
     "setPushAgreement", R"([ "1" ])", 39},
    {"ShowPushNSms", [](DPAccount& a, const Listener& l) { a.ShowPushNSms(l); }, "showPushNSmsSetting", "", 39},
    {"dispatchLocalPush after a minute",
     [](DPAccount& a, const Listener&) {
       // Unlike most operations this one sends a single object without the surrounding list. The
       // fifth time field is the minute, so 1 there means one minute, and the AFTER type appears
       // as pushType 1. The meta JSON travels as an escaped string.
       a.dispatchLocalPush(DPNotificationData(121, "121 - DPA Local Push Test for Android A-yo!!", R"({"t1":"t2"})",
                                              DPNotificationTime(0, 0, 0, 0, 1, 0), DPAccount::LOCAL_PUSH_TYPE_AFTER));
     },
     "dispatchLocalPush",
     R"({"notificationID":"121", "message":"121 - DPA Local Push Test for Android A-yo!!", )"
     R"("meta":"{\"t1\":\"t2\"}", "pushType":"1", )"
     R"("time":{"year":"0", "month":"0", "day":"0", "hour":"0", "minute":"1", "sec":"0"}})",
     kOneWay},
    {"cancelLocalPush", [](DPAccount& a, const Listener&) { a.cancelLocalPush(122); }, "cancelLocalPush",
     R"([ "122" ])", kOneWay},
    {"cancelAllLocalPush", [](DPAccount& a, const Listener&) { a.cancelAllLocalPush(); }, "cancelAllLocalPush", "",
     kOneWay},
    // game service
    {"showAchievement", [](DPAccount& a, const Listener& l) { a.showAchievement(l); }, "showAchievement", "", 30},
    {"setStepsAchievement", [](DPAccount& a, const Listener&) { a.setStepsAchievement("ach", 1); },
     "setStepsAchievement", R"([ "ach", "1" ])", kOneWay},
    {"setStepsAchievementImmediate",
     [](DPAccount& a, const Listener& l) { a.setStepsAchievementImmediate("ach", 1, l); },
     "setStepsAchievementImmediate", R"([ "ach", "1" ])", 8005},
    {"unlockAchievement", [](DPAccount& a, const Listener&) { a.unlockAchievement("ach"); }, "unlockAchievement",
     R"([ "ach" ])", kOneWay},
    {"unlockAchievementImmediate", [](DPAccount& a, const Listener& l) { a.unlockAchievementImmediate("ach", l); },
     "unlockAchievementImmediate", R"([ "ach" ])", 8004},
    {"incrementAchievement", [](DPAccount& a, const Listener&) { a.incrementAchievement("ach", 3); },
     "incrementAchievement", R"([ "ach", "3" ])", kOneWay},
    {"incrementAchievementImmediate",
     [](DPAccount& a, const Listener& l) { a.incrementAchievementImmediate("ach", 100, l); },
     "incrementAchievementImmediate", R"([ "ach", "100" ])", 8003},
    {"loadAchievementData", [](DPAccount& a, const Listener& l) { a.loadAchievementData(true, l); },
     "loadAchievementData", R"([ "true" ])", 8002},
    {"showAllLeaderBoard", [](DPAccount& a, const Listener& l) { a.showAllLeaderBoard(l); }, "showAllLeaderBoard",
     "", 30},
    {"showLeaderBoard", [](DPAccount& a, const Listener& l) { a.showLeaderBoard("lb", l); }, "showLeaderBoard",
     R"([ "lb" ])", 30},
    {"submitScore", [](DPAccount& a, const Listener&) { a.submitScore("lb", 1212); }, "submitScore",
     R"([ "lb", "1212" ])", kOneWay},
    {"submitScoreImmediate above 2^31",
     [](DPAccount& a, const Listener& l) { a.submitScoreImmediate("lb", 5000000000LL, l); },
     "submitScoreImmediate", R"([ "lb", "5000000000" ])", 8006},
    {"loadCurrentPlayerLeaderboardScore",
     [](DPAccount& a, const Listener& l) {
       // The two constants reach the plugin as their numbers in text form, 2 for the time span and
       // 1 for the collection.
       a.loadCurrentPlayerLeaderboardScore("lb", DPLeaderboardVariant::TIME_SPAN_ALL_TIME,
                                           DPLeaderboardVariant::COLLECTION_SOCIAL, l);
     },
     "loadCurrentPlayerLeaderboardScore", R"([ "lb", "2", "1" ])", 8007},
    {"ConnectGamePlatform", [](DPAccount& a, const Listener& l) { a.ConnectGamePlatform(l); },
     "connectGamePlatform", "", 8008},
    {"DisconnectGamePlatform", [](DPAccount& a, const Listener& l) { a.DisconnectGamePlatform(l); },
     "disconnectGamePlatform", "", 8009},
    {"LogoutGamePlatform", [](DPAccount& a, const Listener& l) { a.LogoutGamePlatform(l); }, "logoutGamePlatform",
     "", 8012},
    {"ScreenCapture", [](DPAccount& a, const Listener& l) { a.ScreenCapture(l); }, "screenCapture", "", 8010},
    {"GetPlayerStats", [](DPAccount& a, const Listener& l) { a.GetPlayerStats(false, l); }, "getPlayerStats",
     R"([ "false" ])", 8011},
    // social networks, app events, analytics
    {"snsConnect", [](DPAccount& a, const Listener& l) { a.snsConnect(DPSnsType::DPSnsTypeFaceBook, l); },
     "snsConnect", R"([ "101" ])", 7001},
    {"snsDisconnect", [](DPAccount& a, const Listener& l) { a.snsDisconnect(DPSnsType::DPSnsTypeTwitter, l); },
     "snsDisconnect", R"([ "102" ])", 7052},
    {"getSnsConnectionStatus", [](DPAccount& a, const Listener& l) { a.getSnsConnectionStatus(l); },
     "getSnsConnectionStatus", "", 7200},
    {"getSnsUserInfo", [](DPAccount& a, const Listener& l) { a.getSnsUserInfo(DPSnsType::DPSnsTypeGooglePlus, l); },
     "getSnsUserInfo", R"([ "103" ])", 7102},
    {"getSnsTokenList", [](DPAccount& a, const Listener& l) { a.getSnsTokenList(l); }, "getSnsTokenList", "", 29},
    {"GetFriends of a network",
     [](DPAccount& a, const Listener& l) { a.GetFriends(DPSnsType::DPSnsTypeFaceBook, 0, "friends", l); },
     "getFriends", R"([ "101", "0", "friends" ])", 13},
    {"Post", [](DPAccount& a, const Listener& l) { a.Post("m", "d", "l", l); }, "post", R"([ "m", "d", "l" ])",
     7300},
    {"PostImage", [](DPAccount& a, const Listener& l) { a.PostImage("m", "i", l); }, "postImage", R"([ "m", "i" ])",
     7301},
    {"FBLogPurchase without parameters", [](DPAccount& a, const Listener&) { a.FBLogPurchase(2.22, "USD", nullptr); },
     "fbLogPurchase", R"([ "2.22", "USD" ])", kOneWay},
    {"FBLogPurchase with parameters",
     [](DPAccount& a, const Listener&) {
       // The parameters are added as a third argument holding escaped JSON; the row above passes
       // null instead, and its list ends after the currency.
       DPDictionary p = GameParams();
       a.FBLogPurchase(2.22, "USD", &p);
     },
     "fbLogPurchase", R"([ "2.22", "USD", "{\"mygame_name\":\"mygame\"}" ])", kOneWay},
    {"FBLogEvent", [](DPAccount& a, const Listener&) { a.FBLogEvent("fb_mobile_tutorial_completion"); },
     "fbLogEvent", R"([ "fb_mobile_tutorial_completion" ])", kOneWay},
    {"FBLogEvent with empty parameters",
     [](DPAccount& a, const Listener&) {
       // An empty dictionary counts as no parameters: the list holds the event name alone and no
       // empty object.
       DPDictionary empty;
       a.FBLogEvent("EVENT3", &empty);
     },
     "fbLogEvent", R"([ "EVENT3" ])", kOneWay},
    {"FBLogEvent with a value", [](DPAccount& a, const Listener&) { a.FBLogEvent("EVENT2", 202.2); }, "fbLogEvent",
     R"([ "EVENT2", "202.2" ])", kOneWay},
    {"FBLogEvent with a value and parameters",
     [](DPAccount& a, const Listener&) {
       // With both extras present the value comes before the parameters, and 202.3 keeps its short
       // decimal form.
       DPDictionary p = GameParams();
       a.FBLogEvent("EVENT4", 202.3, &p);
     },
     "fbLogEvent", R"([ "EVENT4", "202.3", "{\"mygame_name\":\"mygame\"}" ])", kOneWay},
    {"FBActivateApp", [](DPAccount& a, const Listener&) { a.FBActivateApp(); }, "fbActivateApp", "", kOneWay},
    {"FBDeactivateApp", [](DPAccount& a, const Listener&) { a.FBDeactivateApp(); }, "fbDeactivateApp", "", kOneWay},
    {"FBFetchDeferredAppLink", [](DPAccount& a, const Listener& l) { a.FBFetchDeferredAppLink(l); },
     "fbFetchDeferredAppLink", "", 7400},
    {"FBAppInvite", [](DPAccount& a, const Listener& l) { a.FBAppInvite("app", "img", l); }, "fbAppInvite",
     R"([ "app", "img" ])", 7401},
    {"FBShare without links",
     [](DPAccount& a, const Listener& l) { a.FBShare("Sample Account", "공유합니다", std::nullopt, std::nullopt, l); },
     "fbShare", R"([ "Sample Account", "공유합니다", "", "" ])", 7402},
    {"FBGetFriends", [](DPAccount& a, const Listener& l) { a.FBGetFriends(1, l); }, "fbGetFriends", R"([ "1" ])",
     13},
    {"FBSetIsDebugEnabled", [](DPAccount& a, const Listener&) { a.FBSetIsDebugEnabled(true); },
     "fbSetIsDebugEnabled", R"([ "true" ])", kOneWay},
    {"SendEvent", [](DPAccount& a, const Listener&) { a.SendEvent("", "action", "label\n", ""); }, "sendEvent",
     R"([ "", "action", "label\n", "" ])", kOneWay},
    {"SendScreen", [](DPAccount& a, const Listener&) { a.SendScreen("Lobby"); }, "sendScreen", R"([ "Lobby" ])",
     kOneWay},
    {"SendEcommerceTransaction",
     [](DPAccount& a, const Listener&) { a.SendEcommerceTransaction("tx", "shop", 1.5, 0.25, 3, "USD"); },
     "sendEcommerceTransaction", R"([ "tx", "shop", "1.5", "0.25", "3", "USD" ])", kOneWay},
    {"SendEcommerceItem keeps the low 32 bits of the quantity",
     [](DPAccount& a, const Listener&) { a.SendEcommerceItem("", "", "", "", 92, (int64_t{1} << 32) + 1, "USD"); },
     "sendEcommerceItem", R"([ "", "", "", "", "92", "1", "USD" ])", kOneWay},
    {"StartSession", [](DPAccount& a, const Listener&) { a.StartSession(); }, "startSession", "", kOneWay},
    {"EndSession", [](DPAccount& a, const Listener&) { a.EndSession(); }, "endSession", "", kOneWay},
};

// Walks the table with one account object. Each row makes its call, checks what reached the
// plugin, confirms that nothing was answered yet, then lets a frame pass and checks the answer. A
// failed ASSERT ends the whole walk, so the later rows stay untested until that row passes.
TEST_F(AccountTest, EveryOperationSendsItsMethodAndArgumentTextAndItsAnswerReachesTheListener) {
  DPAccount& account = Account();
  int nextId = 2;  // the first call id of a run is "Id2"
  for (const OperationCase& op : kOperations) {
    // Adds the row's name to the failure messages, since all rows share the same check lines.
    SCOPED_TRACE(op.name);
    // A new recorder for each row keeps an answer to an earlier operation from being taken for
    // this one's.
    auto listener = std::make_shared<accounttest::RecordingListener>();
    m_plugin->ClearCalls();
    op.call(account, listener);

    // Exactly one call is required, which also makes LastCall() valid; a wrapper method that sent
    // a second call would fail here.
    ASSERT_EQ(m_plugin->calls().size(), 1u);
    const auto& call = LastCall();
    EXPECT_EQ(call.method, op.method);
    EXPECT_EQ(call.args, op.args);
    EXPECT_TRUE(call.withCurrentActivity);
    // One-way rows must send an empty id. The others count on: Login has Id2, Login as guest Id3
    // and Login with Facebook Id4.
    EXPECT_EQ(call.callId, op.answerTag == kOneWay ? "" : "Id" + std::to_string(nextId));
    // A row without a listener uses up an id as well, since the wrapper registers one for it.
    // ShowPlate without info therefore moves the count on although no answer is checked.
    if (op.answerTag != kOneWay) ++nextId;

    // Answers must wait for a later frame, so that a caller can finish its own work before its
    // listener runs.
    EXPECT_TRUE(listener->events.empty()) << "answered inside the call";
    Step();
    // Covers both markers: after the frame the listener must still be untouched, whether the call
    // was one-way or was made without it.
    if (op.answerTag < 0) {
      EXPECT_TRUE(listener->events.empty());
      continue;
    }
    // One answer and no more; this also guards the index used below.
    ASSERT_EQ(listener->results.size(), 1u);
    // The tag tells which operation the answer belongs to, and it need not be unique:
    // showAchievement, showAllLeaderBoard and showLeaderBoard share 30.
    EXPECT_EQ(static_cast<int>(listener->results[0].requestTag), op.answerTag);
    EXPECT_EQ(listener->results[0].errorCode, 0);
  }
}

// These screens answer through interfaces of their own instead of the common result callback. All
// five calls are made before the first frame passes, so the test also shows that several open ids
// find their way back to the right callbacks.
TEST_F(AccountTest, ScreensWithTheirOwnListenersAreAnsweredThroughTheirCallbacks) {
  DPAccount& account = Account();
  // The same recorder serves as each kind of listener, which puts all callbacks into one ordered
  // list.
  const Listener& l = m_listener;
  account.ShowNotice(l);
  // With a close listener the argument is this bare word, not a bracketed list. The plain
  // ShowNotice in the table sends empty text and no call id.
  EXPECT_EQ(LastCall().args, "useCloseListener");
  EXPECT_EQ(LastCall().callId, "Id2");
  account.ShowBanner("1", l);
  EXPECT_EQ(LastCall().args, R"([ "1" ])");
  account.ShowEndingBanner(l);
  EXPECT_EQ(LastCall().args, "");
  DPCSInfo info = GameInfo();
  account.ShowPlate(0, &info, l);
  // The type comes first as text and the info second as escaped JSON; compare the table's row
  // without info, where an empty string takes the second place.
  EXPECT_EQ(LastCall().args, R"([ "0", "{\"GameID\":\"5\", \"ChracterName\":\"A\"}" ])");
  // The permissions form a nested list inside the argument list, the request code follows as text,
  // and the missing optional becomes an empty string.
  account.RequestPermissions({Permission::READ_PHONE_STATE, Permission::READ_EXTERNAL_STORAGE}, 10, std::nullopt, l);
  EXPECT_EQ(LastCall().args,
            R"([ [ "android.permission.READ_PHONE_STATE", "android.permission.READ_EXTERNAL_STORAGE" ], "10", "" ])");
  // Each of the five calls took one id, from Id2 for the notice to Id6 for this request.
  EXPECT_EQ(LastCall().callId, "Id6");
  Step();

  // Five calls give six events because the banner reports its click and then its dismissal. The
  // order is that of the calls, even though the answers arrive in the same frame.
  std::vector<std::string> expected = {"OnClose",         "OnBannerClick event/42",  "OnBannerDismiss",
                                       "OnEndingBannerExit", "OnActionPerformedResult", "OnRequestPermissionsResult"};
  EXPECT_EQ(l->events, expected);
  EXPECT_EQ(l->screenNames, std::vector<std::string>{"notice"});
  // Only the close and the plate's action carry a result here, so index 1 is the plate's although
  // its event stands fifth in the list.
  ASSERT_EQ(l->results.size(), 2u);
  EXPECT_EQ(static_cast<int>(l->results[1].requestTag), 7600);
  EXPECT_EQ(l->results[1].ReadText({"result"}), "button-1");
  EXPECT_EQ(l->requestCode, 10);
  EXPECT_EQ(l->permissions.size(), 2u);
  EXPECT_EQ(l->grantResults, (std::vector<int32_t>{Permission::PERMISSION_GRANTED, Permission::PERMISSION_GRANTED}));
}

// Push has two lasting listeners, one for registration results and one for notifications. They are
// kept by the wrapper and not tied to a call id, so they stay in use after the call that set them.
TEST_F(AccountTest, PushInitSetsThePushListenerAndTheRegistrationResultArrivesWithoutACallId) {
  DPAccount& account = Account();
  // The recorder fills both listener roles; the boolean and the sender id are all that reaches the
  // plugin.
  account.pushInit(m_listener, m_listener, true, "123456789012");
  EXPECT_EQ(LastCall().method, "gcmInit");
  EXPECT_EQ(LastCall().args, R"([ "true", "123456789012" ])");
  EXPECT_EQ(LastCall().callId, "");
  m_plugin->DeliverNotification(R"({"title":"hello"})");
  // One frame brings both the registration result and the notification delivered above.
  Step();
  EXPECT_EQ(m_listener->gcmCodes, std::vector<int32_t>{0});
  EXPECT_EQ(m_listener->notifications, std::vector<std::string>{R"({"title":"hello"})"});

  // The short form keeps the registration-result listener and replaces the push
  // listener, here by none: notifications are then ignored.
  account.pushInit(nullptr, "123456789012");
  // The short form sends false for the flag it has no parameter for.
  EXPECT_EQ(LastCall().args, R"([ "false", "123456789012" ])");
  m_plugin->DeliverNotification(R"({"title":"again"})");
  Step();
  // Still one, from the first half: the second notification had no listener to go to.
  EXPECT_EQ(m_listener->notifications.size(), 1u);
  // The second registration result did arrive, which shows that its listener was kept.
  EXPECT_EQ(m_listener->gcmCodes.size(), 2u);
}

// Each read first calls a plugin method that refreshes a field and then reads the value within the
// same call, so no step is needed between the request and the check.
TEST_F(AccountTest, SynchronousReadsAskThePluginToRefreshTheFieldBeforeReadingIt) {
  DPAccount& account = Account();
  EXPECT_EQ(account.GetLoginType(), DPLoginType::DPLoginTypeGuest);
  EXPECT_EQ(LastCall().method, "loadLoginType");
  EXPECT_EQ(account.getCountry(), DPCountry::Korea);
  EXPECT_EQ(LastCall().method, "loadCountry");
  EXPECT_EQ(account.getLocale(), DPLocale::KO_KR);
  EXPECT_EQ(LastCall().method, "loadLocale");
  EXPECT_EQ(account.getUUID(), "device-uuid-0001");
  EXPECT_EQ(LastCall().method, "loadUUID");
  EXPECT_TRUE(account.IsEnableGamePlatform());
  EXPECT_EQ(LastCall().method, "isEnableGamePlatform");
  // Synchronous reads take no arguments and have no call id, as no answer is to follow.
  for (const auto& c : m_plugin->calls()) {
    EXPECT_EQ(c.args, "");
    EXPECT_EQ(c.callId, "");
  }
  // Writing and reading back shows that the getter asks the plugin each time: a value kept from
  // the earlier read would still be Korea.
  account.setCountry(DPCountry::UnitedStates);
  EXPECT_EQ(account.getCountry(), DPCountry::UnitedStates);
}

// The check does more than answer yes or no: for a matching code it also calls initAccount, so
// callers should not use it as a plain test.
TEST_F(AccountTest, AuthCrashCodesReinitialiseTheAccountAndOtherCodesSendNothing) {
  DPAccount& account = Account();
  for (int32_t code : {5001, 5002, 5003, 90502, 90707}) {
    // Cleared for each code, so the single call checked below belongs to this code and not to the
    // one before it.
    m_plugin->ClearCalls();
    EXPECT_TRUE(account.isAuthCrashError(code)) << code;
    ASSERT_EQ(m_plugin->calls().size(), 1u);
    EXPECT_EQ(LastCall().method, "initAccount");
  }
  m_plugin->ClearCalls();
  // Mostly neighbours of the matching codes: 5000 and 5004 stand on both sides of 5001 to 5003,
  // and 90501 just below 90502. The code 1301 is the login error the demo answers with a recovery.
  for (int32_t code : {0, 5000, 5004, 1301, 90501})
    EXPECT_FALSE(account.isAuthCrashError(code)) << code;
  // Checked once after the loop, because the calls were cleared before it and none of these codes
  // may add one.
  EXPECT_TRUE(m_plugin->calls().empty());
}

TEST_F(AccountTest, SnsTypesAreExactlyTheSocialNetworkLogins) {
  // Tests both edges of the range, 100 and 104, and the guest login, whose value is 9999.
  for (int32_t t : {-1, 0, 1, 100, 104, 9999}) EXPECT_FALSE(DPAccount::isSnsType(static_cast<DPLoginType>(t))) << t;
  for (int32_t t : {101, 102, 103}) EXPECT_TRUE(DPAccount::isSnsType(static_cast<DPLoginType>(t))) << t;
}

// This overload takes no network and works from the current login. The fixture signs in as a
// guest, who has no network to ask, so the wrapper answers by itself.
TEST_F(AccountTest, FriendsOfAGuestAreRefusedInsideTheCallWithoutAskingThePlugin) {
  Account().GetFriends(0, DPAccount::FRIEND_FILTER_TYPE_FRIENDS, m_listener);
  // No step comes before this check: the refusal is delivered inside the call, unlike the answers
  // of the plugin. Callers must be ready for their listener to run before GetFriends returns.
  ASSERT_EQ(m_listener->results.size(), 1u);
  const DPResult& r = m_listener->results[0];
  EXPECT_EQ(r.requestTag, DPRequestTypeTag::DPRequestTypeGetFriends);
  EXPECT_EQ(r.errorCode, static_cast<int32_t>(DPErrorCode::CODE_SNS_DONT_CONNECT_WITH_GUEST));
  // The text holds the error code and an empty result but not the request tag, which is checked
  // separately above.
  EXPECT_EQ(r.ToJsonText(), R"({"errorCode":91005,"result":{}})");
  // Looks for this method alone, so a read of the login type on the way would not fail the test.
  EXPECT_TRUE(m_plugin->CallsOf("getFriends").empty());
}

TEST_F(AccountTest, FriendsOfASocialLoginAreAskedOfThatNetwork) {
  m_plugin->config().loginType = static_cast<int32_t>(DPLoginType::DPLoginTypeGooglePlus);
  Account().GetFriends(1, DPAccount::FRIEND_FILTER_TYPE_INVITES, m_listener);
  ASSERT_EQ(m_plugin->CallsOf("getFriends").size(), 1u);
  // The network comes from the login type, 103 for Google Plus, followed by the page value 1 and
  // the filter as given.
  EXPECT_EQ(LastCall().args, R"([ "103", "1", "invites" ])");
  // The first id of the run is still free here, so no other answered call came before this one.
  EXPECT_EQ(LastCall().callId, "Id2");
  Step();
  ASSERT_EQ(m_listener->results.size(), 1u);
  EXPECT_EQ(m_listener->results[0].ReadInt({"result", "hasNext"}), 0);
}

}  // namespace
