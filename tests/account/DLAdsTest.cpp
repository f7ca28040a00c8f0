// The ad-tracking bridge and the game's milestones.

#include "account/CommandTest.h"
#include "account/GDlAdsMgr.h"
#include "engine/GameObject.h"

namespace {

using accounttest::CommandTest;
using DorlaAds::DLAds;

// The bridge has to outlive its scene: the first one stays the instance after a scene load, and a
// later one must neither replace it nor initialise the plugin again.
TEST_F(CommandTest, TheFirstBridgeInitialisesThePluginAndALaterOneGoesAway) {
  DLAds* first = MakeAdsBridge();
  EXPECT_EQ(DLAds::instance(), first);
  EXPECT_TRUE(DLAds::created());
  // The order counts: the debug flag reaches the plugin before its creation call.
  EXPECT_EQ(m_ads->CallTexts(), (std::vector<std::string>{"setDebugMode(false)", "onCreate()"}));
  EXPECT_EQ(first->androidPluginClass, accounttest::kAdsClass);  // from the integration settings

  // A second one in a later scene destroys its own scene object.
  MakeAdsBridge();
  // An empty builder is enough, as the test needs only the scene change and not the scene's
  // content.
  m_engine->scenes().RegisterBuilder("LauncherGame", [](engine::Scene&) {});
  ASSERT_TRUE(m_engine->scenes().LoadScene("LauncherGame"));
  Step();
  EXPECT_EQ(DLAds::instance(), first);
  int bridges = 0;
  // Returning true continues the walk over the loaded objects; the comparison adds 1 for each
  // object that carries a bridge.
  engine::GameObject::ForEachLoadedObject(false, [&](engine::GameObject* go) {
    bridges += go->GetComponent<DLAds>() != nullptr;
    return true;
  });
  EXPECT_EQ(bridges, 1);
  EXPECT_EQ(m_ads->CallTexts("onCreate").size(), 1u);
}

// The sent events are compared as one list, so a milestone that sends nothing, sends twice or
// sends out of order fails the test.
TEST_F(CommandTest, EveryMilestoneSendsItsEventName) {
  MakeAdsBridge();
  GDlAdsMgr& ads = *GDlAdsMgr::Get();
  const std::pair<void (GDlAdsMgr::*)(), const char*> milestones[] = {
      {&GDlAdsMgr::SendOPEN, "OPEN"},
      {&GDlAdsMgr::SendDOWNLOADCOMPLETE, "DOWNLOADCOMPLETE"},
      {&GDlAdsMgr::SendREGISTRATION, "REGISTRATION"},
      {&GDlAdsMgr::SendTUTORIAL01, "TUTORIAL01"},
      {&GDlAdsMgr::SendTUTORIAL02, "TUTORIAL02"},
      {&GDlAdsMgr::SendTUTORIAL03, "TUTORIAL03"},
      {&GDlAdsMgr::SendTUTORIALCOMPLETE, "TUTORIALCOMPLETE"},
      {&GDlAdsMgr::SendCHARACTERNAMECOMPLETE, "CHARACTERNAMECOMPLETE"},
      {&GDlAdsMgr::SendQUEST10, "QUEST10"},
      {&GDlAdsMgr::SendQUEST20, "QUEST20"},
      {&GDlAdsMgr::SendDUNGEON10, "DUNGEON10"},
      {&GDlAdsMgr::SendDUNGEON20, "DUNGEON20"},
  };
  std::vector<std::string> expected;
  for (const auto& [send, name] : milestones) {
    (ads.*send)();
    expected.push_back(std::string("trackingEvent(") + name + ")");
  }
  ads.SendPURCHASE();  // sends nothing
  EXPECT_EQ(AdEvents(), expected);
  // Purchases are checked on the bridge directly, because the manager's own purchase milestone
  // adds no event to the expected list.
  DLAds::instance()->trackingPurchase("gem_100", 2.5, "USD");
  DLAds::instance()->trackingEvent(DLAds::EventType::FirstBattle);
  EXPECT_EQ(m_ads->CallTexts("trackingPurchase"), std::vector<std::string>{"trackingPurchase(gem_100, 2.5, USD)"});
  EXPECT_EQ(AdEvents().back(), "trackingEvent(FirstBattle)");
}

// The log is enabled before the bridge exists, so the missing lines of the first half are due to
// the debug flag. The plugin receives the full id in both modes; only the log masks it, leaving
// the last four of the 17 characters readable.
TEST_F(CommandTest, DebugLinesAppearOnlyInDebugModeAndTheUserIdMasked) {
  EnableLog();
  DLAds* ads = MakeAdsBridge();
  ads->setUserId("ACCOUNT-CODE-1234");
  EXPECT_FALSE(m_console->Contains("DLAds"));
  EXPECT_EQ(m_ads->CallTexts("setUserId"), std::vector<std::string>{"setUserId(ACCOUNT-CODE-1234)"});
  ads->SetDebugMode(true);
  EXPECT_EQ(m_ads->CallTexts("setDebugMode").back(), "setDebugMode(true)");
  ads->setUserId("ACCOUNT-CODE-1234");
  ads->trackingEvent("OPEN");
  EXPECT_TRUE(m_console->Contains("DLAds ad-tracking bridge : setUserId : *************1234"));
  EXPECT_TRUE(m_console->Contains("DLAds ad-tracking bridge : TrackingEvent : OPEN"));
  EXPECT_FALSE(m_console->Contains("ACCOUNT-CODE-1234"));
}

TEST_F(CommandTest, OffAndroidOnlyTheDebugFlagReachesThePlugin) {
  // Set before the bridge is made, because activating the bridge already calls the plugin.
  m_engine->settings().platform = engine::RuntimePlatform::IPhonePlayer;
  DLAds* ads = MakeAdsBridge();
  ads->setUserId("code");
  GDlAdsMgr::Get()->SendOPEN();
  EXPECT_EQ(m_ads->CallTexts(), std::vector<std::string>{"setDebugMode(false)"});
}

TEST_F(CommandTest, WithoutABridgeOrWithAFailingPluginAMilestoneIsReportedNotSent) {
  EnableLog();
  GDlAdsMgr::Get()->SendOPEN();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "no ad-tracking bridge; OPEN is not sent"));
  m_ads->config().failing.insert("trackingEvent");
  MakeAdsBridge();
  GDlAdsMgr::Get()->SendTUTORIAL01();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "trackingEvent failed"));
  GDlAdsMgr::Get()->SendTUTORIAL02();
  // The two are TUTORIAL01 and TUTORIAL02. OPEN is not among them, and the first failure does not
  // stop the second attempt.
  EXPECT_EQ(AdEvents().size(), 2u);  // each call reached the plugin, which threw
}

}  // namespace
