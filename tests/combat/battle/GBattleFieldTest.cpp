// The battle field as a whole: the preload lists with their cap and the
// preload itself, the field's states, the battle status, and the observer
// that watches the other living players while the own character is dead.

#include <map>
#include <string>

#include "BattleTest.h"
#include "combat/battle/GBattleFieldMgr.h"
#include "combat/battle/GBattleFieldStateCtrl.h"
#include "combat/battle/GBattleObserver.h"
#include "combat/battle/GBattleStatusManager.h"
#include "combat/GCombatWindows.h"
#include "masterdata/types/Type_Field.h"
#include "net/protocol/GUnitData.h"
#include "presentation/camera/GGameCameraManager.h"
#include "support/GameCamera.h"
#include "world/monsters/GMonsterPool.h"
#include "world/npcs/GNpcPool.h"
#include "world/objects/GObjectRes.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GOtherPlayer.h"

namespace battletest {
namespace {

using Counts = std::map<int32_t, int32_t>;

// Covers what surrounds a fight: filling the pools beforehand, the states of the field, the battle
// status and the camera's watch over other players. Announced ids are counted in two maps, and
// PreLoad turns them into unused pool items and empties the maps. The state controller takes
// changes in any order tried here and hands the result to the combat windows on Finish. The
// observer is judged by the camera's target, which OnObserver, a despawn or the end of a death
// wait moves on. Managers are reached through Get, while the state controller is a local object.
class GBattleFieldTest : public BattleTest {};

TEST_F(GBattleFieldTest, AnnouncedIdsAreCountedUpToFourAndPreloadedOnce) {
  GBattleFieldMgr* field = GBattleFieldMgr::Get();
  field->AddPreLoadMonsterList({2002, 2002, 2001});
  // With the two from the list this makes six announcements of 2002, and the count stops at 4. The
  // NPC 60002 gets there by three from its list and three single calls.
  for (int i = 0; i < 4; ++i) field->AddPreLoadMonster(2002);
  field->AddPreLoadMonster(4242);  // no row: skipped by the preload
  field->AddPreLoadNpcList({60002, 60002, 60002});
  for (int i = 0; i < 3; ++i) field->AddPreLoadNpc(60002);
  field->AddPreLoadNpc(60001);
  // 4242 is counted like the others: whether an id has a row is not asked before PreLoad.
  EXPECT_EQ(field->m_PreLoadMonsterList, (Counts{{2001, 1}, {2002, 4}, {4242, 1}}));
  EXPECT_EQ(field->m_PreLoadNpcList, (Counts{{60001, 1}, {60002, 4}}));

  field->PreLoad();
  // Gives 0 both for an id without a pool and for a pool with no unused item, so the 0 expected of
  // 4242 does not tell the two apart.
  auto unused = [](auto* pool, int32_t id) {
    auto* p = pool->GetPoolGroup().GetPool(id);
    return p ? p->GetUnuseItemCount() : 0;
  };
  EXPECT_EQ(unused(GMonsterPool::Get(), 2002), 1);  // one per monster, whatever its count
  EXPECT_EQ(unused(GMonsterPool::Get(), 2001), 1);
  EXPECT_EQ(unused(GMonsterPool::Get(), 4242), 0);
  // NPCs are made by their count, unlike monsters: 4 announced give 4 items, where the same count
  // of monster 2002 gave 1.
  EXPECT_EQ(unused(GNpcPool::Get(), 60002), 4);
  EXPECT_EQ(unused(GNpcPool::Get(), 60001), 1);
  EXPECT_TRUE(field->m_PreLoadMonsterList.empty());
  EXPECT_TRUE(field->m_PreLoadNpcList.empty());
  // Ids announced after the preload wait for the next one.
  field->AddPreLoadNpc(60001);
  EXPECT_EQ(field->m_PreLoadNpcList, (Counts{{60001, 1}}));
}

// Records the result calls in place of a window. Both vectors grow together, so one index means
// one call, and the records are copied to stay readable afterwards.
struct Results : GCombatWindows {
  std::vector<Type_Field> fields;
  std::vector<BattleResultRecord> records;
  void ShowBattleResult(Type_Field field, const BattleResultRecord& record) override {
    fields.push_back(field);
    records.push_back(record);
  }
};

TEST_F(GBattleFieldTest, TheFieldMovesOnlyWhilePlayingAndItsFinishShowsTheResult) {
  Results results;
  GCombatWindows::Borrow(results);
  GBattleFieldStateCtrl ctrl;
  int owner = 0;
  ASSERT_TRUE(ctrl.Init(&owner));
  EXPECT_FALSE(ctrl.CanMove());
  // Starts with Play straight from the fresh controller and goes back to Start in between: the
  // controller enforces no order, and CanMove follows the current state alone.
  for (eBattleFieldState state : {eBattleFieldState::Play, eBattleFieldState::Start, eBattleFieldState::Play}) {
    EXPECT_TRUE(ctrl.Change(state));
    EXPECT_EQ(ctrl.CanMove(), state == eBattleFieldState::Play);
  }
  EXPECT_TRUE(results.fields.empty());
  NDGameResult result;
  result.Gold = 77;
  EXPECT_TRUE(ctrl.Change(eBattleFieldState::Finish, result));
  EXPECT_FALSE(ctrl.CanMove());
  // Also proves that exactly one result was shown, which makes the access to records[0] below
  // valid.
  ASSERT_EQ(results.fields, std::vector<Type_Field>{Type_Field::BattleField});
  // The record is a variant; get_if yields null when it holds another kind of result, which the
  // assertion catches before Gold is read.
  const auto* shown = std::get_if<NDGameResult>(&results.records[0]);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Gold, 77);
  EXPECT_TRUE(ctrl.Change(eBattleFieldState::Start));  // every change is allowed
}

TEST_F(GBattleFieldTest, TheStatusFollowsTheGameAndPhaseMessages) {
  GBattleStatusManager* status = GBattleStatusManager::Get();
  EXPECT_EQ(status->GetCurrentStatus(), eBattleStatus::None);
  status->SetStatus(eBattleStatus::PlayerWait);
  status->SetStatus(eBattleStatus::Battle);
  status->SetStatus(eBattleStatus::Move);
  // The last status set is the one read back; before the first call it was None.
  EXPECT_EQ(status->GetCurrentStatus(), eBattleStatus::Move);
}

// Three living players, ids 101 to 103 at x 1 to 3, and a game camera. The order of creation
// matches the order in which the observer is expected to go through them.
class GBattleObserverTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    camera = testsupport::MakeGameCamera();
    ASSERT_NE(camera, nullptr);
    for (uint64_t id : {101u, 102u, 103u}) players.push_back(MakePlayer(id, {static_cast<float>(id - 100), 0, 0}));
    for (GOtherPlayer* p : players) ASSERT_NE(p, nullptr);
    observer = GBattleObserver::Get();
  }
  // 0 means that the camera has no target.
  uint64_t Watched() const {
    GObject* target = camera->GetTargetObj();
    return target ? target->GetObjectID() : 0;
  }
  // Writes the unit record and nothing more. A test that wants the observer to learn of a death or
  // revival calls OnDead or OnRevive itself.
  void SetHp(GOtherPlayer* player, int32_t hp) { player->GetUnitData()->Hp = hp; }

  GGameCameraManager* camera = nullptr;
  std::vector<GOtherPlayer*> players;
  GBattleObserver* observer = nullptr;
};

TEST_F(GBattleObserverTest, SuccessiveCallsWatchTheLivingPlayersInTurn) {
  EXPECT_FALSE(observer->GetIsObserver());
  EXPECT_TRUE(observer->GetCanObserver());
  std::vector<uint64_t> watched;
  for (int i = 0; i < 4; ++i) {
    observer->OnObserver();
    watched.push_back(Watched());
    // The fourth call wraps round to 101, hence i % 3 for the expected player.
    EXPECT_TRUE(observer->OnCheckMineTarget(players[static_cast<size_t>(i % 3)]));
  }
  EXPECT_EQ(watched, (std::vector<uint64_t>{101, 102, 103, 101}));
  EXPECT_EQ(observer->m_ObserverMaxIndex, 3);
  EXPECT_FALSE(observer->OnCheckMineTarget(players[1]));
  observer->End();
  EXPECT_FALSE(observer->OnCheckMineTarget(players[0]));
}

TEST_F(GBattleObserverTest, TheWatchedPlayerIsKeptByIdThroughOtherDeaths) {
  observer->OnObserver();
  observer->OnObserver();  // watching 102
  // The living list goes from {101, 102, 103} to {102, 103}. A kept index 1 would now mean 103;
  // the kept id still means 102, so the next call rightly gives 103 and the one after wraps to
  // 102.
  SetHp(players[0], 0);    // the one before it dies: the living list shifts
  EXPECT_TRUE(observer->OnCheckMineTarget(players[1]));
  EXPECT_FALSE(observer->OnCheckMineTarget(players[2]));
  observer->OnObserver();
  EXPECT_EQ(Watched(), 103u);
  observer->OnObserver();  // the dead one is passed over
  EXPECT_EQ(Watched(), 102u);
  // The watched player removed: the next one at once.
  observer->OnDespawn(players[1]);
  EXPECT_EQ(Watched(), 103u);
}

TEST_F(GBattleObserverTest, ADeathMovesOnAfterFiveSecondsUnlessARevivalComesFirst) {
  observer->OnObserver();  // watching 101
  SetHp(players[0], 0);
  observer->OnDead(players[0]);
  Step(60, 0.05f);  // 3 s
  SetHp(players[0], 100);
  observer->OnRevive(players[0]);
  // 3 s before the revival and 4 s after it make 7 s, more than the 5 s wait, so a wait that went
  // on would have moved the camera by now.
  Step(80, 0.05f);
  EXPECT_EQ(Watched(), 101u);

  SetHp(players[0], 0);
  observer->OnDead(players[0]);
  observer->OnDead(players[1]);  // not the watched one: nothing
  // 98 steps of 0.05 s are 4.9 s, just short of the wait; the 4 steps below bring it to 5.1 s.
  // Next is 102, which is still alive since only its OnDead was called.
  Step(98, 0.05f);
  EXPECT_EQ(Watched(), 101u);
  Step(4, 0.05f);
  EXPECT_EQ(Watched(), 102u);
}

TEST_F(GBattleObserverTest, WithNobodyAliveTheCameraStaysAndTheEndOfAWaitAfterEndChangesNothing) {
  for (GOtherPlayer* p : players) SetHp(p, 0);
  EXPECT_FALSE(observer->GetCanObserver());
  observer->OnObserver();
  EXPECT_TRUE(observer->GetIsObserver());
  // Observing is switched on even when nobody can be watched; the camera just gets no target.
  EXPECT_EQ(Watched(), 0u);
  SetHp(players[2], 100);
  observer->OnObserver();
  EXPECT_EQ(Watched(), 103u);
  SetHp(players[2], 0);
  observer->OnDead(players[2]);
  observer->End();
  EXPECT_FALSE(observer->GetIsObserver());
  SetHp(players[1], 100);
  // 6 s, past the end of the wait begun before End. Player 102 is alive again, so a wait still in
  // force would have someone to move to.
  Step(120, 0.05f);
  EXPECT_FALSE(observer->GetIsObserver());
  EXPECT_EQ(Watched(), 103u);  // no avatar to go back to
}

TEST_F(GBattleObserverTest, AWonBattleStopsTheWatchedPlayerAndPlaysItsWinEmotion) {
  // Null when the model is not a recording one, which the loop below rules out before the clips
  // are touched.
  auto model = [](GOtherPlayer* p) { return dynamic_cast<testsupport::RecordingRes*>(p->GetObjectRes()->GetRes()); };
  for (GOtherPlayer* p : players) {
    ASSERT_NE(model(p), nullptr);
    model(p)->EndClip();  // the spawn clip: standing
  }
  observer->EndWin();  // nobody watched: nothing
  for (GOtherPlayer* p : players) EXPECT_NE(p->GetStateCtrl().GetCurrentStateType(), ePlayerState::Emotion);
  observer->OnObserver();
  observer->OnObserver();  // watching 102
  observer->EndWin();
  // 102 is players[1]. The others keep their state: the win emotion is for the watched player.
  EXPECT_EQ(players[1]->GetStateCtrl().GetCurrentStateType(), ePlayerState::Emotion);
  EXPECT_EQ(model(players[1])->m_LastPlay.m_AnimationName, "CH_Warrior_Battle_Emotion_Win");
  EXPECT_NE(players[0]->GetStateCtrl().GetCurrentStateType(), ePlayerState::Emotion);
}

}  // namespace
}  // namespace battletest
