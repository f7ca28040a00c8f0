// The monster's state machine: its transition table, the clips of its states,
// the death over frames and the boss introduction.

#include <gtest/gtest.h>

#include "combat/GBattleConst.h"
#include "core/GSeams.h"
#include "engine/nav/NavMesh.h"
#include "masterdata/tables/DBC_Monster.h"
#include "engine/nav/NavMeshBuilder.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/ObjectGuid.h"
#include "support/StateTable.h"
#include "support/WorldFixture.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/signals/GSEvent_AniCamera.h"
#include "support/GameCamera.h"
#include "world/monsters/GMonster.h"
#include "world/movement/GMoveCtrl.h"
#include "world/movement/GNavPathFinder.h"
#include "world/objects/GObjectMgr.h"
#include "world/monsters/states/GMonsterStatePhaseDirectionStart.h"
#include "world/objects/GObjectResProxy.h"

namespace {

using S = eMonsterState;
using testsupport::RecordingRes;

// Checks a monster's state machine from two sides. One test compares a bare controller's answers
// with a hand-written table of allowed transitions. The others create monsters on flat ground,
// drive them through state changes, deaths, hits, emotions and boss introductions, and read back
// what the recording model was told to play. Time passes only through Step, and clips finish when
// a test calls EndClip, so a test decides whether a change falls within a call or in a later
// frame. Monsters, battle constants and the path finder are reached through singletons, which is
// why tests set the constants they depend on themselves.
TEST(GMonsterStateCtrlTable, EveryPairOfStatesIsAllowedExactlyAsTheTableSays) {
  GMonsterStateCtrl ctrl;
  ASSERT_TRUE(ctrl.Init(nullptr));
  // Value 0 is skipped and Max is excluded. A state added to the enum joins this list by itself
  // and is then checked against the table, even if nobody gives it a row.
  std::vector<S> all;
  for (int32_t v = 1; v < static_cast<int32_t>(S::Max); ++v) all.push_back(static_cast<S>(v));
  std::map<S, std::vector<S>> table = {
      {S::Spawn, {S::Spawn, S::Stand, S::Move, S::Spell, S::Hit, S::ReactionStart, S::KnockBack, S::KnockDown,
                  S::FallDown, S::Emotion, S::Dead}},
      {S::Stand, {S::Stand, S::Move, S::Spell, S::Hit, S::ReactionStart, S::KnockBack, S::KnockDown, S::FallDown,
                  S::Emotion, S::Dead}},
      {S::Move, {S::Stand, S::Move, S::Spell, S::Hit, S::ReactionStart, S::KnockBack, S::KnockDown, S::FallDown,
                 S::Emotion, S::Dead}},
      {S::Spell, {S::Stand, S::Spell, S::Hit, S::Move, S::ReactionStart, S::KnockBack, S::KnockDown, S::FallDown,
                  S::Emotion, S::Dead}},
      {S::Hit, {S::Stand, S::Spell, S::Hit, S::ReactionStart, S::Move, S::KnockBack, S::KnockDown, S::FallDown,
                S::Emotion, S::Dead}},
      {S::ReactionStart, {S::ReactionEnd, S::KnockBack, S::KnockDown, S::FallDown, S::Dead}},
      {S::KnockBack, {S::Stand, S::Move, S::Spell, S::KnockDown, S::FallDown, S::Dead}},
      {S::KnockDown, {S::Stand, S::Spell, S::Dead}},
      {S::FallDown, {S::Stand, S::Spell, S::Dead}},
      {S::Despawn, {S::Spawn}},
      {S::PhaseDirectionStart, {S::PhaseDirectionEnd}},
  };
  // These three rows allow every state, the state itself included.
  for (S free : {S::ReactionEnd, S::PhaseDirectionEnd, S::Emotion}) table[free] = all;
  // Despawn and PhaseDirectionStart can be entered from anywhere. Indexing the map also creates
  // rows that are absent above: Dead has none, so it ends up with exactly these two, which means a
  // dead monster can neither stand up nor die again without a despawn or a reset.
  for (S from : all)
    for (S always : {S::Despawn, S::PhaseDirectionStart}) table[from].push_back(always);
  const std::string wrong = testsupport::TransitionMismatches(ctrl, all, table);
  EXPECT_TRUE(wrong.empty()) << wrong;
}

// An open navigation mesh of 100 x 100 around the origin: every slide reaches
// where it is aimed.
void UseOpenGround() {
  // Both triangles are wound so that the cross product of their edges points to +y, making the
  // square face upwards. The function returns void because ASSERT_* needs that; a failure here
  // leaves only this function, but googletest then skips the test body.
  engine::NavMeshBuildInput ground;
  ground.vertices = {{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}};
  ground.triangles = {0, 1, 2, 0, 2, 3};
  std::string error;
  auto data = engine::NavMeshBuilder::Build(ground, engine::NavMeshSettings{}, &error);
  ASSERT_NE(data, nullptr) << error;
  auto mesh = engine::NavMesh::Load(data, &error);
  ASSERT_NE(mesh, nullptr) << error;
  GNavPathFinder::Get()->SetNavMeshQuery(engine::NavMeshQuery::Create(mesh));
}

class GMonsterStateTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    UseOpenGround();
  }
  // Returns a monster that has finished spawning: it waits for the model, ends the spawn clip by
  // hand and steps once so that the state machine reaches Stand. The result is null if creation
  // fails or the model is not ready in time, so callers assert it first. Each monster alive in a
  // test needs its own serial, since serial and entry make up its object id.
  GMonster* MakeGoblin(uint32_t serial, float x = 0, uint32_t entry = 2002) {
    const uint64_t id = ObjectGuid::GetMonsterId(serial, entry).Full;
    auto data = std::make_shared<GMonsterData>();
    data->ObjectId = id;
    data->X = x;
    data->Hp = 100;
    GMonster* m = GObjectMgr::Get()->CreateMonster(id, data);
    if (!m || !StepUntil([&] { return m->IsSafeRes(); }, 10)) return nullptr;
    Model(m)->EndClip();  // the spawn clip
    Step();
    return m;
  }
  // The cast gives null for any model that is not a recording one, and the helpers below use the
  // result unchecked. It therefore suits only objects whose model has been loaded, as MakeGoblin
  // ensures.
  static RecordingRes* Model(GObject* o) { return dynamic_cast<RecordingRes*>(o->GetObjectRes()->GetRes()); }
  static std::string Clip(GObject* o) { return Model(o)->m_LastPlay.m_AnimationName; }
  static S State(GMonster* m) { return m->GetStateCtrl().GetCurrentStateType(); }
  // Counts exact matches in the whole call log of the model. The log is not cleared when a monster
  // is reused, so expected counts add up over several deaths.
  static size_t Count(GObject* o, const std::string& call) {
    auto calls = Model(o)->Calls();
    return std::count(calls.begin(), calls.end(), call);
  }
  // Whether the monster is being thrown back (its death slide runs).
  static bool Thrown(GMonster* m) { return m->GetMoveCtrl()->GetCurrentStateType() == eMoveType::MoveDirection; }
};

TEST_F(GMonsterStateTest, StatesPlayTheirClipsAndKnocksHoldTheMonsterUntilTheirClipEnds) {
  GMonster* m = MakeGoblin(1);
  ASSERT_NE(m, nullptr);
  GMonsterStateCtrl& ctrl = m->GetStateCtrl();
  ASSERT_EQ(State(m), S::Stand);
  EXPECT_EQ(Clip(m), "Goblin_Battle_Stand");

  struct Case {
    std::any data;
    const char* clip;
  };
  // The last case passes an empty std::any: a move without a direction falls back to the run clip.
  for (const Case& c : {Case{MoveFlags::StrafeRight, "Goblin_Battle_Move_Right"},
                        Case{MoveFlags::StrafeLeft, "Goblin_Battle_Move_Left"},
                        Case{MoveFlags::Straight, "Goblin_Battle_Move_Run"}, Case{{}, "Goblin_Battle_Move_Run"}}) {
    ctrl.Reset();
    ASSERT_TRUE(ctrl.Change(S::Move, c.data));
    EXPECT_EQ(Clip(m), c.clip);
    EXPECT_TRUE(Model(m)->m_LastPlay.m_IsLoop);
  }

  ASSERT_TRUE(ctrl.Change(S::KnockDown));
  EXPECT_EQ(Clip(m), "Goblin_Battle_KnockDown");
  EXPECT_FALSE(m->CanStand());
  EXPECT_FALSE(m->CanMove());
  // Hit is missing from the KnockDown row, so Change returns false and logs a warning. The
  // knock-down goes on, as its clip's end below still leads to Stand.
  EXPECT_FALSE(ctrl.Change(S::Hit));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "State Change Fail."));
  // The end of the clip changes the state within this call; no Step is needed.
  Model(m)->EndClip();
  EXPECT_EQ(State(m), S::Stand);

  // Reactions: adding floating starts and loops it, removing it ends it;
  // stunned alone switches between the faint and the stand.
  ASSERT_TRUE(ctrl.Change(S::ReactionStart, UnitFlags::Floating));
  EXPECT_EQ(Clip(m), "Goblin_Battle_Float_Start");
  // Even a start clip reported as cut short moves on to the loop.
  Model(m)->EndClip(true);
  EXPECT_EQ(Clip(m), "Goblin_Battle_Float_Loop");
  m->ReactionUpdate(UnitFlags::None);
  EXPECT_EQ(Clip(m), "Goblin_Battle_Float_End");
  // The end of the floating end clip starts nothing new; the monster waits for the next reaction
  // update or state change.
  Model(m)->EndClip();
  EXPECT_EQ(Clip(m), "Goblin_Battle_Float_End");
  m->ReactionUpdate(UnitFlags::Stunned);
  EXPECT_EQ(Clip(m), "Goblin_Battle_Faint_Loop");
  m->ReactionUpdate(UnitFlags::None);
  EXPECT_EQ(Clip(m), "Goblin_Battle_Stand");
  ASSERT_TRUE(ctrl.Change(S::ReactionEnd));
  // ReactionEnd gives way to Stand in the frame update, not inside Change.
  Step();
  EXPECT_EQ(State(m), S::Stand);
}

TEST_F(GMonsterStateTest, ADeathAimsTheThrowBackBurnsItAfterHalfASecondAndDespawnsItAfterItsClip) {
  GMonster* attacker = MakeGoblin(1, -3);
  GMonster* m = MakeGoblin(2, 0);
  ASSERT_TRUE(attacker && m);
  GBattleConst::Get()->m_MonsterDeadKnockdownPercent = -1.0f;  // every draw throws back
  m->Dead(attacker, DamageMotionType::Hit);
  EXPECT_EQ(State(m), S::Dead);
  EXPECT_FALSE(m->IsAlive());
  EXPECT_EQ(Clip(m), "Goblin_Battle_BlowDeath");
  ASSERT_TRUE(Thrown(m));
  // The attacker stands at x = -3 and the monster at x = 0, so the throw points along +x, away
  // from the attacker. Its destination is the configured distance on x and 0 on z.
  EXPECT_NEAR(m->GetServerDest().x, GBattleConst::Get()->m_MonsterDeadActionDistance, 1e-3f);
  EXPECT_NEAR(m->GetServerDest().z, 0.0f, 1e-3f);

  // Frame by frame: the burn at 0.5 s, no despawn before the clip ends.
  Step(14);
  EXPECT_EQ(Count(m, "EnableBurnShader"), 0u);
  // A step is 1/30 s. After 14 steps 0.47 s have passed, short of the burn; these two bring it to
  // 16 steps, or 0.53 s.
  Step(2);
  EXPECT_EQ(Count(m, "EnableBurnShader"), 1u);
  Step(20);
  EXPECT_EQ(State(m), S::Dead);
  Model(m)->EndClip(true);  // cut short or not, the death motion is over
  // The clip's end is only noted here. The change to Despawn follows in the next frame update, so
  // the state is still Dead until the Step below.
  EXPECT_EQ(State(m), S::Dead);
  Step();
  EXPECT_EQ(State(m), S::Despawn);
  EXPECT_FALSE(m->IsAlive());
  EXPECT_FALSE(Model(m)->IsShowShadow());
  // Leaving Dead does not burn a second time when the burn has already run.
  EXPECT_EQ(Count(m, "EnableBurnShader"), 1u);

  // Reused: a death without an attacker stands and dies in place; leaving Dead
  // before half a second burns at once.
  m->Spawn();
  Model(m)->EndClip();
  Step();
  ASSERT_EQ(State(m), S::Stand);
  EXPECT_TRUE(m->IsAlive());
  // The percentage is still -1, which would throw back on every draw, yet without an attacker
  // there is no direction to throw in and the standing death is chosen.
  m->Dead(nullptr, DamageMotionType::Hit);
  EXPECT_EQ(Clip(m), "Goblin_Battle_StandDeath");
  Step(3);
  EXPECT_EQ(State(m), S::Dead);  // this death's clip has not ended
  EXPECT_FALSE(Thrown(m));
  // Only 3 steps, 0.1 s, have passed since this death, so the burn has not run yet and leaving
  // Dead has to trigger it. That makes the second burn in the model's log.
  m->Despawn();
  EXPECT_EQ(Count(m, "EnableBurnShader"), 2u);
  // Taken away alive: not alive any more either.
  m->Spawn();
  Model(m)->EndClip();
  Step();
  ASSERT_TRUE(m->IsAlive());
  m->Despawn();
  EXPECT_EQ(State(m), S::Despawn);
  EXPECT_FALSE(m->IsAlive());
}

TEST_F(GMonsterStateTest, OnlyAHitThatLandsPlaysTheHitReaction) {
  GMonster* attacker = MakeGoblin(1, -3);
  GMonster* m = MakeGoblin(2, 0);
  ASSERT_TRUE(attacker && m);
  struct Case {
    HitFlags flags;
    S state;
  };
  for (const Case& c : {Case{HitFlags::Normal, S::Hit}, Case{HitFlags::Critical, S::Hit}, Case{HitFlags::Miss, S::Stand},
                        Case{HitFlags::Immunity, S::Stand}}) {
    // Every case starts again from Stand. Otherwise the Hit state of the critical case would still
    // be there when the miss is checked.
    m->GetStateCtrl().Reset();
    ASSERT_TRUE(m->GetStateCtrl().Change(S::Stand));
    DamageInfo hit;
    hit.packet.HitFlags = c.flags;
    hit.packet.Damage = 5;
    m->OnDamage(attacker, hit, attacker->GetPos());
    EXPECT_EQ(State(m), c.state) << static_cast<int>(c.flags);
  }
}

TEST_F(GMonsterStateTest, AnEmotionPlaysItsClipOnceOrLoopedAndStandsAfterIt) {
  GMonster* m = MakeGoblin(1);
  ASSERT_NE(m, nullptr);
  // The last argument asks for looping, as the two calls in this test show. The clip name gets the
  // monster's own prefix, here Goblin.
  m->EmotionAction(GMonsterAnimName::eAnim::Battle_Idle, false, false);
  EXPECT_EQ(State(m), S::Emotion);
  EXPECT_EQ(Clip(m), "Goblin_Battle_Idle");
  EXPECT_FALSE(Model(m)->m_LastPlay.m_IsLoop);
  Model(m)->EndClip();
  EXPECT_EQ(State(m), S::Stand);
  // By name, looped; cut off, it stands too.
  m->EmotionAction("Battle_Hit_Air", false, true);
  EXPECT_EQ(State(m), S::Emotion);
  EXPECT_EQ(Clip(m), "Goblin_Battle_Hit_Air");
  EXPECT_TRUE(Model(m)->m_LastPlay.m_IsLoop);
  Model(m)->EndClip(true);
  EXPECT_EQ(State(m), S::Stand);
  // Not from a knock-down.
  ASSERT_TRUE(m->GetStateCtrl().Change(S::KnockDown));
  // Emotion is not in the KnockDown row, so the request leaves the state as it is.
  m->EmotionAction(GMonsterAnimName::eAnim::Battle_Idle, false, false);
  EXPECT_EQ(State(m), S::KnockDown);
}

TEST_F(GMonsterStateTest, DeathMotionsFollowTheKindOfBlow) {
  GMonster* attacker = MakeGoblin(1, -3);
  GMonster* m = MakeGoblin(2, 0);
  ASSERT_TRUE(attacker && m);
  struct Case {
    DamageMotionType motion;
    float knockdownPercent;
    const char* clip;
    bool thrown;
  };
  // The first two cases use a percentage that throws back on every draw and still are not thrown:
  // a knock-down or knock-back blow fixes the motion without a draw. For None the draw decides,
  // and it throws back when it lies above the percentage, so 2 never does and -1 does every time.
  for (const Case& c : {Case{DamageMotionType::KnockDown, -1.0f, "Goblin_Battle_BlowDeath", false},
                        Case{DamageMotionType::KnockBack, -1.0f, "Goblin_Battle_StandDeath", false},
                        Case{DamageMotionType::None, 2.0f, "Goblin_Battle_StandDeath", false},
                        Case{DamageMotionType::None, -1.0f, "Goblin_Battle_BlowDeath", true}}) {
    GBattleConst::Get()->m_MonsterDeadKnockdownPercent = c.knockdownPercent;
    // Dead cannot follow Dead, so without this reset the next death would be refused. The move
    // controller is reset as well, so that a slide from one case cannot count as a throw in
    // another.
    m->GetStateCtrl().Reset();
    m->GetMoveCtrl()->Reset();
    m->Dead(attacker, c.motion);
    EXPECT_EQ(Clip(m), c.clip) << static_cast<int>(c.motion);
    EXPECT_EQ(Thrown(m), c.thrown) << static_cast<int>(c.motion);
  }
}

TEST_F(GMonsterStateTest, TheWalkSlowsWithTheMonstersScaleAndAScaleOfZeroWalksAtTheNormalRate) {
  // Goblins of other sizes, as new rows of the opened database.
  ASSERT_NE(DBC_Monster::GetById(2002), nullptr);
  // The one-row copy is changed and inserted twice, so the new rows differ from 2002 only in id
  // and scale and keep its clip names.
  ChangeWrittenDatabase(R"(CREATE TEMP TABLE Sized AS SELECT * FROM "Monster" WHERE "ID" = 2002;
    UPDATE Sized SET "ID" = 2006, "Scale" = 2; INSERT INTO "Monster" SELECT * FROM Sized;
    UPDATE Sized SET "ID" = 2007, "Scale" = 0; INSERT INTO "Monster" SELECT * FROM Sized;)");
  struct Case {
    uint32_t entry;
    float scale;
    float rate;
  };
  uint32_t serial = 1;
  // The rate is 1 divided by the scale, so a scale of 2 gives 0.5. A scale of 0 cannot be divided
  // by and gives the normal rate of 1.
  for (const Case& c : {Case{2002, 1.0f, 1.0f}, Case{2006, 2.0f, 0.5f}, Case{2007, 0.0f, 1.0f}}) {
    SCOPED_TRACE(c.entry);
    GMonster* m = MakeGoblin(serial++, 0, c.entry);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->GetScale(), c.scale);
    ASSERT_TRUE(m->GetStateCtrl().Change(S::Move));
    EXPECT_EQ(Clip(m), "Goblin_Battle_Move_Run");
    EXPECT_FLOAT_EQ(Model(m)->m_LastPlay.m_AnimSpeedRate, c.rate);
  }
}

TEST_F(GMonsterStateTest, ABossWithoutIntroductionClipCompletesOnTheNextStepSoItsEndIsAccepted) {
  GMonster* boss = MakeGoblin(1);
  ASSERT_NE(boss, nullptr);
  Model(boss)->m_HasClips = false;
  int completions = 0;
  // The callback ends the introduction itself, which is accepted only once the monster is in
  // PhaseDirectionStart. Completion is therefore held back until the next step instead of running
  // inside this call, and the count below is still 0.
  boss->PhaseDirectionStart([&] {
    ++completions;
    boss->PhaseDirectionEnd();
  });
  EXPECT_EQ(State(boss), S::PhaseDirectionStart);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(State(boss), S::PhaseDirectionEnd);
  Step();
  EXPECT_EQ(State(boss), S::Stand);
  EXPECT_EQ(completions, 1);

  // With the clip, the camera signal's end completes it, once.
  Model(boss)->m_HasClips = true;
  completions = 0;
  boss->PhaseDirectionStart([&] { ++completions; });
  EXPECT_EQ(Clip(boss), "Goblin_Battle_BossSpawn");
  // While the clip exists, passing frames alone do not complete the introduction.
  Step(3);
  EXPECT_EQ(completions, 0);
  boss->GetStateCtrl().GetCurrentState<GMonsterStatePhaseDirectionStart>()->AnimationCameraEnd(0.0f);
  EXPECT_EQ(completions, 1);
  // Leaving the state after the camera's end must not run the callback again.
  boss->PhaseDirectionEnd();
  EXPECT_EQ(completions, 1);
}

TEST_F(GMonsterStateTest, TheCameraSignalsOfABossIntroductionReachItsStateThroughTheMonster) {
  GMonster* boss = MakeGoblin(1);
  ASSERT_NE(boss, nullptr);
  GGameCameraManager* cameras = testsupport::MakeGameCamera();
  ASSERT_NE(cameras, nullptr);
  GSEvent_AniCamera camera;
  // Outside the introduction: refused with a warning.
  EnableLog();
  boss->OnSignalEvent(eEventType::AniCamera_End, &camera);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "AniCamera_End fail. PhaseDirectionStart"));
  int completions = 0;
  boss->PhaseDirectionStart([&] { ++completions; });
  ASSERT_EQ(State(boss), S::PhaseDirectionStart);
  // The start signal switches the game camera to animation mode, which is why this test creates a
  // camera manager first.
  boss->OnSignalEvent(eEventType::AniCamera_Start, &camera);
  EXPECT_TRUE(cameras->IsCameraAnimationMode());
  boss->OnSignalEvent(eEventType::AniCamera_End, nullptr);  // no payload: ignored
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Signal Event Data is Null"));
  EXPECT_EQ(completions, 0);
  boss->OnSignalEvent(eEventType::AniCamera_End, &camera);
  EXPECT_EQ(completions, 1);
}

TEST_F(GMonsterStateTest, AStandingMonsterIdlesAfterItsCheckTimeAndStandsAgainAfterTheIdleClip) {
  GBattleConst* constants = GBattleConst::Get();
  constants->m_BattleIdleCheckTime = 1.0f;  // the wait is 0.5 to 1 s
  // This percentage works the other way round from the death one: a draw below it idles, so 2
  // always idles and 0 never does.
  constants->m_BattleIdlePercent = 2.0f;    // every draw idles
  GMonster* m = MakeGoblin(1);
  ASSERT_NE(m, nullptr);
  // Entering Stand afresh starts the wait at a known frame, whatever time MakeGoblin used up.
  m->GetStateCtrl().Reset();
  ASSERT_TRUE(m->GetStateCtrl().Change(S::Stand));
  EXPECT_EQ(Clip(m), "Goblin_Battle_Stand");
  Step(14);  // 0.47 s: still waiting
  EXPECT_EQ(Clip(m), "Goblin_Battle_Stand");
  // In all 31 steps, 1.03 s, just beyond the longest possible wait of 1 s.
  Step(17);  // past 1 s
  EXPECT_EQ(Clip(m), "Goblin_Battle_Idle");
  Model(m)->EndClip(true);  // cut short: no new stand loop
  EXPECT_EQ(Clip(m), "Goblin_Battle_Idle");

  // Without the idle clip the stand loop starts again at once.
  constants->m_BattleIdlePercent = 0.0f;
  m->GetStateCtrl().Reset();
  ASSERT_TRUE(m->GetStateCtrl().Change(S::Stand));
  // 40 steps are 1.33 s, longer than any wait, so a draw has been made and has failed.
  Step(40);
  EXPECT_EQ(Clip(m), "Goblin_Battle_Stand");  // no draw below 0
  constants->m_BattleIdlePercent = 2.0f;
  Model(m)->m_HasClips = false;
  Step();
  EXPECT_EQ(Clip(m), "Goblin_Battle_Stand");
  EXPECT_EQ(State(m), S::Stand);
}

}  // namespace
