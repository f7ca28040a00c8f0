// The account SDK's demo screen: its pages and buttons, what each button asks
// of the wrapper, and how it shows the answers.

#include <cstdlib>

#include "account/AccountTest.h"
#include "account/DPASDKDemo.h"
#include "engine/Application.h"
#include "engine/GUI.h"
#include "engine/GameObject.h"

namespace {

using accounttest::AccountTest;

// Drives the demo screen as a user would: it paints the page, presses a button by its caption,
// lets a frame pass and reads the text area. The demo is made on first use, so a test can prepare
// the plugin or the environment beforehand.
class DPASDKDemoTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    DPAccountSettings::Get()->pushSenderID = "555000111222";
  }
  void TearDown() override {
    // Environment variables belong to the process and would otherwise carry over into the next
    // test, which may expect them to be missing.
    for (const char* v : DPASDKDemo::kSampleVariables) unsetenv(v);
    AccountTest::TearDown();
  }
  DPASDKDemo& Demo() {
    if (!m_demo) {
      m_demo = engine::GameObject::Create("DPASDKDemo")->AddComponent<DPASDKDemo>();
      Step(2);  // Start, and the answer of its platform entry
      // Drops the calls made by the demo's own start, so that tests count only what their buttons
      // cause.
      m_plugin->ClearCalls();
    }
    return *m_demo;
  }
  // Scrolls the page until the button shows, presses it and lets its answer
  // arrive; the text area.
  std::string Press(const std::string& caption) {
    Demo();
    bool pressed = false;
    // Only controls painted in the visible part can be clicked, so each offset needs a repaint
    // before the attempt. The loop ends at the first hit, which keeps it to one press; a button
    // that does not show at any of these offsets fails below.
    for (float y : {0.0f, 200.0f, 400.0f, 600.0f}) {
      m_demo->scrollPosition = {0, y};
      engine::GUIEvents::Repaint();
      if ((pressed = engine::GUI::ClickControl(caption))) break;
    }
    EXPECT_TRUE(pressed) << caption;
    // The plugin answers in a later frame, not inside the click, so the text area is read only
    // after this step.
    Step();
    return m_demo->msg;
  }
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const auto& c : m_plugin->calls()) out.push_back(c.method);
    return out;
  }
  DPASDKDemo* m_demo = nullptr;
};

TEST_F(DPASDKDemoTest, AtStartItRegistersForPushAndEntersTheHub) {
  // Made directly and not through Demo(), which would clear the two calls this test is about.
  auto* demo = engine::GameObject::Create("DPASDKDemo")->AddComponent<DPASDKDemo>();
  Step();
  EXPECT_EQ(Methods(), (std::vector<std::string>{"gcmInit", "enterHub"}));
  EXPECT_EQ(m_plugin->CallsOf("gcmInit")[0].args, "[ \"false\", \"555000111222\" ]");
  EXPECT_FLOAT_EQ(demo->apiButtonWidth, 640);
  EXPECT_FLOAT_EQ(demo->apiButtonHeight, 57.6f);
  // The first step ran the start and sent the calls; this second one delivers the answer of
  // enterHub, whose tag is 38.
  Step();
  EXPECT_EQ(demo->msg, "SUCCESS{\"requestTag\":38,\"errorCode\":0,\"result\":{}}");
}

TEST_F(DPASDKDemoTest, EachPageHasItsButtonsAndEachButtonItsOperation) {
  struct Case {
    const char* page;
    const char* caption;
    std::vector<std::string> methods;
  };
  // The methods are listed with their follow-ups: the calls are read after the frame in which the
  // answer arrives, so a login shows the push registration its success triggers.
  const std::vector<Case> cases = {
      {"Auth", "Login", {"login", "gcmInit"}},  // signed in: registers for push again
      {"Auth", "GuestLogin", {"login", "gcmInit"}},
      {"Auth", "UnregisterService", {"unregisterService"}},
      {"Auth", "showDataBackup", {"showDataBackup"}},
      {"Other", "ShowNotice", {"showNotice"}},
      {"Other", "DP Plate", {"showPlate"}},
      {"Other", "LocalPush Reserve", {"dispatchLocalPush", "dispatchLocalPush"}},
      {"Other", "getCountryFromServer", {"getCountryFromServer"}},
      {"Other", "FBLogTest",
       {"fbActivateApp", "fbDeactivateApp", "fbLogPurchase", "fbLogPurchase", "fbLogEvent", "fbLogEvent", "fbLogEvent",
        "fbLogEvent"}},
      {"SNSConnect", "GPUserinfo", {"getSnsUserInfo"}},
      {"SNSConnect", "FB Share", {"fbShare"}},
      {"GoogleGameSVC", "showAllLeaderBoard", {"showAllLeaderBoard"}},
      {"GoogleGameSVC", "connectGamePlatform", {"connectGamePlatform"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " / " + c.caption);
    Press(c.page);
    // Opening a page can call the plugin too, as SNSConnect does to ask for the connection states;
    // those calls must not count for the button.
    m_plugin->ClearCalls();
    Press(c.caption);
    std::vector<std::string> got = Methods();
    EXPECT_EQ(got, c.methods);
  }
}

TEST_F(DPASDKDemoTest, TheTextAreaShowsWhatTheAnswersSay) {
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the text begins with this prefix. The rest of the JSON is left unchecked.
  EXPECT_EQ(Press("UserInfo").rfind("SUCCESS dpsn = 100000000042 all json:{", 0), 0u);
  EXPECT_EQ(Press("GetLoginType"), "logintype = DPLoginTypeGuest");
  Press("Other");
  EXPECT_EQ(Press("getCountry"), "Country: Korea");
  // The button switches between two countries: from Korea, read just above, the first press gives
  // UnitedStates and the second returns to Korea.
  EXPECT_EQ(Press("setCountry"), "Country Setting Success - Result: UnitedStates");
  EXPECT_EQ(Press("setCountry"), "Country Setting Success - Result: Korea");
  EXPECT_EQ(Press("getUUID"), "device-uuid-0001");
  EXPECT_EQ(Press("GetAdvertisingId"), "Success adId = ad-0001");
  EXPECT_EQ(Press("Banner"), "OnBannerDismiss");
  EXPECT_EQ(Press("Runtime Permission"), "requestCode = 10");
  EXPECT_EQ(Press("LocalPush Cancel"), "LocalPush Cancel Success");
  Press("GoogleGameSVC");
  EXPECT_EQ(Press("isEnableGamePlatform"), "True");
  EXPECT_EQ(Press("connectGamePlatform").rfind("Success : {", 0), 0u);
}

TEST_F(DPASDKDemoTest, SignInAnswersLeadToRecoveryOrPushRegistration) {
  std::string error;
  // Makes the login answer carry error 1301, which the demo meets with a recovery call instead of
  // the success path.
  m_plugin->config().SetFromArgument("error.login=1301", error);
  Press("GuestLogin");
  EXPECT_EQ(m_plugin->CallsOf("recoverUser").size(), 1u);
  // The errors are cleared for a successful login, and the calls too, so the count of one push
  // registration belongs to this login alone.
  m_plugin->config().errors.clear();
  m_plugin->ClearCalls();
  EXPECT_EQ(Press("GuestLogin").rfind("SUCCESS", 0), 0u);
  EXPECT_EQ(m_plugin->CallsOf("gcmInit").size(), 1u);
}

// The caption carries the known state, so FB:False connects and FB:True disconnects. The flag
// changes with the plugin's answer, and the next repaint shows the new caption.
TEST_F(DPASDKDemoTest, TheNetworksPageTogglesConnectionsByTheirState) {
  Press("SNSConnect");  // also asks for the connection states
  EXPECT_EQ(m_plugin->CallsOf("getSnsConnectionStatus").size(), 1u);
  m_plugin->ClearCalls();
  engine::GUIEvents::Repaint();
  ASSERT_TRUE(engine::GUI::FindControl("FB:False"));
  Press("FB:False");
  EXPECT_EQ(m_plugin->CallsOf("snsConnect").size(), 1u);
  EXPECT_TRUE(Demo().bFBConnect);  // the answer of 7001 set it
  engine::GUIEvents::Repaint();
  Press("FB:True");
  EXPECT_EQ(m_plugin->CallsOf("snsDisconnect").size(), 1u);
  EXPECT_FALSE(Demo().bFBConnect);
  // The connection states of the answer set each flag.
  DPResult r = DPResult::FromJson(std::make_shared<const boost::json::value>(boost::json::parse(
      R"({"requestTag":7200,"errorCode":0,"result":{"list":[{"name":"twitter","isConnect":1},{"name":"facebook","isConnect":0},{"name":"googleplus","isConnect":1}]}})")));
  Demo().OnResult(r);
  EXPECT_TRUE(Demo().bTWConnect);
  EXPECT_TRUE(Demo().bGPConnect);
  EXPECT_FALSE(Demo().bFBConnect);
}

// Without its variable a button names what is missing and leaves the plugin alone; once the
// variables are set, their values become the call's arguments.
TEST_F(DPASDKDemoTest, SampleIdsAndTokensComeFromTheEnvironment) {
  EXPECT_EQ(Press("LoginForKakao"), "set DPA_DEMO_KAKAO_ID to try this");
  EXPECT_TRUE(m_plugin->CallsOf("loginForKakao").empty());
  RestartEngine();
  DPAccountSettings::Get()->pluginClassName = accounttest::kPluginClass;
  // The old demo belonged to the engine run before the restart; with the pointer cleared, the next
  // press builds a new one.
  m_demo = nullptr;
  setenv(DPASDKDemo::kKakaoId, "kakao-sample-1", 1);
  setenv(DPASDKDemo::kKakaoToken, "token-sample-2", 1);
  setenv(DPASDKDemo::kAchievementId, "achievement-3", 1);
  Press("LoginForKakao");
  ASSERT_EQ(m_plugin->CallsOf("loginForKakao").size(), 1u);
  EXPECT_EQ(m_plugin->CallsOf("loginForKakao")[0].args, "[ \"kakao-sample-1\", \"token-sample-2\" ]");
  Press("GoogleGameSVC");
  Press("increment");
  EXPECT_EQ(m_plugin->CallsOf("incrementAchievementImmediate")[0].args, "[ \"achievement-3\", \"100\" ]");
  // This variable was not set above, so one missing id blocks its own button while the others
  // work.
  EXPECT_EQ(Press("showLeaderboard"), "set DPA_DEMO_LEADERBOARD_ID to try this");
}

TEST_F(DPASDKDemoTest, TheLastButtonsOfALongPageShowOnceScrolled) {
  Demo();
  engine::GUIEvents::Repaint();
  EXPECT_FALSE(engine::GUI::FindControl("GetDorlaSN"));  // below the view
  // Moves the page by 200 so that the button enters the view; it becomes clickable only with the
  // repaint that follows.
  Demo().scrollPosition = {0, 200};
  engine::GUIEvents::Repaint();
  EXPECT_TRUE(engine::GUI::ClickControl("GetDorlaSN"));
  EXPECT_EQ(m_plugin->CallsOf("getDorlaSN").size(), 1u);
}

TEST_F(DPASDKDemoTest, TheBackKeyShowsTheEndingBannerWhoseExitQuits) {
  Demo();
  EXPECT_TRUE(engine::GUIEvents::SendKeyUp(engine::KeyCode::Escape));
  EXPECT_EQ(m_plugin->CallsOf("showEndingBanner").size(), 1u);
  Step();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
