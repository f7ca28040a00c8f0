// The account-menu, push, country and game-service commands: what each asks of
// the SDK, their arguments, and what their answers change.

#include <boost/json.hpp>

#include "account/CommandTest.h"
#include "account/GDP_PushInit.h"
#include "core/GGameSetting.h"
#include "core/GLog.h"
#include "core/GUtil_Prefs.h"

namespace {

using accounttest::CommandTest;

TEST_F(CommandTest, EachCommandMakesItsSdkCall) {
  struct Case {
    eDPClassType type;
    // An empty any stands for an argument that was not given. That is not the same as an any
    // holding nullptr, which one of the ShowSettlementFund cases passes; that command turns both
    // into an empty text.
    std::any arg1, arg2;
    const char* method;
    // Empty when the method is called without any argument text. An argument that is itself empty
    // looks different: the backup screen gets an array with one empty string.
    std::string args;  // the argument text the plugin got
  };
  // The second argument of showPlate is a JSON object sent as text, so its quotes are escaped once
  // more by the array around it. The score 3000000000 lies above the int32_t limit of 2147483647
  // and would be cut if the command took a smaller type.
  const std::vector<Case> cases = {
      {eDPClassType::Banner, {}, {}, "showBanner", "[ \"1\" ]"},
      {eDPClassType::BasePlate, {}, {}, "showPlate", "[ \"0\", \"{\\\"GameID\\\":\\\"5\\\", \\\"ChracterName\\\":\\\"A\\\"}\" ]"},
      {eDPClassType::RequestPermissions, {}, {}, "requestPermissions", "[ [  ], \"12\", \"게임을 진행 하기 위하여\" ]"},
      {eDPClassType::ShowSettlementFund, std::string("Gem pack"), std::string("1200"), "showSettlementFund",
       "[ \"Gem pack\", \"1200\" ]"},
      {eDPClassType::ShowSettlementFund, {}, nullptr, "showSettlementFund", "[ \"\", \"\" ]"},
      {eDPClassType::PushSetting, {}, {}, "showPushNSmsSetting", ""},
      {eDPClassType::PushInit, {}, {}, "gcmInit", "[ \"false\", \"123456789012\" ]"},
      {eDPClassType::GetCountryFromServer, {}, {}, "getCountryFromServer", ""},
      {eDPClassType::ShowDataBackup, {}, {}, "showDataBackup", "[ \"\" ]"},
      {eDPClassType::ShowDataRestore, {}, {}, "showDataRestore", "[ \"\" ]"},
      {eDPClassType::LinkAccount, {}, {}, "login", ""},
      {eDPClassType::GoogleGame_Achievement, {}, {}, "showAchievement", ""},
      {eDPClassType::GoogleGame_IncrementAchievement, std::string("ach-1"), int32_t{3}, "incrementAchievement",
       "[ \"ach-1\", \"3\" ]"},
      {eDPClassType::GoogleGame_IncrementAchievementImmediate, std::string("ach-1"), int32_t{2},
       "incrementAchievementImmediate", "[ \"ach-1\", \"2\" ]"},
      {eDPClassType::GoogleGame_LoadAchievementData, true, {}, "loadAchievementData", "[ \"true\" ]"},
      {eDPClassType::GoogleGame_SetStepsAchievement, std::string("ach-2"), int32_t{7}, "setStepsAchievement",
       "[ \"ach-2\", \"7\" ]"},
      {eDPClassType::GoogleGame_SetStepsAchievementImmediate, std::string("ach-2"), int32_t{8},
       "setStepsAchievementImmediate", "[ \"ach-2\", \"8\" ]"},
      {eDPClassType::GoogleGame_ShowAllLeaderBoard, {}, {}, "showAllLeaderBoard", ""},
      {eDPClassType::GoogleGame_ShowLeaderBoard, std::string("lb-1"), {}, "showLeaderBoard", "[ \"lb-1\" ]"},
      {eDPClassType::GoogleGame_SubmitScore, std::string("lb-1"), int64_t{3000000000}, "submitScore",
       "[ \"lb-1\", \"3000000000\" ]"},
      {eDPClassType::GoogleGame_SubmitScoreImmediate, std::string("lb-1"), int64_t{12}, "submitScoreImmediate",
       "[ \"lb-1\", \"12\" ]"},
      {eDPClassType::GoogleGame_UnlockAchievement, std::string("ach-3"), {}, "unlockAchievement", "[ \"ach-3\" ]"},
      {eDPClassType::GoogleGame_UnlockAchievementImmediate, std::string("ach-3"), {}, "unlockAchievementImmediate",
       "[ \"ach-3\" ]"},
      {eDPClassType::GoogleGame_LoadCurrentPlayerLeaderboardScore, std::string("lb-2"), {},
       "loadCurrentPlayerLeaderboardScore", "[ \"lb-2\", \"2\", \"1\" ]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.type));
    m_plugin->ClearCalls();
    Exec(c.type, c.arg1, c.arg2);
    EXPECT_EQ(Ctrl().GetStateType(), c.type);
    // ArgsOf looks at the calls of one method, so the setLocale that some commands send first does
    // not disturb the comparison. Comparing with a vector of one element also proves that the
    // method was called exactly once.
    EXPECT_EQ(ArgsOf(c.method), std::vector<std::string>{c.args});
  }
}

TEST_F(CommandTest, ArgumentsOfAnotherTypeStopTheCommandBeforeTheSdk) {
  EnableLog();
  struct Case {
    eDPClassType type;
    std::any arg1, arg2;
  };
  // std::any gives its value back only for the exact type stored; nothing is converted. An int64_t
  // 3 is refused where int32_t is expected, and so are the text "12" for a score and the integer 1
  // for a bool. A missing argument is refused too where the command needs one.
  const std::vector<Case> cases = {
      {eDPClassType::ShowSettlementFund, int32_t{5}, std::string("1200")},
      {eDPClassType::GoogleGame_IncrementAchievement, std::string("ach-1"), int64_t{3}},
      {eDPClassType::GoogleGame_IncrementAchievement, std::string("ach-1"), {}},
      {eDPClassType::GoogleGame_SubmitScore, std::string("lb-1"), std::string("12")},
      {eDPClassType::GoogleGame_UnlockAchievement, {}, {}},
      {eDPClassType::GoogleGame_LoadAchievementData, int32_t{1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.type));
    m_plugin->ClearCalls();
    // The log is emptied for each case along with the calls, or the warning of an earlier case
    // would satisfy the check for this one.
    m_console->Clear();
    Exec(c.type, c.arg1, c.arg2);
    EXPECT_EQ(Ctrl().GetStateType(), c.type);  // current all the same
    EXPECT_TRUE(m_plugin->calls().empty());
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "the SDK is not called"));
  }
}

// The order is the point here: the locale has to reach the SDK before the screen is opened, so the
// test looks at the first call and not just for any setLocale. The argument 9 is DPLocale::KO_KR.
TEST_F(CommandTest, TheMenuCommandsSetTheSdkToKoreanFirst) {
  for (eDPClassType t : {eDPClassType::BasePlate, eDPClassType::PushSetting, eDPClassType::LinkAccount}) {
    m_plugin->ClearCalls();
    Exec(t);
    ASSERT_FALSE(m_plugin->calls().empty());
    EXPECT_EQ(m_plugin->calls()[0].method, "setLocale") << ToString(t);
    EXPECT_EQ(m_plugin->calls()[0].args, "[ \"9\" ]");
  }
}

TEST_F(CommandTest, TheCountryFromTheServerIsStoredAndKoreaWhenTheRequestFails) {
  m_plugin->config().serverCountry = 86;
  Exec(eDPClassType::GetCountryFromServer);
  // -1 is the default handed to GetInt, so getting it back means that the key has not been written
  // yet.
  EXPECT_EQ(GUtil_Prefs::GetInt("GGameSetting_Country", -1), -1);  // the answer is still on its way
  Step();
  EXPECT_EQ(GUtil_Prefs::GetInt("GGameSetting_Country", -1), 86);
  // From here the plugin answers this request with error 10008. The stored 86 has to give way to
  // 7, DPCountry::Korea, so a failure overwrites an earlier good answer.
  UsePluginWith("guest.json", {"error.getCountryFromServer=10008"});
  Exec(eDPClassType::GetCountryFromServer);
  Step();
  EXPECT_EQ(GUtil_Prefs::GetInt("GGameSetting_Country", -1), 7);
}

TEST_F(CommandTest, TheSettingsStoreAsksForAnUnknownCountryThroughTheCommand) {
  m_plugin->config().serverCountry = 15;
  // ETC is the unknown country, so the store does not keep its -1 but starts the country command.
  // The 15 that is stored afterwards can only come from the plugin's answer.
  GGameSetting::DefaultSetCountry(DPCountry::ETC);
  Step();
  EXPECT_EQ(ArgsOf("getCountryFromServer").size(), 1u);
  EXPECT_EQ(GUtil_Prefs::GetInt("GGameSetting_Country", -1), 15);
}

TEST_F(CommandTest, TheFinishedBackupOpensTheRestoreScreen) {
  Exec(eDPClassType::ShowDataBackup);
  Step();
  // The answer to the backup makes another command current by itself, so code that starts a backup
  // cannot expect the backup to be current still after the answer.
  EXPECT_EQ(Ctrl().GetStateType(), eDPClassType::ShowDataRestore);
  EXPECT_EQ(ArgsOf("showDataRestore").size(), 1u);
  UsePluginWith("guest.json", {"error.showDataBackup=90104"});
  // The first half of the test has already opened the restore screen once. Without clearing, that
  // old call would make the last check fail.
  m_plugin->ClearCalls();
  Exec(eDPClassType::ShowDataBackup);
  Step();
  EXPECT_TRUE(ArgsOf("showDataRestore").empty());
}

TEST_F(CommandTest, ThePushSettingBecomesTheAnalyticsCohort) {
  Exec(eDPClassType::PushSetting);  // the guest agreed to push messages
  Step();
  EXPECT_EQ(m_offers->Cohort(5), "agree");
  m_plugin->config().pushAgree = 0;
  Exec(eDPClassType::PushSetting);
  Step();
  EXPECT_EQ(m_offers->Cohort(5), "disagree");
  // The failing answer comes with pushAgree=1 set. Had the command looked at the setting despite
  // the error, the cohort would have turned to "agree"; that it stays "disagree" shows the error
  // is checked first.
  UsePluginWith("guest.json", {"error.showPushNSmsSetting=10008", "pushAgree=1"});
  Exec(eDPClassType::PushSetting);
  Step();
  EXPECT_EQ(m_offers->Cohort(5), "disagree");
}

TEST_F(CommandTest, LinkingTheGuestAccountReturnsToTheLoginScreenAfterTheAlert) {
  struct Case {
    std::vector<std::string> settings;
    std::string alert;
    std::vector<std::string> afterOK;
  };
  // Login type 101 is Facebook and 9999 the guest. Only a successful sign-in that is no longer the
  // guest's leads back to the login screen; an ordinary error shows its text, and 1301, a
  // withdrawal in progress, stays silent.
  const std::vector<Case> cases = {
      {{"loginType=101"}, "메세지 / 계정 연동을 위하여 초기 화면 으로 이동 합니다.",
       {"ChangeMode Login logout"}},
      {{"loginType=9999"}, "", {}},  // the guest sign-in chosen again: nothing
      {{"loginType=101", "error.login=90501", "errorText.login=facebook failed"}, "error / \"facebook failed\"", {}},
      {{"loginType=101", "error.login=1301"}, "", {}},  // no recovery offered here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings.back());
    // Each case gets its own plugin settings, and the record and the calls are emptied after that,
    // so nothing left from the case before can count for this one.
    UsePluginWith("guest.json", c.settings);
    record.clear();
    m_plugin->ClearCalls();
    Exec(eDPClassType::LinkAccount);
    Step();
    EXPECT_EQ(TopAlert(), c.alert);
    EXPECT_TRUE(record.empty());  // nothing before the OK
    // The mode change hangs on the OK button. Cases without an alert have no button to press and
    // go straight to comparing an empty record.
    if (!c.alert.empty()) PressOK();
    EXPECT_EQ(record, c.afterOK);
    EXPECT_TRUE(ArgsOf("recoverUser").empty());
  }
}

TEST_F(CommandTest, PushNotificationsAndRegistrationResultsAreLoggedWithoutTheirPayload) {
  EnableLog();
  m_plugin->config().gcmResult = 0;
  Exec(eDPClassType::PushInit);
  // The same number that the command sends as the second argument of gcmInit.
  EXPECT_EQ(Ctrl().GetClassAs<GDP_PushInit>(eDPClassType::PushInit)->SENDER_ID, "123456789012");
  Exec(eDPClassType::EnterHub);  // another command becomes current: the push listener stays
  m_plugin->DeliverNotification(R"({"title":"event","secret":"push-token-9"})");
  Step();
  EXPECT_TRUE(m_console->Contains("GDP_PushInit notification received"));
  // Every line in the console is searched, not just the one about the notification, so the token
  // may not slip out through any other message either.
  for (const auto& line : m_console->lines()) EXPECT_EQ(line.text.find("push-token-9"), std::string::npos);
}

TEST_F(CommandTest, APlateButtonIsLoggedByItsTagAndCode) {
  EnableLog();
  Exec(eDPClassType::BasePlate);
  Step();
  EXPECT_TRUE(
      m_console->Contains("GDP_BasePlate plate button requestTag DPRequestTypePlateButtonClick errorCode 0"));
  // The log tells the tag and the code of the button; what else came with the answer stays out of
  // it.
  EXPECT_FALSE(m_console->Contains("button-1"));
}

}  // namespace
