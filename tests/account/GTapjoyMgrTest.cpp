// The offer wall: connection and its first-launch milestone, the placement
// pre-load with its bound, and the moments that show placements in order.

#include "account/CommandTest.h"
#include "account/GTapjoyMgr.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/android/OfferWallSdk.h"

namespace {

using accounttest::CommandTest;

// Waits for the pre-load as the brand screens' task does.
class PreLoadWaiter : public engine::Behaviour {
 public:
  bool done = false;
  float endedAt = -1;
  engine::Routine Wait() {
    co_await GTapjoyMgr::Get()->PreLoadPlacement();
    done = true;
    endedAt = engine::Time::time();
  }
};

class GTapjoyMgrTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    MakeAdsBridge();
  }
  void Placements(const std::vector<std::string>& settings) {
    for (const std::string& s : settings) {
      std::string error;
      ASSERT_TRUE(m_offers->config().SetFromArgument(s, error)) << error;
    }
  }
  GTapjoyMgr& Mgr() { return *GTapjoyMgr::Get(); }
  void ConnectAndPreLoad() {
    Mgr().Connect();
    Step();
    waiter = engine::GameObject::Create("Splash")->AddComponent<PreLoadWaiter>();
    waiter->StartCoroutine(waiter->Wait());
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    for (const auto& [name, placement] : Mgr().PlacementList) names.push_back(name);
    return names;
  }
  PreLoadWaiter* waiter = nullptr;
};

TEST_F(GTapjoyMgrTest, TheFirstConnectionOnADeviceIsTheAppLaunchMilestone) {
  Mgr().Connect();
  EXPECT_EQ(m_offers->connectKeys(), std::vector<std::string>{accounttest::kOfferWallKey});
  Step();
  EXPECT_TRUE(Mgr().Sdk().IsConnected());
  EXPECT_EQ(TrackedEvents(), std::vector<std::string>{"NewUserFunnel/01_AppLaunch"});
  EXPECT_EQ(AdEvents(), std::vector<std::string>{"trackingEvent(OPEN)"});

  // The next launch on the device sends neither.
  RestartEngine();
  m_offers = engine::OfferWallPluginStandIn::Register(accounttest::kOfferWallClass, {});
  DPAccountSettings::Get()->offerWallClassName = accounttest::kOfferWallClass;
  DPAccountSettings::Get()->offerWallKey = accounttest::kOfferWallKey;
  DPAccountSettings::Get()->adTrackingClassName = accounttest::kAdsClass;
  MakeAdsBridge();
  Mgr().Connect();
  Step();
  EXPECT_TRUE(m_offers->connected());
  EXPECT_TRUE(TrackedEvents().empty());
  EXPECT_EQ(AdEvents().size(), 1u);
}

TEST_F(GTapjoyMgrTest, APlacementThatNeverAnswersHoldsThePreLoadFiveSecondsAtMost) {
  EnableLog();
  Placements({"placement.AppLaunch1=content", "placement.EnterCharacter1=fail", "placement.EnterLobby2=silent"});
  ConnectAndPreLoad();
  EXPECT_EQ(m_offers->created(), std::vector<std::string>(GTapjoyMgr::PlacementName.begin(),
                                                           GTapjoyMgr::PlacementName.end()));
  EXPECT_EQ(m_offers->requested(), m_offers->created());
  Step(3);
  // Placements without content left; the failed and the silent one stay, never ready.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"AppLaunch1", "EnterCharacter1", "EnterLobby2"}));
  const float started = engine::Time::time();
  while (!waiter->done && engine::Time::time() - started < 10) Step();
  EXPECT_TRUE(waiter->done);
  EXPECT_TRUE(Mgr().IsPreLoadDone());
  EXPECT_TRUE(Mgr().IsPreLoadTimedOut());
  EXPECT_GE(waiter->endedAt - started, GTapjoyMgr::kPreLoadTimeoutSeconds - 0.2f);
  EXPECT_LE(waiter->endedAt - started, GTapjoyMgr::kPreLoadTimeoutSeconds + 0.2f);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "not ready: EnterCharacter1, EnterLobby2"));

  // The moments skip what never became ready.
  int finished = 0;
  Mgr().ShowEnterLobby([&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(m_offers->shown().empty());
}

TEST_F(GTapjoyMgrTest, ThePreLoadEndsAsSoonAsEveryListedPlacementIsReady) {
  Placements({"placement.AppLaunch1=content", "placement.AppLaunch2=content"});
  ConnectAndPreLoad();
  Step(6);
  EXPECT_TRUE(waiter->done);
  EXPECT_FALSE(Mgr().IsPreLoadTimedOut());
  EXPECT_EQ(Listed(), (std::vector<std::string>{"AppLaunch1", "AppLaunch2"}));
  // A second pre-load keeps the placements it finds.
  waiter->StartCoroutine(waiter->Wait());
  EXPECT_EQ(m_offers->created().size(), 14u);
}

TEST_F(GTapjoyMgrTest, WithoutAConnectionThePreLoadTakesOneFrameAndMomentsFinishAtOnce) {
  m_offers->config().connect = engine::OfferWallPluginConfig::Connect::Failure;
  ConnectAndPreLoad();
  EXPECT_FALSE(waiter->done);
  Step();
  EXPECT_TRUE(waiter->done);
  EXPECT_TRUE(m_offers->created().empty());
  int finished = 0;
  Mgr().ShowAppLaunch([&] { ++finished; });
  Mgr().ShowAppLaunch(nullptr);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(TrackedEvents().empty());  // no first-launch milestone without a connection
}

TEST_F(GTapjoyMgrTest, AMomentShowsItsPlacementsOneAfterAnotherThenFinishes) {
  Placements({"placement.AppLaunch1=content", "placement.AppLaunch2=content", "reward.AppLaunch2=reward-7"});
  ConnectAndPreLoad();
  Step(6);
  int finished = 0;
  Mgr().ShowAppLaunch([&] { ++finished; });
  EXPECT_EQ(m_offers->shown(), std::vector<std::string>{"AppLaunch1"});
  EXPECT_EQ(finished, 0);
  Step(3);
  EXPECT_EQ(m_offers->shown(), (std::vector<std::string>{"AppLaunch1", "AppLaunch2"}));
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Mgr().ShowPlacementNameList.empty());
  // The offer's reward request is completed; the game grants nothing itself.
  EXPECT_EQ(m_offers->completedActions(), std::vector<std::string>{"reward-7"});
}

TEST_F(GTapjoyMgrTest, ANewMomentReplacesTheOneShowingAndItsCallback) {
  Placements({"placement.EnterLobby1=stay", "placement.EnterCharacter1=content", "placement.EnterLobby2=content"});
  ConnectAndPreLoad();
  Step(6);
  int lobby = 0, character = 0;
  Mgr().ShowEnterLobby([&] { ++lobby; });
  Step();
  EXPECT_EQ(m_offers->shown(), std::vector<std::string>{"EnterLobby1"});
  Mgr().ShowEnterCharacter([&] { ++character; });
  Step(3);
  EXPECT_EQ(m_offers->shown(), (std::vector<std::string>{"EnterLobby1", "EnterCharacter1"}));
  EXPECT_EQ(character, 1);
  // The popup closing dismisses the offer that stayed; the replaced moment's
  // callback never runs and EnterLobby2 is not shown.
  Mgr().DismissContent();
  Step(2);
  EXPECT_EQ(lobby, 0);
  EXPECT_EQ(m_offers->shown().size(), 2u);
}

TEST_F(GTapjoyMgrTest, AfterTheOpenFieldEndsEveryMomentFinishesAtOnce) {
  Placements({"placement.EnterLobby1=content"});
  ConnectAndPreLoad();
  Step(6);
  Mgr().ClearPlacement();
  EXPECT_TRUE(Mgr().PlacementList.empty());
  EXPECT_EQ(m_offers->dismissCalls(), 1);
  int finished = 0;
  Mgr().ShowEnterLobby([&] { ++finished; });
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(m_offers->shown().empty());
}

TEST(OfferWallPluginConfigTest, SettingsFromTextAndFileAgreeAndBadOnesChangeNothing) {
  engine::OfferWallPluginConfig c;
  std::string error;
  ASSERT_TRUE(c.ApplyJson(R"({"connect": "silent", "placement": {"AppLaunch1": "stay"}, "reward": {"AppLaunch1": "r1"}})",
                          error))
      << error;
  EXPECT_EQ(c.connect, engine::OfferWallPluginConfig::Connect::Silent);
  EXPECT_EQ(c.ContentOf("AppLaunch1"), engine::OfferWallPluginConfig::Content::Stay);
  EXPECT_EQ(c.ContentOf("Other"), engine::OfferWallPluginConfig::Content::None);
  EXPECT_EQ(c.rewards.at("AppLaunch1"), "r1");
  for (const char* bad : {"connect=maybe", "placement.=content", "placement.X=lots", "reward.X=", "unknown=1", "=x",
                          "noequals"}) {
    engine::OfferWallPluginConfig before = c;
    EXPECT_FALSE(c.SetFromArgument(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
    EXPECT_EQ(c.connect, before.connect) << bad;
    EXPECT_EQ(c.placements, before.placements) << bad;
  }
  for (const char* bad : {"[1]", "{\"connect\": null}", "{\"placement\": {\"A\": {\"deep\": 1}}}", "{\"connect\": ",
                          "{\"placement\": {\"A\": \"content\", \"B\": \"bad\"}}"}) {
    engine::OfferWallPluginConfig before = c;
    EXPECT_FALSE(c.ApplyJson(bad, error)) << bad;
    EXPECT_EQ(c.placements, before.placements) << bad;
  }
  engine::StaticPluginConfig s;
  EXPECT_TRUE(s.ApplyJson(R"({"failing": ["onCreate", "setUserId"]})", error));
  EXPECT_EQ(s.failing, (std::set<std::string>{"onCreate", "setUserId"}));
  EXPECT_FALSE(s.SetFromArgument("failing=", error));
  EXPECT_FALSE(s.SetFromArgument("other=1", error));
}

}  // namespace
