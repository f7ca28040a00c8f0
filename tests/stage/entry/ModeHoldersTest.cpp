// The arena and weekday-dungeon holders: what they answer before the server
// said anything, after it did, and their one refresh callback; the daily
// dungeon's cut scene control.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/cinema/Cutscene.h"
#include "stage/entry/GArenaMgr.h"
#include "stage/entry/GDailyDungeonMgr.h"
#include "stage/entry/GDailydungeonCutsceneCtrl.h"
#include "support/EngineTest.h"

namespace {

using ModeHoldersTest = testsupport::EngineTest;

// Goes through the holder's states in order: untouched, only a name set, filled by the server, and
// target removed. Each step relies on what the one before it left.
TEST_F(ModeHoldersTest, TheArenaAnswersNeutrallyUntilTheServerSpeaks) {
  GArenaMgr* arena = GArenaMgr::Get();
  EXPECT_EQ(arena->GetMyLeague(), 1);
  EXPECT_EQ(arena->GetMyLeagueScore(), 0);
  EXPECT_EQ(arena->GetTargetName(), "[T]ERROR");
  EXPECT_EQ(arena->GetTargetLevel(), 0);
  EXPECT_EQ(arena->GetTargetJob(), 0);
  EXPECT_EQ(arena->GetTargetPlayerId(), 0u);
  EXPECT_EQ(arena->GetTargetScore(), 0);

  // A name alone makes the target's name readable, while its other values keep their neutral
  // answers.
  arena->SetTargetName("x");
  EXPECT_EQ(arena->GetTargetName(), "x");
  EXPECT_EQ(arena->GetTargetLevel(), 0);
  EXPECT_EQ(arena->GetTargetScore(), 0);

  NDStageModeArena state;
  state.League = 7;
  state.Score = 1250;
  arena->SetData(state);
  NDStageModeArenaPrepare target;
  target.Name = "Rival";
  target.Level = 33;
  target.Job = 2;
  // Above 2147483647, the largest signed 32-bit value, so the id must stay unsigned all the way
  // through.
  target.PlayerId = 4000000001u;
  target.ArenaScore = 990;
  arena->SetTargetData(&target);
  EXPECT_EQ(arena->GetMyLeague(), 7);
  EXPECT_EQ(arena->GetMyLeagueScore(), 1250);
  EXPECT_EQ(arena->GetTargetName(), "Rival");
  EXPECT_EQ(arena->GetTargetLevel(), 33);
  EXPECT_EQ(arena->GetTargetJob(), 2);
  EXPECT_EQ(arena->GetTargetPlayerId(), 4000000001u);
  EXPECT_EQ(arena->GetTargetScore(), 990);

  // Null removes the target altogether, so the placeholder name comes back instead of "Rival".
  arena->SetTargetData(nullptr);
  EXPECT_FALSE(arena->GetTarget().has_value());
  EXPECT_EQ(arena->GetTargetName(), "[T]ERROR");
}

TEST_F(ModeHoldersTest, EachHolderKeepsOneRefreshCallback) {
  int first = 0, second = 0;
  GArenaMgr* arena = GArenaMgr::Get();
  arena->RefreshUI();  // none set: nothing happens
  arena->SetRefreshUI([&] { ++first; });
  // Replaces the first callback rather than adding to it, so first stays 0 to the end of the test.
  arena->SetRefreshUI([&] { ++second; });
  arena->RefreshUI();
  arena->ClearRefreshUI();
  // Runs after the clearing and must call nothing, which leaves second at 1.
  arena->RefreshUI();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  GDailyDungeonMgr* daily = GDailyDungeonMgr::Get();
  daily->RefreshUI();
  daily->SetDay(3);
  daily->SetEntranceCount(2);
  daily->SetRefreshUI([&] { ++first; });
  daily->SetRefreshUI([&] { ++second; });
  // The counters carry on from the arena part: this one call takes second from 1 to 2.
  daily->RefreshUI();
  EXPECT_EQ(daily->Day, 3);
  EXPECT_EQ(daily->EntranceCount, 2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
}

TEST_F(ModeHoldersTest, TheDailyDungeonCutSceneStopsOnlyWhatPlays) {
  auto* ctrl = engine::GameObject::Create("Daily")->AddComponent<GDailydungeonCutsceneCtrl>();
  ctrl->Begin();  // no cut scene set: nothing
  ctrl->End();
  auto* cut = engine::GameObject::Create("Cut")->AddComponent<engine::Cutscene>();
  ctrl->cutScene.Reset(cut);
  // Ending a cut scene that was set but never begun must leave it stopped.
  ctrl->End();
  EXPECT_FALSE(cut->IsPlaying());
  ctrl->Begin();
  EXPECT_TRUE(cut->IsPlaying());
  // Lets the cut scene run for three frames, so that a running time of 0 after End shows a rewind
  // and not merely a scene that never advanced.
  Step(3);
  ctrl->End();
  EXPECT_FALSE(cut->IsPlaying());
  EXPECT_EQ(cut->RunningTime(), 0.0f);
}

}  // namespace
