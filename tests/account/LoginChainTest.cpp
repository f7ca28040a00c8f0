// The sign-in chain of SDK commands against the account plugin's stand-in, the
// stand-in web-login service and the stand-in game server: platform entry, the
// SDK's sign-in screen, user information, the web login and the game server's
// LOGIN; every failure with its alert and what its OK does; logout and
// withdrawal.

#include "account/CommandTest.h"
#include "account/DPErrorCode.h"
#include "core/GLog.h"
#include "core/GUtil_Prefs.h"
#include "engine/Application.h"
#include "engine/WebRequest.h"
#include "net/GNetConnetUrl.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "presentation/sound/GSoundMgr.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WebLoginServer.h"
#include "tutorial/GTutorialMgr.h"

namespace {

using accounttest::CommandTest;
using Web = testsupport::WebLoginServer;

class LoginChainTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    MakeAdsBridge();
    GNetConnetUrl::QueryUrl = m_web.BaseUrl();
    // A web request is over when it is sent: the stand-in holds it before the
    // frame that sent it ends, so a count read after frames has every request
    // they made, none of them still on its way.
    engine::WebRequest::GetKnobs().runInline = true;
  }
  void TearDown() override {
    GNetConnetUrl::QueryUrl = GNetConnetUrl::kDefaultQueryUrl;
    CommandTest::TearDown();
  }
  // The web login answers once with the stand-in game server's address.
  void WebLoginLeadsToTheGameServer() {
    Web::AuthResult r;
    r.SessionKey = "session-1";
    r.Ip = m_game.address();
    r.Port = m_game.port();
    r.TutorialLog = {GTutorialMgr::BattleTutorialID};
    m_web.Script({Web::Reply(200, Web::AuthResultJson(r))});
  }
  // Frames until the game server has the login of a web-login session
  // (LOGIN_AUTH with the login id and the session key); its body.
  std::string WaitForGameLogin() {
    std::string body;
    bool got = testsupport::StepUntil(*m_engine, [&] {
      for (const auto& f : m_game.Frames())
        if (f.opCode == static_cast<int16_t>(OperationCode::LOGIN_AUTH)) return body = f.body, true;
      return false;
    });
    EXPECT_TRUE(got) << "no LOGIN_AUTH reached the game server";
    return body;
  }
  bool GameServerGot(OperationCode op) const {
    for (const auto& f : m_game.Frames())
      if (f.opCode == static_cast<int16_t>(op)) return true;
    return false;
  }

  Web m_web;
  testsupport::StandInGameServer m_game;
};

TEST_F(LoginChainTest, AGuestEntersThePlatformAndLogsInToTheGameServerWithItsSerial) {
  WebLoginLeadsToTheGameServer();
  Exec(eDPClassType::EnterHub);
  EXPECT_EQ(PluginMethods(), (std::vector<std::string>{"setLocale", "enterHub"}));
  EXPECT_EQ(ArgsOf("setLocale"), std::vector<std::string>{"[ \"9\" ]"});

  // Entered: user info, then the web login with the serial as the id.
  Step();
  EXPECT_EQ(Ctrl().GetStateType(), eDPClassType::UserInfo);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return m_web.RequestCount() > 0; }));
  EXPECT_NE(m_web.Requests()[0].body.find("\"100000000042\""), std::string::npos);
  EXPECT_NE(WaitForGameLogin().find("\"100000000042\""), std::string::npos);
  EXPECT_EQ(GConnectStatus::Current().LoginID, "100000000042");
  EXPECT_EQ(GConnectStatus::Current().DpaCode, "GUESTCODE-7Q");

  // The account code is the user of the analytics, the ad tracker and the crash reporter.
  EXPECT_EQ(m_offers->userId(), "GUESTCODE-7Q");
  EXPECT_EQ(m_ads->CallTexts("setUserId"), std::vector<std::string>{"setUserId(GUESTCODE-7Q)"});
  EXPECT_EQ(m_crash->CallTexts(), std::vector<std::string>{"setUsername(GUESTCODE-7Q)"});
  EXPECT_EQ(m_offers->Cohort(5), "agree");
  EXPECT_EQ(TrackedEvents(), std::vector<std::string>{"NewUserFunnel/03_DPSNComplete"});
  EXPECT_EQ(AdEvents(), std::vector<std::string>{"trackingEvent(REGISTRATION)"});
  EXPECT_EQ(TopAlert(), "");
  EXPECT_TRUE(record.empty());

  // Connected: a second user info changes no id and logs in nowhere, but the
  // push agreement still reaches the analytics.
  m_plugin->config().pushAgree = 0;
  m_plugin->config().accountCode = "OTHER-CODE";
  Exec(eDPClassType::UserInfo);
  Step(2);
  EXPECT_EQ(m_web.RequestCount(), 1u);
  EXPECT_EQ(GConnectStatus::Current().DpaCode, "GUESTCODE-7Q");
  EXPECT_EQ(m_offers->Cohort(5), "disagree");
  EXPECT_EQ(m_crash->CallTexts().size(), 1u);

  // After the game server's login the notice shows; closing it in the Login
  // mode starts the game, in any other mode nothing.
  Exec(eDPClassType::Notice);
  EXPECT_EQ(ArgsOf("showNotice"), std::vector<std::string>{"useCloseListener"});
  Step();
  // The game start pre-loaded the sound pool; the battle tutorial was played,
  // so the guide tutorials may be skipped and it asks for the character list.
  EXPECT_TRUE(GSoundMgr::IsSafe());
  EXPECT_TRUE(GTutorialMgr::Get()->GetSkipEnable());
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GameServerGot(OperationCode::PLAYER_LIST); }));
  record.clear();
  EnterMode(eModeType::OpenField);
  record.clear();
  Exec(eDPClassType::Notice);
  Step();
  EXPECT_TRUE(record.empty());

  // Logout: the SDK signs out and the game server is told the game ends.
  Exec(eDPClassType::Logout);
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GameServerGot(OperationCode::GAME_EXIT); }));
}

TEST_F(LoginChainTest, AnAuthCrashAtTheEntryGoesThroughTheSignInScreenToTheSignedInAccount) {
  UsePluginWith("signed_out.json", {"error.enterHub=5001"});
  WebLoginLeadsToTheGameServer();
  Exec(eDPClassType::EnterHub);
  Step();
  EXPECT_EQ(Ctrl().GetStateType(), eDPClassType::Login);
  // The auth-crash test asks the plugin to initialise the account again.
  EXPECT_EQ(PluginMethods(), (std::vector<std::string>{"setLocale", "enterHub", "initAccount", "login"}));
  Step(2);
  EXPECT_EQ(Ctrl().GetStateType(), eDPClassType::UserInfo);
  EXPECT_NE(WaitForGameLogin().find("\"200000000077\""), std::string::npos);
  EXPECT_EQ(m_offers->userId(), "FBCODE-3Z");
  EXPECT_EQ(Ctrl().GetLoginType(), DPLoginType::DPLoginTypeFaceBook);
}

// Every way the chain stops: the alert it shows (or none) and what the OK does.
TEST_F(LoginChainTest, EachFailureShowsItsAlertAndItsOkLetsThePlayerRetryOrQuits) {
  struct Case {
    const char* name;
    std::vector<std::string> settings;
    std::string alert;  // "title / text"; "" for none; a text ending in "*" is a prefix
    const char* afterOK;  // "touch": the login panel takes touches again; "quit"; "" nothing
  };
  const std::vector<Case> cases = {
      {"maintenance", {"error.enterHub=-9"}, "메세지 / 점검 시간 입니다. 게임을 종료합니다.", "quit"},
      {"permission denied", {"error.enterHub=92000"}, "", "touch"},
      {"entry failure with a text", {"error.enterHub=10008", "errorText.enterHub=network timeout"},
       "메세지 / network timeout", "touch"},
      {"entry failure without a text", {"error.enterHub=10009"}, "메세지 / 10009", "touch"},
      {"sign-in canceled", {"error.enterHub=5003", "error.login=10006", "errorText.login=canceled"},
       "메세지 / \"canceled\"", "touch"},
      {"e-mail sign-in", {"error.enterHub=90707", "loginType=4"}, "메세지 / DPRequestTypeLoginWithEmail", "touch"},
      {"account being withdrawn", {"error.enterHub=5001", "error.login=1301"}, "메세지 / DPRequestTypeRecoverUser",
       "touch"},
      {"user info failure", {"error.getUserInfo=10010", "errorText.getUserInfo=connection lost"},
       "메세지 / connection lost", "touch"},
      {"user info without a serial", {"serial="}, "메세지 / 계정 정보를 받지 못했습니다. 다시 시도해 주세요.", "touch"},
      {"auth crash in user info", {"error.getUserInfo=5002"}, "에러 / 인증오류", "quit"},
      {"auth crash, and in its logout", {"error.getUserInfo=5002", "error.logout=90707", "errorText.logout=expired"},
       "에러 / errorCode:90707 msg:\"expired\"", "quit"},
      {"auth crash, its logout fails", {"error.getUserInfo=5002", "error.logout=10010"},
       "메세지 / FAILED{\"requestTag\":3,\"errorCode\":10010*", "quit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestartEngine();
    engine::WebRequest::GetKnobs().runInline = true;  // a new engine starts from the defaults
    DPAccountSettings::Get()->pluginClassName = accounttest::kPluginClass;
    BindSeams();
    Ctrl().Init();
    UsePluginWith("guest.json", c.settings);
    record.clear();
    LoginPage().OnLoginTouch();
    EXPECT_FALSE(LoginPage().IsPlayTouch());
    Step(6);
    std::string alert = TopAlert();
    if (!c.alert.empty() && c.alert.back() == '*')
      EXPECT_EQ(alert.substr(0, c.alert.size() - 1), c.alert.substr(0, c.alert.size() - 1));
    else
      EXPECT_EQ(alert, c.alert);
    if (!alert.empty()) PressOK();
    // Only a refused sign-in gives the touch back.
    EXPECT_EQ(LoginPage().IsPlayTouch(), std::string(c.afterOK) == "touch");
    EXPECT_EQ(engine::Application::IsQuitRequested(), std::string(c.afterOK) == "quit");
    // Nothing of a failed chain reaches the web login. A web login asked for
    // is posted a frame later, and the next case's new engine would drop it:
    // the frames after the OK come first.
    Step(10);
    EXPECT_EQ(m_web.RequestCount(), 0u);
    EXPECT_EQ(GConnectStatus::Current().LoginID, "");
  }
}

TEST_F(LoginChainTest, TheRetryAfterAFailureSignsInOnTheNextTouch) {
  UsePluginWith("guest.json", {"error.getUserInfo=10010"});
  WebLoginLeadsToTheGameServer();
  LoginPage().OnLoginTouch();
  Step(3);
  ASSERT_EQ(TopAlert(), "메세지 / 10010");
  LoginPage().OnLoginTouch();  // a touch while the alert is up does nothing
  EXPECT_EQ(ArgsOf("enterHub").size(), 1u);
  PressOK();
  EXPECT_TRUE(LoginPage().IsPlayTouch());
  // The player touches the page again and the SDK answers this time.
  m_plugin->config().errors.clear();
  LoginPage().OnLoginTouch();
  EXPECT_NE(WaitForGameLogin().find("\"100000000042\""), std::string::npos);
}

TEST_F(LoginChainTest, TheRegistrationMilestonesGoOutOncePerDevice) {
  Exec(eDPClassType::EnterHub);
  Step(3);
  RestartEngine();
  DPAccountSettings::Get()->pluginClassName = accounttest::kPluginClass;
  DPAccountSettings::Get()->adTrackingClassName = accounttest::kAdsClass;
  DPAccountSettings::Get()->offerWallClassName = accounttest::kOfferWallClass;
  BindSeams();
  MakeAdsBridge();
  Ctrl().Init();
  m_plugin->config().serial = "100000000099";  // another account on the same device
  Exec(eDPClassType::EnterHub);
  Step(3);
  EXPECT_EQ(GUtil_Prefs::GetInt("Punnel_DPSNComplete", 0), 1);
  EXPECT_EQ(TrackedEvents(), std::vector<std::string>{"NewUserFunnel/03_DPSNComplete"});
  EXPECT_EQ(AdEvents(), std::vector<std::string>{"trackingEvent(REGISTRATION)"});
}

TEST_F(LoginChainTest, TheLogNamesAnswersByTagAndCodeAndNeverShowsTheAccountWhole) {
  EnableLog();
  GLog::Get()->AddType(eGLog::Max);
  MakeAdsBridge(/*debug=*/true);  // a second bridge goes away; the first logs nothing
  DorlaAds::DLAds::instance()->enableDebug = true;
  WebLoginLeadsToTheGameServer();
  Exec(eDPClassType::EnterHub);
  WaitForGameLogin();
  bool answerLogged = false;
  for (const auto& line : m_console->lines()) {
    EXPECT_EQ(line.text.find("100000000042"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("GUESTCODE-7Q"), std::string::npos) << line.text;
    answerLogged |= line.text.find("GDP_UserInfo SUCCESS requestTag DPRequestTypeGetUserInfo errorCode 0") !=
                    std::string::npos;
  }
  EXPECT_TRUE(answerLogged);
  EXPECT_TRUE(m_console->Contains("setUserId : ********E-7Q"));
}

TEST_F(LoginChainTest, LogoutAndWithdrawalAnswers) {
  struct Case {
    eDPClassType command;
    std::vector<std::string> settings;
    std::vector<std::string> record;
    std::string alert;  // prefix of "title / text"
  };
  const std::vector<Case> cases = {
      {eDPClassType::Logout, {}, {}, ""},
      {eDPClassType::Logout, {"error.logout=5001"}, {}, ""},
      {eDPClassType::Logout, {"error.logout=10010"}, {}, "메세지 / FAILED{"},
      {eDPClassType::UnregisterService, {}, {"ChangeMode Login logout"}, ""},
      {eDPClassType::UnregisterService, {"error.unregisterService=90502"}, {"ChangeMode Login logout"},
       ""},
      {eDPClassType::UnregisterService, {"error.unregisterService=10008"}, {}, "메세지 / FAILED{"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.command) + (c.settings.empty() ? "" : " " + c.settings[0]));
    UsePluginWith("guest.json", c.settings);
    record.clear();
    Exec(c.command);
    Step();
    EXPECT_EQ(record, c.record);
    std::string alert = TopAlert();
    EXPECT_EQ(alert.substr(0, c.alert.size()), c.alert);
    if (!alert.empty()) {
      PressOK();  // only closes: the game goes on
      EXPECT_FALSE(engine::Application::IsQuitRequested());
      EXPECT_TRUE(record.empty());
    }
    EXPECT_EQ(c.alert.empty(), alert.empty());
  }
}

TEST_F(LoginChainTest, UserInfoWhileTheGameConnectionIsClosedLogsInThroughTheWebAgain) {
  WebLoginLeadsToTheGameServer();
  // The game connection exists (made by an earlier login) but is not open.
  KavraEngine* engine = KavraEngine::Get();
  ASSERT_NE(engine, nullptr);
  ASSERT_FALSE(engine->IsConnected());
  Exec(eDPClassType::UserInfo);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return m_web.RequestCount() > 0; }));
  EXPECT_NE(WaitForGameLogin().find("\"100000000042\""), std::string::npos);
  EXPECT_EQ(GConnectStatus::Current().LoginID, "100000000042");
}

TEST_F(LoginChainTest, ALogoutAnsweredWithAnAuthCrashStillLeavesTheGame) {
  KavraEngine::Get()->Connect(m_game.address(), m_game.port(), "session-1");
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
  // Refused: an alert, and the game goes on.
  UsePluginWith("guest.json", {"error.logout=10010"});
  Exec(eDPClassType::Logout);
  Step(3);
  EXPECT_EQ(TopAlert().rfind("메세지 / FAILED{", 0), 0u);
  EXPECT_FALSE(GameServerGot(OperationCode::GAME_EXIT));
  PressOK();
  // An auth crash: the game server is told the game ends, as on success.
  UsePluginWith("guest.json", {"error.logout=5001"});
  Exec(eDPClassType::Logout);
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GameServerGot(OperationCode::GAME_EXIT); }));
  EXPECT_EQ(TopAlert(), "");
}

}  // namespace
