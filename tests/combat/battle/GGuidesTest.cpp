// The target-selection guides and their answers as the stand-in game server
// receives them: tap checks, multiple choices, the ground clamp, flick
// headings, the hold's charge, and the time-out answer per default.

#include <gmock/gmock.h>

#include "BattleControlTest.h"
#include "combat/auto/GAutoSpellAiMgr.h"
#include "combat/battle/GBattleControl.h"
#include "ui/hud/GBattleControlHUD.h"
#include "combat/battle/GTargetManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "net/protocol/OperationCode.h"
#include "support/InstantModes.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMinion.h"
#include "world/monsters/GMonster.h"
#include "world/players/GOtherPlayer.h"
#include "world/touch/GTouchCtrl.h"

namespace battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Ids = std::vector<uint64_t>;

// Plays the player's side of each target guide by calling its touch handlers with picked objects
// and points, then compares the answer the server received. A refused pick leaves the guide
// running, some with a shake of the title; the last pick needed sends the answer and ends it. If
// the picks do not come, the clock or the auto-spell AI answers with the spell's default. Answers
// wait at the server, so tests read them before starting the next spell.
class GGuidesTest : public BattleControlTest {
 protected:
  // Whether the title is shaking (its shake tween runs).
  bool Shaking() {
    // False also when no title is up, so a silent refusal is better checked together with IsStart.
    GBattleControlHUD* hud = Hud();
    return hud && hud->SystemMessage && engine::Tweens::IsTweening(hud->SystemMessage->transform());
  }
  // Needed between two checks: a shake still running from an earlier pick would pass for a new
  // one.
  void StopShake() {
    if (GBattleControlHUD* hud = Hud(); hud && hud->SystemMessage)
      engine::Tweens::Kill(hud->SystemMessage->transform());
  }
  // Runs the guide's clock out (1 s spells).
  void TimeOut() { Step(35); }
  uint64_t Avatar() const { return me.objectId; }
};

TEST_F(GGuidesTest, ASingleEnemyTapChecksSideRangeAndModelThenAnswersTheEnemy) {
  // {4, 0, 3} lies 5 from the avatar, inside the range of 8; the other goblin at 9 lies outside.
  GMonster* near = MakeMonster(1, 2002, {4, 0, 3});      // 5 away
  GMonster* far = MakeMonster(2, 2002, {9, 0, 0});       // beyond 8
  GOtherPlayer* ally = MakePlayer(ObjectGuid(5, HighId::Player).Full, {1, 0, 0});
  ASSERT_TRUE(near && far && ally);
  static_cast<GUnit*>(ally)->GetUnitData()->Faction = 1;
  Use(700);
  Step(2);
  GGuide_EnemyTap& guide = control->m_Enemy;
  StopShake();
  guide.OnEnemySingle(nullptr, {});  // nothing picked: the title shakes
  EXPECT_TRUE(Shaking());
  StopShake();
  // Being out of range and being on the wrong side are refused differently: this one makes no
  // sign, the ally below shakes the title.
  guide.OnEnemySingle(PickOf(far), far->GetPos());  // too far: ignored quietly
  EXPECT_FALSE(Shaking());
  guide.OnEnemySingle(PickOf(ally), ally->GetPos());  // not an enemy: shakes
  EXPECT_TRUE(Shaking());
  engine::GameObject* bare = engine::GameObject::Create("Rock");  // no model component
  // A picked object need not be a unit. Without a model component it leads to no target, and the
  // guide goes on.
  guide.OnEnemySingle(bare, {1, 0, 0});
  EXPECT_TRUE(control->IsStart());
  TakeOutlines();
  guide.OnEnemySingle(PickOf(near), near->GetPos());
  EXPECT_FALSE(control->IsStart());
  const std::vector<Answer> answers = Answers(1);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].TargetId, near->GetObjectID());
  // A single pick fills TargetId alone; list and position stay unset rather than empty.
  EXPECT_FALSE(answers[0].TargetList);
  EXPECT_FALSE(answers[0].Pos);
  // Chosen yellow, then the range outlines go.
  const std::vector<std::string> outlines = TakeOutlines();
  ASSERT_FALSE(outlines.empty());
  EXPECT_EQ(outlines.front(), "Goblin_01.EnableOutline 1");
  EXPECT_TRUE(NoMoreAnswers(700));
}

TEST_F(GGuidesTest, AnAllyGuideRejectsEnemiesAndASummonGuideTakesOnlyMinions) {
  GMonster* goblin = MakeMonster(1, 2002, {2, 0, 0});
  GMinion* minion = MakeMinion({0, 0, 3});
  ASSERT_TRUE(goblin && minion);
  Use(704);
  StopShake();
  control->m_Ally.OnAllySingle(PickOf(goblin), goblin->GetPos());
  EXPECT_TRUE(Shaking());
  EXPECT_TRUE(control->IsStart());
  // The avatar is a valid ally for its own card.
  control->m_Ally.OnAllySingle(PickOf(GAvatar::Get()), {});  // the avatar itself
  // at() throws on an empty list, so a missing answer fails the test instead of reading past the
  // end.
  ASSERT_EQ(Answers(1).at(0).TargetId, Avatar());
  Use(706);
  StopShake();
  // The summon guide stays silent on a wrong pick, where the ally guide above shook the title.
  control->m_Summon.OnSummonSingle(PickOf(goblin), goblin->GetPos());  // not a minion: silent
  EXPECT_FALSE(Shaking());
  EXPECT_TRUE(control->IsStart());
  control->m_Summon.OnSummonSingle(PickOf(minion), minion->GetPos());
  EXPECT_EQ(Answers(1).at(0).TargetId, minion->GetObjectID());
}

TEST_F(GGuidesTest, EnemyTabCountsAnEnemyOnceWhileMultipleEnemyTabTakesItAgain) {
  GMonster* a = MakeMonster(1, 2002, {2, 0, 0});
  GMonster* b = MakeMonster(2, 2002, {-2, 0, 0});
  GMonster* c = MakeMonster(3, 2002, {0, 0, 2});
  ASSERT_TRUE(a && b && c);
  Use(701);
  Step(2);
  EXPECT_EQ(Title(), "Enemies 3");
  GGuide_EnemyTap_Multi& guide = control->m_EnemyMulti;
  // m_MaxTarget counts down the picks still open: 3 becomes 2 with a, stays 2 when a comes again,
  // becomes 1 with b, where the title turns singular, and c closes the guide.
  guide.OnEnemyMulti(PickOf(a), {});
  Step();
  EXPECT_EQ(Title(), "Enemies 2");
  guide.OnEnemyMulti(PickOf(a), {});  // again: marked, not counted
  EXPECT_EQ(guide.m_MaxTarget, 2);
  EXPECT_EQ(guide.m_PickedObjList, (Ids{a->GetObjectID()}));
  // The decal list is keyed by unit, so a second tap leaves a single entry for a.
  EXPECT_EQ(GTargetManager::Get()->SpellDecalList.count(a->GetObjectID()), 1u);
  guide.OnEnemyMulti(PickOf(b), {});
  Step();
  EXPECT_EQ(Title(), "Enemy");
  guide.OnEnemyMulti(PickOf(c), {});
  EXPECT_FALSE(control->IsStart());
  // The list keeps the order of the picks.
  EXPECT_EQ(Answers(1).at(0).TargetList, (Ids{a->GetObjectID(), b->GetObjectID(), c->GetObjectID()}));
  EXPECT_THAT(GTargetManager::Get()->SpellDecalList, IsEmpty());  // End clears the marks

  Use(702);
  // Here repeats use up picks: three taps on one goblin end the guide, and its id is sent three
  // times.
  for (int i = 0; i < 3; ++i) control->m_EnemyMulti.OnEnemyMulti(PickOf(a), {});
  const uint64_t id = a->GetObjectID();
  EXPECT_EQ(Answers(1).at(0).TargetList, (Ids{id, id, id}));
}

TEST_F(GGuidesTest, MultipleAlliesAndSummonsCountEachOnce) {
  GOtherPlayer* ally = MakePlayer(ObjectGuid(5, HighId::Player).Full, {1, 0, 0});
  ASSERT_NE(ally, nullptr);
  static_cast<GUnit*>(ally)->GetUnitData()->Faction = 1;
  Use(705);
  control->m_AllyMulti.OnAllyMulti(PickOf(ally), {});
  // 705 wants two allies. The repeat uses up nothing, so the guide is still open for the avatar to
  // fill the second place.
  control->m_AllyMulti.OnAllyMulti(PickOf(ally), {});
  EXPECT_TRUE(control->IsStart());
  control->m_AllyMulti.OnAllyMulti(PickOf(GAvatar::Get()), {});
  EXPECT_EQ(Answers(1).at(0).TargetList, (Ids{ally->GetObjectID(), Avatar()}));

  GMinion* m1 = MakeMinion({1, 0, 0});
  GMinion* m2 = MakeMinion({0, 0, 1});
  ASSERT_TRUE(m1 && m2);
  Use(707);
  control->m_SummonMulti.OnSummonMulti(PickOf(m1), {});
  // The same rule for summons: the repeat of m1 leaves room for m2.
  control->m_SummonMulti.OnSummonMulti(PickOf(m1), {});
  control->m_SummonMulti.OnSummonMulti(PickOf(m2), {});
  EXPECT_EQ(Answers(1).at(0).TargetList, (Ids{m1->GetObjectID(), m2->GetObjectID()}));
}

TEST_F(GGuidesTest, AGroundTapBeyondTheRangeIsPulledOntoTheCircleButItsDecalStaysWhereTapped) {
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  Use(710);
  Step(2);
  control->m_Ground.OnGroundSingle(nullptr, {3, 0, 0});  // nothing picked
  control->m_Ground.OnGroundSingle(ground, {0, 0, 0});   // the origin: no real point
  EXPECT_TRUE(control->IsStart());
  // Fetched before the tap, because the tap ends the guide and the decal list is checked after
  // that.
  GBattleControlHUD* hud = Hud();
  ASSERT_NE(hud, nullptr);
  // 12 from the avatar against a range of 8: the direction is kept and the length cut, so {0, 0,
  // 12} becomes {0, 0, 8}. The fourth component is the heading, 0 for a plain tap.
  control->m_Ground.OnGroundSingle(ground, {0, 0, 12});
  const std::vector<Answer> answers = Answers(1);
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].Pos);
  EXPECT_EQ(*answers[0].Pos, (engine::Vector4{0, 0, 8, 0}));
  EXPECT_EQ(answers[0].TargetId, 0u);
  EXPECT_FALSE(control->IsStart());
  // The decal was placed at the tap and given back when the title closed.
  Step(2);
  EXPECT_THAT(hud->m_GroundDecalList, IsEmpty());

  // Several points: the record holds one, the first chosen.
  Use(720);
  Step(2);
  // 3 is within the range, so this point is taken as it is.
  control->m_GroundMulti.OnGroundMulti(ground, {3, 0, 0});
  ASSERT_EQ(Hud()->m_GroundDecalList.size(), 1u);
  EXPECT_EQ(Hud()->m_GroundDecalList[0]->transform()->position(), (engine::Vector3{3, 0, 0}));
  // Pulled in from -20 to -8 in the picked list, yet the answer below still carries the first
  // point.
  control->m_GroundMulti.OnGroundMulti(ground, {-20, 0, 0});
  EXPECT_EQ(control->m_GroundMulti.m_PickedPosList.back(), (engine::Vector3{-8, 0, 0}));
  EXPECT_EQ(*Answers(1).at(0).Pos, (engine::Vector4{3, 0, 0, 0}));
  EXPECT_TRUE(NoMoreAnswers(720));
}

TEST_F(GGuidesTest, AFlickAnswersItsStartWithTheHeadingOfItsDirection) {
  const struct {
    engine::Vector3 end;
    // Clockwise degrees from +z, seen from the start {1, 0, 1}: an end at {5, 0, 1} points along
    // +x and gives 90. The opposite way gives 270, not -90, so headings run from 0 up to 360.
    float heading;
  } cases[] = {{{5, 0, 1}, 90}, {{-3, 0, 1}, 270}, {{1, 0, 6}, 0}, {{1, 0, -4}, 180}};
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    Use(730);
    GGuide_GroundFlick& flick = control->m_GroundFlick;
    flick.OnFlickStart(ground, {1, 0, 1});
    // Lies at 45 degrees from the start. None of the expected headings is 45, so a point passed on
    // the way does not decide the result.
    flick.OnFlickUpdate(ground, {2, 0, 2});
    flick.OnFlickEnd(ground, c.end);
    EXPECT_FALSE(control->IsStart());
    const std::vector<Answer> answers = Answers(1);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].Pos);
    // The position is where the flick began, not where it ended.
    EXPECT_EQ(answers[0].Pos->x, 1);
    EXPECT_EQ(answers[0].Pos->z, 1);
    EXPECT_NEAR(answers[0].Pos->w, c.heading, 1e-3);
  }
  // A flick that never ends answers nothing on time-out.
  Use(730);
  // No flick was begun at all. The clock still closes the guide, but there is no default to send.
  TimeOut();
  EXPECT_FALSE(control->IsStart());
  EXPECT_TRUE(NoMoreAnswers());
}

TEST_F(GGuidesTest, AHoldReleasedBeforeTheChannelIsIgnoredAndEndsByTimeOutOrRelease) {
  const auto up = static_cast<int16_t>(OperationCode::CARD_USE_CONTROL_UP);
  engine::GameObject* ground = engine::GameObject::Create("Ground");
  Use(740);
  GGuide_ChargingHold& hold = control->m_Hold;
  // The press answers the card at once with no target, list or point; the release is reported
  // later by a message of its own.
  hold.OnHoldingStart(true, ground, {1, 0, 1});
  const std::vector<Answer> start = Answers(1);
  ASSERT_EQ(start.size(), 1u);
  EXPECT_FALSE(start[0].TargetList);
  EXPECT_EQ(start[0].TargetId, 0u);
  EXPECT_FALSE(start[0].Pos);
  hold.OnHoldingStart(false, ground, {1, 0, 1});  // the server has not started the channel
  EXPECT_TRUE(control->IsStart());
  // 65 frames are about 2.17 s, past the 2 s of the hold. The time-out sends the same message as a
  // release.
  Step(65);  // 2 s
  EXPECT_FALSE(control->IsStart());
  EXPECT_TRUE(server.WaitForMessages(up, 1));

  Use(740);  // a new hold clears the flag
  // The flag is static and so outlives a single hold. Left true, it would let the next release
  // count before the server has started that channel.
  EXPECT_FALSE(GGuide_ChargingHold::IsStart);
  hold.OnHoldingStart(true, ground, {});
  // Takes the part of the server's channel start, after which a release is accepted.
  GGuide_ChargingHold::OnStart();
  hold.OnHoldingStart(false, ground, {});
  EXPECT_FALSE(control->IsStart());
  // The count runs over the whole test: one from the time-out, one from this release.
  EXPECT_TRUE(server.WaitForMessages(up, 2));
  EXPECT_EQ(server.Bodies(up).back(), "{}");
}

TEST_F(GGuidesTest, TheEnemyGuidesPickInTheirModesOnly) {
  const struct {
    eModeType mode;
    eTouchType single;
    eTouchType multi;
  } cases[] = {
      {eModeType::BattleField, eTouchType::Monster, eTouchType::Monster},
      {eModeType::WeekdayField, eTouchType::Monster, eTouchType::Monster},
      {eModeType::PVPField, eTouchType::Player, eTouchType::Player},
      {eModeType::ArenaField, eTouchType::Player, eTouchType::Player},
      {eModeType::TutorialField, eTouchType::BattleField, eTouchType::BattleField},  // no touch handler
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToString(c.mode));
    ASSERT_TRUE(EnterMode(c.mode));
    Use(700);
    EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), c.single);
    // Gives the touch state back, so the multi guide is judged by what it sets itself and not by
    // what the single one left.
    control->End();
    Use(701);
    EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), c.multi);
    control->End();
  }
}

TEST_F(GGuidesTest, WithTheAutoSpellAIAGuideGivesItsDefaultOnTheFirstFrame) {
  GMonster* goblin = MakeMonster(1, 2002, {3, 0, 0});
  ASSERT_NE(goblin, nullptr);
  GAutoSpellAiMgr::Get()->AutoStart();
  Use(700);  // CurrentTarget without a target: id 0
  // One frame, far less than the 1 s clock, so the answer comes from the AI and not from a
  // time-out.
  Step();
  EXPECT_FALSE(control->IsStart());
  EXPECT_EQ(Answers(1).at(0).TargetId, 0u);
  // The same spell and default as above; with a target set, its id replaces the 0.
  GTargetManager::Get()->SetTarget(goblin->GetObjectID());
  Use(700);
  Step();
  EXPECT_EQ(Answers(1).at(0).TargetId, goblin->GetObjectID());
}

TEST_F(GGuidesTest, ATimedOutGuideAnswersItsDefault) {
  GMonster* near = MakeMonster(1, 2002, {0, 0, 6});
  GMonster* dead = MakeMonster(2, 2002, {0, 0, -3});
  GMinion* minion = MakeMinion({2, 0, 2});
  ASSERT_TRUE(near && dead && minion);
  // The record alone is changed, so the unit stays in the world and can still be drawn as a random
  // enemy. It is nearer than the living goblin, 3 against 6.
  dead->GetUnitData()->Hp = 0;
  minion->GetUnitData()->Faction = 1;  // the avatar's: not among the enemies drawn
  GTargetManager::Get()->SetTarget(near->GetObjectID());
  const uint64_t n = near->GetObjectID();
  const uint64_t d = dead->GetObjectID();
  const uint64_t m = minion->GetObjectID();
  // The draws a fixed random source gives for the random defaults.
  constexpr uint32_t kSeed = 53;
  // The expected draws are made in advance from the seed that the loop sets again before each
  // spell. The source is reset between the two predictions as well, since each spell starts with
  // the first draw.
  engine::Random::InitState(kSeed);
  const uint64_t enemyDraw = engine::Random::Range(0, 2) == 0 ? n : d;  // ids ascend: near, dead
  engine::Random::InitState(kSeed);
  // x must be drawn before z, as the guide does; the other way round the two values would change
  // places.
  const float dx = engine::Random::Range(-8.0f, 8.0f);
  const float dz = engine::Random::Range(-8.0f, 8.0f);

  // An unset column is not checked. That differs from an empty list: 762 has Ids{} and so demands
  // a list without entries. 701 expects the near goblin three times, because it is the one living
  // enemy and a draw may repeat.
  const struct {
    int32_t spell;
    std::optional<uint64_t> id;
    std::optional<Ids> list;
    std::optional<engine::Vector3> pos;
    const char* warning;
  } cases[] = {
      {700, n, {}, {}, nullptr},                        // enemy, current target
      {760, enemyDraw == d ? 0 : n, {}, {}, nullptr},   // enemy, random (the dead one answers 0)
      {701, {}, Ids{n, n, n}, {}, nullptr},             // enemies, three draws among the living
      {704, Avatar(), {}, {}, nullptr},                 // ally, self
      {761, 0, {}, {}, "싱글동맹선택타입에 정의되어있지않은 BattleControlDefault타입입니다."},
      {705, {}, Ids{Avatar()}, {}, nullptr},            // allies, self
      {706, m, {}, {}, nullptr},                        // summon, random minion
      {762, {}, Ids{}, {}, "다중소환수선택타입에 정의되어있지않은 BattleControlDefault타입입니다."},
      {710, {}, {}, engine::Vector3{0, 0, 0}, "싱글지면선택타입에 정의되어있지않은 BattleControlDefault타입입니다."},
      {711, {}, {}, engine::Vector3{0, 0, 6}, nullptr},  // current target within range
      {712, {}, {}, engine::Vector3{0, 0, 0}, "싱글지면선택타입에 정의되어있지않은 BattleControlDefault타입입니다."},
      {713, {}, {}, engine::Vector3{0, 0, 0}, nullptr},  // self
      {714, {}, {}, engine::Vector3{0, 0, 5}, nullptr},  // front times the move distance
      {715, {}, {}, engine::Vector3{0, 0, 0}, nullptr},  // self position
      {716, {}, {}, engine::Vector3{dx, 0, dz}, nullptr},
      {720, {}, {}, engine::Vector3{0, 0, 0}, nullptr},  // several points: the default one
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spell);
    // Keeps a warning from an earlier row from satisfying this one, as several rows expect the
    // same text.
    m_console->Clear();
    engine::Random::InitState(kSeed);
    Use(c.spell);
    TimeOut();
    EXPECT_FALSE(control->IsStart());
    const std::vector<Answer> answers = Answers(1);
    ASSERT_EQ(answers.size(), 1u);
    const Answer& a = answers[0];
    if (c.id) {
      EXPECT_EQ(a.TargetId, *c.id);
    }
    if (c.list) {
      // Both sides are optional, so an answer without a list fails even where an empty list is
      // expected.
      EXPECT_EQ(a.TargetList, c.list);
    }
    if (c.pos) {
      ASSERT_TRUE(a.Pos);
      // The heading must be 0 for a default point.
      EXPECT_EQ(*a.Pos, (engine::Vector4{c.pos->x, c.pos->y, c.pos->z, 0}));
    }
    if (c.warning) { EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, c.warning)); }
  }
  // A multi-ally spell timed out after one choice answers that one.
  GOtherPlayer* ally = MakePlayer(ObjectGuid(5, HighId::Player).Full, {1, 0, 0});
  ASSERT_NE(ally, nullptr);
  static_cast<GUnit*>(ally)->GetUnitData()->Faction = 1;
  Use(705);
  control->m_AllyMulti.OnAllyMulti(PickOf(ally), {});
  // One of two places is filled when the clock runs out. The choice made is sent alone: the
  // avatar, which is this spell's default when nothing was picked, is not added to it.
  TimeOut();
  EXPECT_EQ(Answers(1).at(0).TargetList, (Ids{ally->GetObjectID()}));
  EXPECT_TRUE(NoMoreAnswers(705));
}

}  // namespace
}  // namespace battletest
