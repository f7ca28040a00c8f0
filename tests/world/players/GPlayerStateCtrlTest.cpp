// The player's state machine: its transition table, the clip each state plays
// and how the states move on.

#include <gtest/gtest.h>

#include "net/protocol/GPlayerData.h"
#include "support/InstantModes.h"
#include "support/StateTable.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatarItemInfo.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GOtherPlayer.h"
#include "world/players/states/GPlayerStateEmotion.h"

namespace {

using S = ePlayerState;
using testsupport::RecordingRes;

// Checks which state changes are allowed, then takes a player through its states with a model that
// records the clips it is told to play. The table test needs no player and compares the controller
// with an expected table. The other tests change state through the player or its controller, read
// the recorded clip and end it by hand, since the end of a clip is what moves many states on. Some
// changes wait for a Step instead: the end of a reaction, a fall's down time and a spawn without
// clips.
TEST(GPlayerStateCtrlTable, EveryPairOfStatesIsAllowedExactlyAsTheTableSays) {
  GPlayerStateCtrl ctrl;
  ASSERT_TRUE(ctrl.Init(nullptr));
  std::vector<S> all;
  // Runs from 1 to just below Max, so a newly added state is included by itself; without a row in
  // the table it is expected to allow only DeSpawn and GameResultStart.
  for (int32_t v = 1; v < static_cast<int32_t>(S::Max); ++v) all.push_back(static_cast<S>(v));
  // Each row lists the states that may follow its key. Later tests rely on some of the gaps: Move
  // has no Hit, Hit has no BoosterStart, and Stand has no Revive.
  std::map<S, std::vector<S>> table = {
      {S::Spawn, {S::Stand, S::Move, S::BoosterStart, S::Spell, S::Hit, S::ReactionStart, S::KnockBack, S::KnockDown,
                  S::FallDown, S::Emotion, S::Dead}},
      {S::Stand, {S::Stand, S::BoosterStart, S::BoosterEnd, S::Move, S::Spell, S::Hit, S::ReactionStart, S::KnockBack,
                  S::KnockDown, S::FallDown, S::Emotion, S::Dead}},
      {S::BoosterStart, {S::Stand, S::BoosterEnd}},
      {S::BoosterEnd, {S::BoosterStart, S::Stand}},
      {S::Move, {S::Stand, S::BoosterStart, S::BoosterEnd, S::Move, S::Spell, S::ReactionStart, S::KnockBack,
                 S::KnockDown, S::FallDown, S::Emotion, S::Dead}},
      {S::Spell, {S::Stand, S::Spell, S::Hit, S::ReactionStart, S::Move, S::KnockBack, S::KnockDown, S::FallDown,
                  S::Emotion, S::Dead}},
      {S::Hit, {S::Stand, S::Spell, S::Hit, S::ReactionStart, S::Move, S::KnockBack, S::KnockDown, S::FallDown,
                S::Emotion, S::Dead}},
      {S::ReactionStart, {S::ReactionEnd, S::KnockBack, S::KnockDown, S::FallDown, S::Spell, S::Dead}},
      {S::KnockBack, {S::Stand, S::Spell, S::KnockDown, S::FallDown, S::Dead}},
      {S::KnockDown, {S::Stand, S::Spell, S::Dead}},
      {S::FallDown, {S::Stand, S::Spell, S::Dead}},
      {S::GameResultStart, {S::GameResultEnd}},
      {S::Dead, {S::Spawn, S::Revive}},
      {S::Revive, {S::Stand, S::BoosterStart, S::Spell, S::Hit, S::Move, S::KnockBack, S::KnockDown, S::FallDown,
                   S::Dead}},
      {S::DeSpawn, {S::Spawn}},
  };
  // These three may change to any state, themselves included. The loop below then extends each
  // row, and the map's operator[] creates a row for a state that has none.
  for (S free : {S::Emotion, S::ReactionEnd, S::GameResultEnd}) table[free] = all;
  for (S from : all)
    for (S always : {S::DeSpawn, S::GameResultStart}) table[from].push_back(always);
  const std::string wrong = testsupport::TransitionMismatches(ctrl, all, table);
  EXPECT_TRUE(wrong.empty()) << wrong;
}

// Makes a Warrior and reads back what the state machine asked of its model. The helpers take the
// model to be a RecordingRes and do not check it, so use them only on a player that MakePlayer
// returned.
class GPlayerStateTest : public testsupport::WorldTest {
 protected:
  GOtherPlayer* MakePlayer(uint64_t id = 100) {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = id;
    data->Job = static_cast<int32_t>(Type_Job::Warrior);
    data->Hp = 100;
    GOtherPlayer* player = GObjectMgr::Get()->CreateOtherPlayer(id, data);
    // A failed creation and a model not ready in time both give null, so callers need only one
    // check.
    if (!player || !StepUntil([&] { return player->IsSafeRes(); }, 10)) return nullptr;
    return player;
  }
  static RecordingRes* Model(GObject* o) { return dynamic_cast<RecordingRes*>(o->GetObjectRes()->GetRes()); }
  static std::string Clip(GObject* o) {
    const std::string& name = Model(o)->m_LastPlay.m_AnimationName;
    const std::string tag = "CH_Warrior_";
    // rfind with position 0 matches only at the start: CH_Warrior_World_Stand becomes World_Stand,
    // while a name with another job's tag stays whole and fails the comparison.
    return name.rfind(tag, 0) == 0 ? name.substr(tag.size()) : name;
  }
  static S State(GPlayer* p) { return p->GetStateCtrl().GetCurrentStateType(); }
  // The spawn clip played to its end: the player stands.
  void Stand(GPlayer* p) {
    Model(p)->EndClip();
    ASSERT_EQ(State(p), S::Stand);
  }
};

TEST_F(GPlayerStateTest, EachStatePlaysItsClipAndMovesOnWhenItEnds) {
  // The mode decides the standing clip: World_Stand here, Battle_Stand in the test without a mode.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GOtherPlayer* p = MakePlayer();
  ASSERT_NE(p, nullptr);
  GPlayerStateCtrl& ctrl = p->GetStateCtrl();
  EXPECT_EQ(State(p), S::Spawn);
  EXPECT_EQ(Clip(p), "World_Spawn");
  Stand(p);
  EXPECT_EQ(Clip(p), "World_Stand");
  EXPECT_TRUE(Model(p)->m_LastPlay.m_IsLoop);

  // A move loops the run; a hit does not interrupt it.
  ASSERT_TRUE(ctrl.Change(S::Move));
  EXPECT_EQ(Clip(p), "World_Move_Run");
  EXPECT_FALSE(p->CanHit());
  EXPECT_FALSE(ctrl.Change(S::Hit));
  EXPECT_EQ(State(p), S::Move);
  // Hit is refused from Move but allowed from Stand, so the player has to stand before the next
  // part.
  p->Stand();

  // A hit during a hit starts the clip again; its end stands.
  ASSERT_TRUE(ctrl.Change(S::Hit));
  EXPECT_EQ(Clip(p), "Battle_Hit_01");
  EXPECT_TRUE(Model(p)->m_LastPlay.m_ForceRestart);
  // A copy, because the second hit overwrites m_LastPlay and the first clip's end callback is
  // still needed.
  GAnimPlayInfo first = Model(p)->m_LastPlay;
  ASSERT_TRUE(ctrl.Change(S::Hit));
  first.m_OnAnimationEnd(true);  // the first clip cut short: still hit
  EXPECT_EQ(State(p), S::Hit);
  Stand(p);

  struct Case {
    S state;
    const char* clip;
    bool canStandUntilEnd;
  };
  for (const Case& c : {Case{S::KnockBack, "Battle_KnockBack", false}, Case{S::KnockDown, "Battle_KnockDown", false},
                        Case{S::Revive, "Battle_Revive", true}}) {
    // Reset clears the current state so that each case can be entered directly; Revive, for one,
    // may not follow the Stand that ends the case before it.
    ctrl.Reset();
    ASSERT_TRUE(ctrl.Change(c.state)) << ToString(c.state);
    EXPECT_EQ(Clip(p), c.clip);
    // Asked while the clip still plays. The table lets Stand follow all three states, so the
    // refusal for the two knock states comes from CanStand itself.
    EXPECT_EQ(p->CanStand(), c.canStandUntilEnd) << ToString(c.state);
    Stand(p);
  }

  // Reactions: floating starts, then loops while it lasts; stunned loops the faint.
  p->ReactionStart(UnitFlags::Floating);
  EXPECT_EQ(Clip(p), "Battle_Float_Start");
  Model(p)->EndClip(true);
  EXPECT_EQ(Clip(p), "Battle_Float_Loop");
  p->ReactionEnd();
  // ReactionEnd is followed by a step before the state is read, as the player stands only once the
  // machine has been updated.
  Step();
  EXPECT_EQ(State(p), S::Stand);
  p->ReactionStart(UnitFlags::Stunned);
  EXPECT_EQ(Clip(p), "Battle_Faint_Loop");
  p->ReactionEnd();
  Step();
  // With no flag set the reaction plays Battle_Stand, even in the open field, where plain standing
  // plays World_Stand.
  p->ReactionStart(UnitFlags::None);
  EXPECT_EQ(Clip(p), "Battle_Stand");
  p->ReactionEnd();
  Step();

  // The result: the win clip, then its loop in GameResultEnd, from any state.
  ASSERT_TRUE(ctrl.Change(S::Dead));
  EXPECT_EQ(Clip(p), "Battle_StandDeath");
  EXPECT_FALSE(p->CanAnimationPause());
  for (S refused : {S::Stand, S::Move, S::Hit, S::Spell}) EXPECT_FALSE(ctrl.Change(refused)) << ToString(refused);
  // Dead refused the four changes above but accepts this one, because GameResultStart is allowed
  // from every state.
  ASSERT_TRUE(ctrl.Change(S::GameResultStart, true));
  EXPECT_EQ(Clip(p), "Battle_Emotion_Win");
  EXPECT_FALSE(p->CanStand());
  Model(p)->EndClip(true);
  EXPECT_EQ(State(p), S::GameResultEnd);
  EXPECT_EQ(Clip(p), "Battle_Emotion_Win_Loop");
}

TEST_F(GPlayerStateTest, WithoutAGameModeThePlayerStandsInBattleAndASpawnWithoutClipStandsNextFrame) {
  GOtherPlayer* p = MakePlayer();
  ASSERT_NE(p, nullptr);
  // Without clips there is no clip end to leave Spawn by, so the next step has to do it.
  Model(p)->m_HasClips = false;
  p->Spawn();
  EXPECT_EQ(State(p), S::Spawn);
  Step();
  EXPECT_EQ(State(p), S::Stand);
  EXPECT_EQ(Clip(p), "Battle_Stand");
}

TEST_F(GPlayerStateTest, AFallLastsItsDownTimeThenEndsAndStands) {
  GOtherPlayer* p = MakePlayer();
  ASSERT_NE(p, nullptr);
  Stand(p);
  p->FallDown(0.5f);
  EXPECT_EQ(Clip(p), "Battle_FallDown_Start");
  Model(p)->EndClip();
  EXPECT_EQ(Clip(p), "Battle_FallDown_Loop");
  Step(14, 1.0f / 30.0f);  // 0.47 s
  EXPECT_EQ(Clip(p), "Battle_FallDown_Loop");
  EXPECT_FALSE(p->CanStand());
  EXPECT_FALSE(p->CanMove());
  // Sixteen steps in all make 0.53 s, past the 0.5 s down time, so the end clip replaces the loop.
  Step(2, 1.0f / 30.0f);
  EXPECT_EQ(Clip(p), "Battle_FallDown_End");
  // Standing is allowed as soon as the end clip starts, not only when it has finished.
  EXPECT_TRUE(p->CanStand());
  Stand(p);

  // No down time: the end comes at the first step, and a start clip cut short
  // by it does not start the loop.
  p->FallDown(0.0f);
  // Copied before the step replaces m_LastPlay, so that the start clip's callback can be called
  // late.
  GAnimPlayInfo start = Model(p)->m_LastPlay;
  Step();
  EXPECT_EQ(Clip(p), "Battle_FallDown_End");
  start.m_OnAnimationEnd(true);
  EXPECT_EQ(Clip(p), "Battle_FallDown_End");
}

TEST_F(GPlayerStateTest, EmotionsPlayTheirClipAndBadDataStandsWithoutBlockingTheMachine) {
  GOtherPlayer* p = MakePlayer();
  ASSERT_NE(p, nullptr);
  Stand(p);
  p->EmotionAction(GPlayerAnimName::eAnim::Common_Emotion_Stand, false, true);
  EXPECT_EQ(State(p), S::Emotion);
  EXPECT_EQ(Clip(p), "Common_Emotion_Stand");
  EXPECT_TRUE(Model(p)->m_LastPlay.m_IsLoop);
  Stand(p);

  m_console->Clear();
  // A plain 7 is not emotion data. The change still returns true, but the state warns and has
  // already gone on to Stand when the call returns.
  EXPECT_TRUE(p->GetStateCtrl().Change(S::Emotion, 7));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Emotion data"));
  EXPECT_EQ(State(p), S::Stand);
  // The Stand was entered during the change to Emotion; if the flag stayed set after such a nested
  // change, the machine would still count as busy.
  EXPECT_FALSE(p->GetStateCtrl().IsDoingChange());
  EXPECT_TRUE(p->GetStateCtrl().Change(S::Move));
}

TEST_F(GPlayerStateTest, ABoosterMountIsRefusedDuringAHitAndDismountNeedsAState) {
  GOtherPlayer* p = MakePlayer();
  ASSERT_NE(p, nullptr);
  Stand(p);
  // The two items differ only in the last number: 90001 mounts the booster and 0 dismounts it.
  auto mounted = std::make_shared<GAvatarItemInfo>(nullptr, Type_AvatarEquipPosition::AvatarBooster, 90001);
  auto removed = std::make_shared<GAvatarItemInfo>(nullptr, Type_AvatarEquipPosition::AvatarBooster, 0);
  GPlayerStateCtrl& ctrl = p->GetStateCtrl();

  ASSERT_TRUE(ctrl.Change(S::Hit));
  ctrl.OnChangeAvatarItem(Type_AvatarEquipPosition::AvatarBooster, mounted);
  EXPECT_EQ(State(p), S::Hit);
  // The mount refused during the hit is not made up for later: the player simply stands when the
  // clip ends.
  Stand(p);
  ctrl.OnChangeAvatarItem(Type_AvatarEquipPosition::AvatarWeaponLeft, mounted);  // not the booster slot
  EXPECT_EQ(State(p), S::Stand);
  ctrl.OnChangeAvatarItem(Type_AvatarEquipPosition::AvatarBooster, mounted);
  EXPECT_EQ(State(p), S::BoosterStart);
  EXPECT_EQ(Clip(p), "Common_Stand_BoosterStart");
  Stand(p);
  ctrl.OnChangeAvatarItem(Type_AvatarEquipPosition::AvatarBooster, removed);
  EXPECT_EQ(State(p), S::BoosterEnd);
  EXPECT_EQ(Clip(p), "Common_Stand_BoosterEnd");

  ctrl.Reset();
  // With no current state the dismount has nothing to start from, and the state stays None.
  ctrl.OnChangeAvatarItem(Type_AvatarEquipPosition::AvatarBooster, removed);
  EXPECT_EQ(State(p), S::None);
  // While no state is entered, nothing forbids an action, so all four questions are answered with
  // yes.
  EXPECT_TRUE(p->CanMove() && p->CanStand() && p->CanHit() && p->CanAnimationPause());
}

}  // namespace
