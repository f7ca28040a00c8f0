// A whole offline fight through the client's real handlers: the Warrior and
// two goblins made by creation messages, the opening hand dealt, a card played
// the way the battle hand sends it, the goblins beaten by the player's own
// fighting and their corpses removed, until one unit is left and the battle
// ends.

#include <gmock/gmock.h>

#include "net/GTCPSender.h"
#include "net/protocol/records/CardMessages.h"
#include "tutorial/simulation/CardDeckCollection.h"
#include "tutorial/simulation/SimulationTest.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace {

using simtest::SimulationTest;
using PlayState = GVirtualWorld::eWorldPlayState;

class SimulatedFightTest : public SimulationTest {};

TEST_F(SimulatedFightTest, TheWarriorBeatsTwoGoblinsAndTheBattleEnds) {
  GVirtualPlayer* player = SpawnPlayer({0, 0, 0}, 500, 10);
  player->AddSpell(9102, 2);
  GVirtualMonster* left = SpawnGoblin({-0.5f, 0, 2}, 60, {9201, 9202});
  GVirtualMonster* right = SpawnGoblin({0.5f, 0, 2.5f}, 60, {9201});
  const uint64_t leftId = left->GetObjectID(), rightId = right->GetObjectID();
  ASSERT_NE(GObjectMgr::Get()->Find<GMonster>(leftId), nullptr);
  ASSERT_NE(GObjectMgr::Get()->Find<GMonster>(rightId), nullptr);

  Tutorial::CardDeckCollection* deck = player->Cards();
  deck->Init({8001, 8005, 8003, 8004, 8001, 8005, 8002, 8001}, 5);
  deck->Start();
  world->SetPlayState(PlayState::Idle);

  // The hand plays its first card; the answer goes straight to the hand.
  NDCardUse use;
  use.ObjectId = player->GetObjectID();
  use.CardId = 8001;
  GTCPSender::CardUse(use);
  Frames(1);
  EXPECT_EQ(player->Mp(), 8);
  EXPECT_EQ(deck->HandCards().size(), 4u);

  ASSERT_TRUE(FramesUntil([&] { return world->PlayState() == PlayState::End; }, 300));
  EXPECT_EQ(world->ObjectCount(), 1u);
  EXPECT_EQ(world->FindObject(player->GetObjectID()), player);
  EXPECT_EQ(GObjectMgr::Get()->Find(leftId), nullptr);
  EXPECT_EQ(GObjectMgr::Get()->Find(rightId), nullptr);
  EXPECT_GT(player->Hp(), 0);
  EXPECT_LT(player->Hp(), 500);  // the goblins struck back
  // The draw timer dealt new cards through the hand's handler.
  EXPECT_GE(CountDelivered(OperationCode::CARD_ADD_TO_HANDS), 1u);
  EXPECT_EQ(deck->HandCards().size(), 5u);
}

}  // namespace
