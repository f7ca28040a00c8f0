// The simulated server: requests taken from the network engine instead of the
// socket, one per frame in arrival order, the five kinds of the battle answered
// and every other dropped, the server switched off, and its end.

#include <gmock/gmock.h>

#include "account/DLAds.h"
#include "account/DPAccountSettings.h"
#include "engine/GameObject.h"
#include "engine/android/StaticPluginStandIn.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/StageMessages.h"
#include "tutorial/simulation/CardDeckCollection.h"
#include "tutorial/simulation/GVirtualServerLauncher.h"
#include "tutorial/simulation/SimulationTest.h"
#include "tutorial/simulation/Spell.h"
#include "tutorial/simulation/SpellFactory.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using simtest::SimulationTest;
using State = GVirtualObject::eState;

class VirtualServerTest : public SimulationTest {
 protected:
  void SetUp() override {
    SimulationTest::SetUp();
    player = SpawnPlayer({0, 0, 0});
    goblin = SpawnGoblin({0, 0, 20});
    world->SetPlayState(GVirtualWorld::eWorldPlayState::Idle);
  }
  static void SelectTarget(uint64_t id) {
    NDGameSelectTarget request;
    request.ObjectId = id;
    GTCPSender::GameSelectTarget(request);
  }
  GVirtualPlayer* player = nullptr;
  GVirtualMonster* goblin = nullptr;
};

TEST_F(VirtualServerTest, RequestsAreQueuedInsteadOfSentAndHandledOnePerFrameInOrder) {
  SelectTarget(goblin->GetObjectID());
  GTCPSender::MoveStop({1, 0, 1});  // not one of the battle's: dropped
  SelectTarget(goblin->GetObjectID());
  EXPECT_EQ(server->QueuedCount(), 3u);
  EXPECT_THAT(Sent(), IsEmpty());
  const size_t before = messages.size();
  Frames(1);
  EXPECT_EQ(server->QueuedCount(), 2u);
  EXPECT_THAT(Bodies(OperationCode::GAME_SELECT_TARGET, before),
              ElementsAre("{\"ObjectId\":" + std::to_string(goblin->GetObjectID()) + "}"));
  EXPECT_EQ(player->ForcedTarget(), goblin);
  Frames(2);
  EXPECT_EQ(server->QueuedCount(), 0u);
  // The same target again is not announced again.
  EXPECT_EQ(Bodies(OperationCode::GAME_SELECT_TARGET, before).size(), 1u);
  SelectTarget(987654);  // no such unit: no answer
  Frames(1);
  EXPECT_EQ(Bodies(OperationCode::GAME_SELECT_TARGET, before).size(), 1u);
}

TEST_F(VirtualServerTest, WhileOffRequestsGoToTheSocketAndTheWorldStandsStill) {
  server->SetEnable(false);
  EXPECT_FALSE(GVirtualServer::IsServerOn());
  SelectTarget(goblin->GetObjectID());
  EXPECT_EQ(server->QueuedCount(), 0u);
  ASSERT_TRUE(game.WaitForMessages(handlertest::Op(OperationCode::GAME_SELECT_TARGET), 1));
  const int32_t mp = player->Mp();
  player->SetMp(0);
  player->CollectUpdateData();
  Frames(100);
  EXPECT_EQ(player->Mp(), 0);  // no regeneration: no steps
  EXPECT_EQ(player->State(), State::Idle);
  server->SetEnable(true);
  EXPECT_TRUE(GVirtualServer::IsServerOn());
  player->SetMp(mp);
}

TEST_F(VirtualServerTest, ACardUseIsAnsweredAndATargetedCardWaitsForItsControl) {
  Tutorial::CardDeckCollection* deck = player->Cards();
  deck->Init({8002, 8001, 8005}, 3);
  player->SetMp(10);
  NDCardUse use;
  use.ObjectId = player->GetObjectID();
  use.CardId = 8002;  // a targeted card
  GTCPSender::CardUse(use);
  use.CardId = 9999;  // not in the hand: refused, nothing changes
  GTCPSender::CardUse(use);
  Frames(2);
  EXPECT_EQ(player->Mp(), 7);
  EXPECT_THAT(deck->HandCards(), ElementsAre(8001u, 8005u));
  ASSERT_NE(deck->TargetInfo, nullptr);
  EXPECT_EQ(player->ReadySpell, nullptr);  // waiting for its aim
  std::vector<std::string> events;
  server->GetContent()->CallBackFunc += [&](const std::string& name, const ObjectArray& args) {
    events.push_back(name + " " + std::to_string(args.size()));
  };
  GTCPSender::CardUseControl(NDCardUseControl{});  // neither place nor unit
  Frames(1);
  EXPECT_THAT(events, ElementsAre("OnCardUseControl 0"));
  EXPECT_EQ(deck->TargetInfo->DestPos, engine::Vector3::zero());
  EXPECT_EQ(deck->TargetInfo->Direction, 0.0f);
  EXPECT_EQ(deck->TargetInfo->UnitTarget(), nullptr);
  EXPECT_TRUE(player->ReadySpell || player->CurrSpell);  // handed to the player
}

TEST_F(VirtualServerTest, EveryShuffleRequestSendsTheAnalyticsEventsAlsoWhenRefused) {
  // The ad tracking's stand-in and its bridge, as the launcher scene carries it.
  constexpr const char* kAds = "test.tutorial.Ads";
  DPAccountSettings::Get()->adTrackingClassName = kAds;
  auto ads = engine::StaticPluginStandIn::Register(kAds, engine::StaticPluginStandIn::kAdTrackingMethods);
  engine::GameObject* bridge = engine::GameObject::Create("DLAds");
  bridge->SetActive(false);
  bridge->AddComponent<DorlaAds::DLAds>();
  bridge->SetActive(true);
  player->Cards()->Init({8001, 8002}, 2);  // two cards: no shuffle
  std::vector<std::string> events;
  server->GetContent()->CallBackFunc += [&](const std::string& name, const ObjectArray&) { events.push_back(name); };
  GTCPSender::CardShuffle();
  GTCPSender::CardShuffle();
  Frames(3);
  EXPECT_THAT(events, ElementsAre("OnCardSuffle", "OnCardSuffle"));
  EXPECT_EQ(ads->CallTexts("trackingEvent"),
            (std::vector<std::string>{"trackingEvent(TUTORIAL02)", "trackingEvent(TUTORIAL02)"}));
  EXPECT_EQ(Bodies(OperationCode::CARD_SHUFFLE).size(), 0u);
  engine::StaticPluginStandIn::Unregister(kAds);
}

TEST_F(VirtualServerTest, AClickMoveWalksThePlayerAndDestroyingTheServerLeavesNoWorld) {
  GTCPSender::MoveToLocation({0, 0, 0}, {5, 0, 5});
  Frames(2);
  EXPECT_EQ(player->GetTargetPos(), engine::Vector3(5, 0, 5));
  EXPECT_EQ(player->State(), State::MoveToPosition);
  EXPECT_GT(SpellFactory::Get()->Count(), 0u);
  server->Destroy();
  GSingletoneMgr::Get()->Remove(server);
  Frames(1);
  EXPECT_FALSE(GVirtualServer::IsServerOn());
  EXPECT_FALSE(GVirtualWorld::IsSafe());
  EXPECT_FALSE(SpellFactory::IsSafe());
}

}  // namespace

namespace {

// The launcher of scenes that run the simulation by themselves.
TEST_F(VirtualServerTest, ALauncherInASceneSwitchesTheServerOnBeforeItsFirstFrame) {
  server->SetEnable(false);
  engine::GameObject* scene = engine::GameObject::Create("Simulation");
  scene->AddComponent<GVirtualServerLauncher>();
  EXPECT_FALSE(GVirtualServer::IsServerOn());
  Frames(1);
  EXPECT_TRUE(GVirtualServer::IsServerOn());
}

}  // namespace
