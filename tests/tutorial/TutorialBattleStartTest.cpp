// The battle start step's health condition: the step moves on once the
// avatar's health is at most a tenth of its maximum, exactly a tenth included.

#include <gtest/gtest.h>

#include "masterdata/tables/DBC_Tutorial.h"
#include "support/StepUntil.h"
#include "tutorial/TutorialBattleSteps.h"
#include "tutorial/TutorialSupport.h"
#include "tutorial/TutorialTest.h"
#include "world/avatar/GAvatar.h"

namespace tutorialtest {
namespace {

// Starts tutorial 2004 by hand for each health value, lets its entry step lead into the battle
// step, and reads from the graph's current state whether the marked step behind it was reached.
class TutorialBattleStartTest : public TutorialTest {
 protected:
  std::string ExtraSql() const override {
    return SimulationTest::ExtraSql() + R"SQL(
      INSERT OR REPLACE INTO "Tutorial" ("ID", "TutorialName", "PreConditionID", "LevelCondition",
          "QuestCondition", "QuestProgressCondition", "EventType", "EventCondition") VALUES
        (2004, 'store', 0, 1, 0, 0, 11, 3003);
    )SQL";
  }
};

TEST_F(TutorialBattleStartTest, TheHealthConditionHoldsFromATenthOfTheMaximumDown) {
  struct Case {
    int32_t hp;
    bool movesOn;
  };
  GVirtualPlayer* player = SpawnPlayer({0, 0, 0}, 1000);
  ASSERT_EQ(player->HpMax(), 1000);
  SpawnGoblin({60, 0, 60});  // the fight goes on while a monster stands
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return Tutorial::AvatarPlayer() != nullptr; }, 2.0));
  // With a maximum of 1000 the limit is 100, so 101 must stay, 100 must move on, and 0 still
  // counts.
  for (const Case& c : {Case{101, false}, Case{100, true}, Case{0, true}}) {
    SCOPED_TRACE(c.hp);
    // The previous round may have left the health at 100 or 0, which would already meet the new
    // step's condition.
    player->SetHp(1000);
    Quest::QuestFSM* fsm = MakeGraph();
    auto* fight = AddStep<Tutorial_BattleStart>(fsm);
    fight->m_eEndCondition = Tutorial_BattleStart::eBattleEndCondition::CheckHP;
    Link(AddStep<GateStep>(fsm, 2004), fight);
    Link(fight, AddMark(fsm, "after"));
    Step();
    // A tutorial counts as done from its start, so without this empty log the second round's start
    // of 2004 would be refused.
    Tutorials()->InitTutorialData(std::vector<int32_t>{});
    Tutorials()->StartTutorial(DBC_Tutorial::GetById(2004));
    const std::string fighting = "#" + std::to_string(fight->stateID());
    // The entry step needs a moment to move on; the health may drop only once the battle step is
    // current.
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Current(fsm) == fighting; }, 2.0));
    player->SetHp(c.hp);
    ASSERT_EQ(player->Hp(), c.hp) << player->HpMax();
    Step(3, 0.1f);
    EXPECT_EQ(Current(fsm) == "after", c.movesOn);
    // Ends the tutorial also when the step stayed, so no round begins with one still playing.
    Tutorials()->CompleteCurrentTutorial();
    Step(2);
  }
}

}  // namespace
}  // namespace tutorialtest
