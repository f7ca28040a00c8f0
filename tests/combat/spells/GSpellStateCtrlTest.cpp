// The spell phases' presentation: the avatar's card-hand lock, the casting
// loop's sound and effect, look-at turns and the casting texts of monsters.

#include "ui/cards/hand/GUICardMgr.h"
#include "combat/spells/GSpellStateCtrl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpellFixture.h"
#include "combat/spells/GSpellCtrl.h"
#include "support/FloatingTexts.h"
#include "presentation/effects/Type_FontAnimation.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class GSpellStateCtrlTest : public spelltest::SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
  }
  static void Cast(GUnit* unit, int32_t spellId, const engine::Vector3& at = {}) {
    NDSpellCast cast;
    cast.ObjectId = unit->GetObjectID();
    cast.SpellId = spellId;
    cast.TargetPos = GPosition{at.x, at.y, at.z, 0};
    unit->GetSpellCtrl()->RecvCast(cast);
  }
  static void Fire(GUnit* unit, int32_t spellId, std::vector<uint64_t> targets = {}) {
    NDSpellFire fire;
    fire.ObjectId = unit->GetObjectID();
    fire.SpellId = spellId;
    fire.HitTargets = std::move(targets);
    unit->GetSpellCtrl()->RecvFire(fire);
  }
  static eSpellState State(GUnit* unit) { return unit->GetSpellCtrl()->GetActionCtrl().GetCurrentStateType(); }
  // The playing clip ends; a frame later the phase has moved on.
  void EndClip(GUnit* unit) {
    ModelOf(unit)->EndClip(false);
    Step();
  }
  // The battle hand's casting lock, as the avatar's cast left it.
  static bool HandLocked() {
    return GUICardMgr::Get()->AutoFlag().Bits() & static_cast<int32_t>(GUICardAutoFlag::eDisableCards::Casting);
  }
};

TEST_F(GSpellStateCtrlTest, TheAvatarsHandIsLockedWhileItCasts) {
  GAvatar* me = MakeAvatar();
  ASSERT_NE(me, nullptr);
  struct Move {
    std::function<void()> play;
    bool locked;  // the hand after the move
  };
  struct Case {
    const char* name;
    std::vector<Move> moves;
  };
  const Case cases[] = {
      // No loop clip: the loop moves on to the cast's end at once, freeing the hand.
      {"the casting loop's exit", {{[&] { Cast(me, 103); }, true}, {[&] { EndClip(me); Step(); }, false}}},
      // Freed before the fire begins and again when the loop is left.
      {"a fire while casting", {{[&] { Cast(me, 100); EndClip(me); }, true}, {[&] { Fire(me, 100); }, false}}},
      {"a cancel", {{[&] { Cast(me, 100); }, true}, {[&] { me->SpellCancel(100); }, false}}},
      // The loop waits for the server's next message: a cancel ends it as a fire would.
      {"a cancel in the casting loop",
       {{[&] {
          Cast(me, 100);
          EndClip(me);
          EXPECT_EQ(State(me), eSpellState::CastLoop);
        },
         true},
        {[&] {
           me->SpellCancel(100);
           EXPECT_EQ(State(me), eSpellState::None);
         },
         false}}},
      // The new cast locks inside the loop's exit, which frees the hand after it.
      {"a replacement in the loop", {{[&] { Cast(me, 100); EndClip(me); }, true}, {[&] { Cast(me, 103); }, false}}},
      // A fire of another spell drops the pending cast: the hand is freed too.
      {"a dropped cast", {{[&] { Cast(me, 100); EndClip(me); }, true}, {[&] { Fire(me, 101); }, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    me->GetSpellCtrl()->OnFreeItem();
    GUICardMgr::Get()->OnCastingEnd();
    for (const Move& move : c.moves) {
      move.play();
      EXPECT_EQ(HandLocked(), move.locked);
    }
  }
  // Another unit's cast never touches the hand.
  GMonster* goblin = MakeMonster(1);
  Cast(goblin, 100);
  EXPECT_FALSE(HandLocked());
}

TEST_F(GSpellStateCtrlTest, TheCastingLoopSoundsAndShowsUntilItIsLeft) {
  GMonster* goblin = MakeMonster(1);
  Cast(goblin, 100);
  EXPECT_THAT(PlayingSounds(), IsEmpty());
  EndClip(goblin);
  ASSERT_EQ(State(goblin), eSpellState::CastLoop);
  EXPECT_THAT(PlayingSounds(), ElementsAre("SO_Cast loop"));
  EXPECT_THAT(PlayingEffects(), ElementsAre("EF_Cast"));

  Fire(goblin, 100);
  EXPECT_EQ(State(goblin), eSpellState::FireStart);
  Step();
  // The sound stops; the casting effect goes 2 s later, beside the fire's effect.
  EXPECT_THAT(PlayingSounds(), ElementsAre("SO_Fire"));
  EXPECT_THAT(PlayingEffects(), ElementsAre("EF_Cast", "EF_Fire"));
  Step(70);
  EXPECT_THAT(PlayingEffects(), ElementsAre("EF_Fire"));
}

TEST_F(GSpellStateCtrlTest, ADroppedCastStopsItsLoopingSoundAndEffect) {
  GMonster* goblin = MakeMonster(1);
  Cast(goblin, 100);
  EndClip(goblin);
  ASSERT_THAT(PlayingSounds(), ElementsAre("SO_Cast loop"));
  Fire(goblin, 101);  // the pending cast was of spell 100
  EXPECT_TRUE(m_console->Contains("spell id is not equal. 100-101"));
  EXPECT_EQ(goblin->GetSpellCtrl()->GetActionCtrl().GetCurrentState(), nullptr);
  Step();
  EXPECT_THAT(PlayingSounds(), IsEmpty());
  Step(70);
  EXPECT_THAT(PlayingEffects(), IsEmpty());
}

TEST_F(GSpellStateCtrlTest, PhasesWithoutClipsCompleteAndACastEndWaitsForTheFire) {
  GMonster* goblin = MakeMonster(1);
  ModelOf(goblin)->m_HasClips = false;  // no clip starts
  Cast(goblin, 100);
  Step(3);
  EXPECT_EQ(State(goblin), eSpellState::CastEnd);
  Step(5);
  EXPECT_EQ(State(goblin), eSpellState::CastEnd);
  Fire(goblin, 100);
  Step(3);
  EXPECT_EQ(State(goblin), eSpellState::None);
  EXPECT_TRUE(goblin->GetSpellCtrl()->GetSpellDataList().GetSpellInfos().empty());
}

TEST_F(GSpellStateCtrlTest, CastAndFireTurnTheCasterToTheirTargets) {
  GMonster* goblin = MakeMonster(1, {0, 0, 0});
  GMonster* enemy = MakeMonster(2, {5, 0, 0});
  Cast(goblin, 100, {0, 0, -4});  // CastingLookAt: towards the cast's point
  EXPECT_NEAR(goblin->GetServerYaw(), 180, 1e-3);
  Fire(goblin, 100, {enemy->GetObjectID()});  // FireLookAt: towards the main target
  EXPECT_NEAR(goblin->GetServerYaw(), 90, 1e-3);
}

TEST_F(GSpellStateCtrlTest, OnlyStrongMonstersShowTheirCastingText) {
  ASSERT_TRUE(testsupport::FloatingTexts::Open());
  GMonster* goblin = MakeMonster(1);  // a normal monster
  Cast(goblin, 100);
  EXPECT_THAT(testsupport::FloatingTexts::Up(), IsEmpty());
  GMonster* golem = MakeMonster(3, {}, 2001);  // a boss
  Cast(golem, 100);
  const auto shown = testsupport::FloatingTexts::Up();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, Type_FontAnimation::PrepareAttack);
  EXPECT_EQ(shown[0].unit, golem->GetObjectID());
}

}  // namespace
