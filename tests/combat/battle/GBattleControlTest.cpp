// Battle control: the guide per battle-control type and number of targets,
// the title and its count, the circle, the outlines of the units in range,
// a card used over a running guide, End twice, pause around cut scenes.

#include <gmock/gmock.h>

#include "BattleControlTest.h"
#include "combat/battle/GBattleControl.h"
#include "ui/hud/GBattleControlHUD.h"
#include "combat/battle/GGuideColorChanger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "net/protocol/OperationCode.h"
#include "support/InstantModes.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/players/GOtherPlayer.h"
#include "world/touch/GTouchCtrl.h"

namespace battletest {
namespace {

using ::testing::ElementsAre;

// Card uses run here from start to end, and the outcome is read in the title, the touch state, the
// range circle, the model outlines and the answers that reach the server. Use starts the guide of
// a spell, Step lets frames of about 1/30 s pass, and End or the guide's own clock closes it. The
// tests share the control, server and avatar of the base fixture. Outlines are read through
// TakeOutlines, which empties its record, so a test drains it first when earlier calls must not
// count.
class GBattleControlTest : public BattleControlTest {};

TEST_F(GBattleControlTest, EachTypeAndTargetCountRunsItsGuideUnderItsTitle) {
  // The guides are members of the control: compare by their address.
  auto at = [&](auto GBattleControl::*member) { return static_cast<GGuideBase*>(&(control->*member)); };
  // The guide follows from type and number of targets together: 703 and 702 are both titled
  // "Multiple", yet one target runs m_Enemy and three run m_EnemyMulti. The ground title carries
  // no count, so 720 reads like 710 although another guide runs.
  const struct {
    int32_t spell;
    GGuideBase* guide;
    const char* title;
    eTouchType touch;
  } cases[] = {
      {704, at(&GBattleControl::m_Ally), "Ally", eTouchType::Player},
      {705, at(&GBattleControl::m_AllyMulti), "Allies 2", eTouchType::Player},
      {700, at(&GBattleControl::m_Enemy), "Enemy", eTouchType::Monster},
      {701, at(&GBattleControl::m_EnemyMulti), "Enemies 3", eTouchType::Monster},
      {703, at(&GBattleControl::m_Enemy), "Multiple 1", eTouchType::Monster},
      {702, at(&GBattleControl::m_EnemyMulti), "Multiple 3", eTouchType::Monster},
      {706, at(&GBattleControl::m_Summon), "Summon", eTouchType::Minion},
      {707, at(&GBattleControl::m_SummonMulti), "Summons 2", eTouchType::Minion},
      {710, at(&GBattleControl::m_Ground), "Ground", eTouchType::BGCollision},
      {720, at(&GBattleControl::m_GroundMulti), "Ground", eTouchType::BGCollision},
      {730, at(&GBattleControl::m_GroundFlick), "Flick", eTouchType::BGCollision},
      {740, at(&GBattleControl::m_Hold), "Hold", eTouchType::BGCollision},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spell);
    Use(c.spell);
    Step(2);
    EXPECT_EQ(control->m_ActiveGuide, c.guide);
    EXPECT_EQ(Title(), c.title);
    EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), c.touch);
    ASSERT_TRUE(control->Effect);
    EXPECT_TRUE(control->Effect->activeSelf());
    control->End();
    EXPECT_FALSE(control->IsStart());
    // The touch state goes back to BattleField whatever the guide had set, which also gives the
    // following row a known start.
    EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), eTouchType::BattleField);
    EXPECT_FALSE(control->Effect->activeSelf());
    // An ended guide does not answer, not even when its clock would run out.
    EXPECT_TRUE(NoMoreAnswers(c.spell));
  }
}

TEST_F(GBattleControlTest, SelfCastAndNoControlShowNothingAndAnUnknownTypeEndsAtOnce) {
  // A touch mode of its own, which only an ended control gives back.
  GTouchCtrl::Get()->Change(eTouchType::Monster);
  for (int32_t spell : {750, 751}) {
    SCOPED_TRACE(spell);
    Use(spell);
    EXPECT_FALSE(control->IsStart());
    EXPECT_FALSE(control->Effect->activeSelf());
    EXPECT_EQ(Hud(), nullptr);
    EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), eTouchType::Monster);
  }
  // Unlike 750 and 751, which leave the Monster touch state alone, 752 brings it back to
  // BattleField. That shows an End ran inside the use although no guide is left running.
  Use(752);
  EXPECT_FALSE(control->IsStart());
  EXPECT_FALSE(control->Effect->activeSelf());
  EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), eTouchType::BattleField);
  // Outside a combat field no card aims.
  ASSERT_TRUE(EnterMode(eModeType::OpenField, false));
  // 700 starts a guide in a combat field, so the refusal here comes from the mode. The null card
  // after it is also sent in the open field and must neither crash nor start a guide.
  Use(700);
  EXPECT_FALSE(control->IsStart());
  control->ServerCardUse(nullptr);
  EXPECT_FALSE(control->IsStart());
  EXPECT_TRUE(NoMoreAnswers(700));
}

TEST_F(GBattleControlTest, TheCircleGrowsFromTheLastGuidesSizeAndTakesTheTypeColour) {
  engine::Transform* circle = control->Effect->transform();
  std::vector<std::string> effectEvents;
  // The size check comes before the cast, since param[0] must exist. The cast throws if a single
  // parameter is of another type than GBattleControl*, so an event of that shape would break this
  // listener.
  control->CallBackFunc.Add([&](const std::string& event, const ObjectArray& param) {
    if (param.size() == 1 && std::any_cast<GBattleControl*>(param[0]) == control) effectEvents.push_back(event);
  });
  Use(704);  // range 8, ally green "00FF00"
  Step(20);
  // The scale is a diameter: range 8 gives 2 x 8 = 16 on all three axes. The 20 frames, about 0.67
  // s, are enough for the growth to finish.
  EXPECT_EQ(circle->localScale(), (engine::Vector3{16, 16, 16}));
  ASSERT_EQ(control->m_ColorChanger->m_Materials.size(), 1u);
  const auto& tinted = control->m_ColorChanger->m_Materials.begin()->first;
  EXPECT_EQ(tinted->GetColor("_TintColor"), (engine::Color{0, 1, 0, 1}));
  EXPECT_THAT(effectEvents, ElementsAre("OnBeginEffectComplete"));
  control->End();
  // Enemy's "ABC" is no colour: the tint stays.
  Use(700);
  EXPECT_EQ(tinted->GetColor("_TintColor"), (engine::Color{0, 1, 0, 1}));
  // No Step comes between Use and this read, so 16 is the size the ally guide left behind. A
  // circle set back to zero at the start of a guide would fail here.
  EXPECT_EQ(circle->localScale(), (engine::Vector3{16, 16, 16}));  // grows from there
  control->End();
}

TEST_F(GBattleControlTest, AUnitExactlyAtTheRangeIsOutlinedAndOneFartherIsNot) {
  GMonster* at = MakeMonster(1, 2002, {8, 0, 0});
  GMonster* beyond = MakeMonster(2, 2002, {0, 0, 8.01f});
  GOtherPlayer* friendPlayer = MakePlayer(ObjectGuid(5, HighId::Player).Full, {1, 0, 1});
  ASSERT_TRUE(at && beyond && friendPlayer);
  friendPlayer->GetUnitData()->Faction = 1;
  // Drops whatever the spawns recorded, so that the exact lists below hold nothing but the guide's
  // calls.
  TakeOutlines();
  Use(700);
  // The range test is inclusive: distance 8 passes against range 8, 8.01 does not. The player at
  // {1, 0, 1} is well inside, but its faction 1 makes it a friend, so an enemy guide passes it
  // over.
  EXPECT_THAT(TakeOutlines(), ElementsAre("Goblin_01.EnableOutline 1"));
  ASSERT_EQ(control->m_SelectObject.size(), 1u);
  EXPECT_EQ(control->m_SelectObject[0].Get(), at);
  control->End();
  EXPECT_THAT(TakeOutlines(), ElementsAre("Goblin_01.DisableOutline"));
}

TEST_F(GBattleControlTest, ACardUsedOverARunningGuideTakesTheOldOutlinesOff) {
  GMonster* goblin = MakeMonster(1, 2002, {3, 0, 0});
  ASSERT_NE(goblin, nullptr);
  Use(700);
  TakeOutlines();
  Use(704);  // allies now: the goblin's red outline goes, the avatar turns green
  EXPECT_EQ(control->m_ActiveGuide, &control->m_Ally);
  // The order matters as well as the content. If the new outlines were set before the old ones
  // were taken off, a unit covered by both guides would end up without one.
  EXPECT_THAT(TakeOutlines(), ElementsAre("Goblin_01.DisableOutline", "Warrior.EnableOutline 0"));
  EXPECT_EQ(Title(), "Ally");
  EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), eTouchType::Player);
  control->End();
  EXPECT_THAT(TakeOutlines(), ElementsAre("Warrior.DisableOutline"));
}

TEST_F(GBattleControlTest, EndTwiceIsHarmless) {
  Use(700);
  Step(2);
  // Taken while the title is up, so that the same object can still be examined after End.
  GBattleControlHUD* hud = Hud();
  ASSERT_NE(hud, nullptr);
  control->End();
  control->End();
  EXPECT_FALSE(control->IsStart());
  EXPECT_EQ(GTouchCtrl::Get()->GetStateType(), eTouchType::BattleField);
  EXPECT_FALSE(control->Effect->activeSelf());
  // The title gets two frames to close; nothing is asked of it right after End.
  Step(2);
  EXPECT_FALSE(hud->gameObject()->activeInHierarchy());
  // Pause and release without a guide do nothing either.
  control->SetControlPause();
  control->SetControlRelease();
  EXPECT_TRUE(NoMoreAnswers(700));
}

TEST_F(GBattleControlTest, APausedGuideDoesNotTimeOutUntilReleased) {
  MakeMonster(1, 2002, {3, 0, 0});
  Use(700);
  control->SetControlPause();
  Step(60);  // 2 s
  EXPECT_TRUE(control->IsStart());
  control->SetControlRelease();
  // The spell's clock is 1 s and the pause came before any frame, so the whole second is still
  // left: 32 frames are about 1.07 s. Had the 2 s pause counted, the guide would have ended before
  // the release.
  Step(32);
  EXPECT_FALSE(control->IsStart());
  EXPECT_EQ(Answers(1).size(), 1u);
}

TEST_F(GBattleControlTest, WithoutAnAvatarAGuideWaitsButTheHoldStillTimesOut) {
  Use(700);
  me.Remove();
  // Two seconds, twice the clock of 700. The guide neither ends nor answers while there is no
  // avatar.
  Step(60);
  EXPECT_TRUE(control->IsStart());
  EXPECT_TRUE(NoMoreAnswers());
  control->End();
  Use(740);
  // 70 frames are about 2.33 s, past the 2 s of the hold. Its end reaches the server as
  // CARD_USE_CONTROL_UP, a message apart from the card answers.
  Step(70);
  EXPECT_FALSE(control->IsStart());
  EXPECT_TRUE(server.WaitForMessages(static_cast<int16_t>(OperationCode::CARD_USE_CONTROL_UP), 1));
}

TEST_F(GBattleControlTest, TheControlFollowsTheAvatarWhileAGuideRuns) {
  Use(710);
  GAvatar::Get()->SetPos({3, 0, 4});
  // The position is taken over on a frame, not by SetPos itself, so a Step has to pass before the
  // control is compared with the avatar.
  Step();
  EXPECT_EQ(control->GetPos(), (engine::Vector3{3, 0, 4}));
  control->End();
  GAvatar::Get()->SetPos({-1, 0, 0});
  Step();
  EXPECT_EQ(control->GetPos(), (engine::Vector3{3, 0, 4}));  // idle: it stays
}

TEST_F(GBattleControlTest, TheTitleReadsItsBeginValues) {
  Use(710);
  Step(2);
  GBattleControlHUD* hud = Hud();
  ASSERT_NE(hud, nullptr);
  hud->onShow({});  // nothing to show: the title stays
  EXPECT_EQ(Title(), "Ground");
  hud->BeginTitle(Type_BattleControl::Max, 1, "Pick a spot");
  EXPECT_EQ(Title(), "Pick a spot");
  hud->BeginTitle(static_cast<Type_BattleControl>(42), 1, std::string());  // a type without a title
  EXPECT_EQ(Title(), "Pick a spot");
  // For the built-in kinds the text comes from type and count: 2 gives "Enemies 2", while a count
  // of 1 reads "Enemy" without a number.
  hud->BeginTitle(Type_BattleControl::EnemyTab, 2, "ignored");  // a custom text only for the custom kind
  EXPECT_EQ(Title(), "Enemies 2");
  control->End();
}

}  // namespace
}  // namespace battletest
