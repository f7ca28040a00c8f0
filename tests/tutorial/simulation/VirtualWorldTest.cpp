// The simulated world: units made with their client objects through the
// creation handler, the step clock, removal and the end of the battle, the
// area queries and the kill-all of the battle step.

#include <gmock/gmock.h>

#include "player/GUserDataMgr.h"
#include "tutorial/simulation/BoundingOBBBox.h"
#include "tutorial/simulation/SimulationTest.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace {

using simtest::SimulationTest;
using State = GVirtualObject::eState;
using PlayState = GVirtualWorld::eWorldPlayState;

// Plays out small simulated battles: the fixture's helpers put a player and goblins into the
// world, frames move its clock on, and the tests read back unit states, the play state, aggro
// lists and query results. Tests with both sides spawn the player first, because a goblin joining
// a player fills the aggro lists of both. The timed tests rely on a plain frame being 100 ms and
// on the world's first step counting as zero.
class VirtualWorldTest : public SimulationTest {};

TEST_F(VirtualWorldTest, UnitsAreMadeWithTheirClientObjectsAndHoldEachOtherInTheirAggroLists) {
  GVirtualPlayer* player = SpawnPlayer({0, 0, 0});
  EXPECT_EQ(player->GetObjectID(), GUserDataMgr::Get()->GetPlayerId());
  EXPECT_NE(player->GetObjectID(), 0u);
  ASSERT_TRUE(GAvatar::IsSafe());
  EXPECT_EQ(GAvatar::Get()->GetObjectID(), player->GetObjectID());
  EXPECT_EQ(player->Unit(), GAvatar::Get());

  GVirtualMonster* goblin = SpawnGoblin({3, 0, 0});
  EXPECT_NE(GObjectMgr::Get()->Find<GMonster>(goblin->GetObjectID()), nullptr);
  EXPECT_EQ(goblin->BodyRadius, 0.5f);
  EXPECT_EQ(goblin->CombatReach, 1.5f);
  EXPECT_EQ(goblin->DmgSchool(), Type_School::Fire);
  EXPECT_EQ(goblin->ProtectConstant, 200.0f);  // the formula row of its kind
  EXPECT_EQ(goblin->HpMax(), 100);
  // One creation message per unit, the player's and the goblin's.
  EXPECT_EQ(CountDelivered(OperationCode::CREATE_OBJECT), 2u);

  ASSERT_EQ(player->GetAggroCtrl()->AggroList().size(), 1u);
  EXPECT_EQ(player->GetAggroCtrl()->AggroList()[0].ObjectID, goblin->GetObjectID());
  // 100 is the aggro a fresh entry starts with; the sort test below builds on it.
  EXPECT_EQ(player->GetAggroCtrl()->AggroList()[0].AggroValue, 100.0f);
  ASSERT_EQ(goblin->GetAggroCtrl()->AggroList().size(), 1u);
  EXPECT_EQ(goblin->GetAggroCtrl()->AggroList()[0].ObjectID, player->GetObjectID());
  EXPECT_EQ(world->FindObject(goblin->GetObjectID()), goblin);
  // The typed search gives null for an id that exists but belongs to another kind of unit, just as
  // the plain one does for an unknown id.
  EXPECT_EQ(world->FindObject<GVirtualPlayer>(goblin->GetObjectID()), nullptr);
  EXPECT_EQ(world->FindObject(12345), nullptr);
}

TEST_F(VirtualWorldTest, AMonsterMadeWithoutAPlayerStaysIdle) {
  GVirtualMonster* goblin = SpawnGoblin({3, 0, 0});
  EXPECT_TRUE(goblin->GetAggroCtrl()->AggroList().empty());
  Frames(5);
  EXPECT_EQ(goblin->State(), State::Idle);
  EXPECT_EQ(goblin->GetTarget(), nullptr);
}

TEST_F(VirtualWorldTest, TheStepClockStartsAtZeroIsCappedAndStandsStillWhilePaused) {
  Frames(1);
  EXPECT_EQ(world->DeltaMillis(), 0);  // the first step after the world was made
  Frames(1);
  EXPECT_EQ(world->DeltaMillis(), 100);
  Step(1, 5.0f);  // back from the background
  EXPECT_EQ(world->DeltaMillis(), GVirtualWorld::kLargestStepMillis);
  world->SetPlayState(PlayState::Pause);
  // Ten seconds pass while paused. The frame after resuming has to measure from the last paused
  // step, not from the last running one.
  Step(10, 1.0f);
  world->SetPlayState(PlayState::Idle);
  Frames(1);
  EXPECT_EQ(world->DeltaMillis(), 100);  // one frame, not the pause
}

TEST_F(VirtualWorldTest, AKilledMonsterLeavesWithItsClientObjectThreeSecondsLaterAndTheBattleEnds) {
  GVirtualPlayer* player = SpawnPlayer({0, 0, 0});
  GVirtualMonster* goblin = SpawnGoblin({20, 0, 0});
  // The id is kept because the lookups go on after the goblin has been removed, when its pointer
  // must no longer be read.
  const uint64_t id = goblin->GetObjectID();
  world->SetPlayState(PlayState::Idle);
  // Uses up the first step, which counts 0 ms, so that each frame after the death adds a full 100
  // ms.
  Frames(1);
  EXPECT_TRUE(goblin->Die());
  EXPECT_TRUE(goblin->IsDead());
  Frames(2);
  EXPECT_EQ(goblin->State(), State::Dead);
  // Dead but not yet removed: the goblin still counts as an object, and the battle goes on until
  // it is gone.
  EXPECT_EQ(world->ObjectCount(), 2u);
  EXPECT_EQ(world->PlayState(), PlayState::Idle);
  Frames(25);  // 2.7 s after the death
  EXPECT_NE(world->FindObject(id), nullptr);
  // Up to ten more frames, so the removal has to fall between 2.7 and 3.7 s after the death.
  ASSERT_TRUE(FramesUntil([&] { return world->FindObject(id) == nullptr; }, 10));
  EXPECT_EQ(GObjectMgr::Get()->Find(id), nullptr);
  EXPECT_EQ(world->ObjectCount(), 1u);
  EXPECT_EQ(world->PlayState(), PlayState::End);
  EXPECT_EQ(world->FindObject(player->GetObjectID()), player);
}

TEST_F(VirtualWorldTest, KillingAllLeavesTheBossDeadInTheWorldAndTheBattleGoesOn) {
  SpawnPlayer({0, 0, 0});
  GVirtualMonster* goblin = SpawnGoblin({20, 0, 0});
  GVirtualMonster* boss = SpawnGoblin({25, 0, 0}, 500, {9201}, true);
  const uint64_t goblinId = goblin->GetObjectID();
  world->SetPlayState(PlayState::Idle);
  world->AllKillMonster();
  // 4 s, past the three-second removal of an ordinary monster. The goblin is gone by then, while
  // player and boss make up the count of 2.
  Frames(40);
  EXPECT_EQ(world->FindObject(goblinId), nullptr);
  EXPECT_EQ(world->FindObject(boss->GetObjectID()), boss);
  EXPECT_EQ(boss->State(), State::Dead);
  EXPECT_EQ(world->ObjectCount(), 2u);
  EXPECT_EQ(world->PlayState(), PlayState::Idle);
}

TEST_F(VirtualWorldTest, RadiusQueriesSkipTheDeadWhileTheBoxFindsThem) {
  GVirtualPlayer* player = SpawnPlayer({0, 0, 0});
  GVirtualMonster* near = SpawnGoblin({0, 0, 2});
  GVirtualMonster* dead = SpawnGoblin({0, 0, 3});
  GVirtualMonster* far = SpawnGoblin({0, 0, 9});
  // Only the hit points drop. No frame runs afterwards, so the unit is still in the world for the
  // queries below.
  dead->SetHp(0);
  using ::testing::UnorderedElementsAre;
  EXPECT_THAT(world->FindObjectInRadius(player, 5, true), UnorderedElementsAre(near));
  // With false the query returns the asking unit's own side, the unit itself included.
  EXPECT_THAT(world->FindObjectInRadius(player, 5, false), UnorderedElementsAre(player));
  // The other goblins lie 1 and 7 away, inside the radius of 10, yet only the player comes back:
  // the sides are seen from the asking unit.
  EXPECT_THAT(world->FindObjectInRadius(near, 10, true), UnorderedElementsAre(player));
  const Util::BoundingOBBBox box(0, 0, 2, 5, 0, Util::BoundingOBBBox::Pivot::Front);
  // The units at 2 and 3 are found, the one with no hit points among them; the one at 9 lies
  // beyond the box.
  EXPECT_THAT(world->FindObjectInOBB(player, box, true), UnorderedElementsAre(near, dead));
  (void)far;
}

TEST_F(VirtualWorldTest, TheAggroListIsAscendingAndItsTargetSearchDropsTheDead) {
  GVirtualPlayer* player = SpawnPlayer({0, 0, 0});
  GVirtualMonster* a = SpawnGoblin({0, 0, 5});
  GVirtualMonster* b = SpawnGoblin({0, 0, 4});
  GAggroCtrl& aggro = *player->GetAggroCtrl();
  aggro.Sort();
  // Equal aggro: the nearer first.
  EXPECT_EQ(aggro.AggroList()[0].ObjectID, b->GetObjectID());
  // The value is added to the entry, giving b 101 against a's 100. Had it replaced the old value,
  // b would hold 1 and stay in front.
  aggro.Add(b->GetObjectID(), 1);
  aggro.Sort();
  EXPECT_EQ(aggro.AggroList()[0].ObjectID, a->GetObjectID());  // the least aggro first
  // Despite its name, the search answers with the front of the ascending list, the living unit
  // with the least aggro.
  EXPECT_EQ(player->GetObjectMostAggro(), a);
  a->SetHp(0);
  // The search changes the list: it erases a's entry on the way to b, which leaves one entry.
  EXPECT_EQ(player->GetObjectMostAggro(), b);
  EXPECT_EQ(aggro.AggroList().size(), 1u);
  aggro.Remove(b->GetObjectID());
  EXPECT_EQ(player->GetObjectMostAggro(), nullptr);
}

}  // namespace
