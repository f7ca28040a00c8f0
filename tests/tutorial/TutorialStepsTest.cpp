// Two steps' conditions at their edges: the battle start's health condition
// (at most a tenth of the maximum, exactly a tenth included) and the joystick
// lesson's drag held for the step's duration in real time, also while the
// game's time stands still.

#include <gtest/gtest.h>

#include "support/StepUntil.h"
#include "engine/Time.h"
#include "tutorial/TutorialBattleSteps.h"
#include "tutorial/TutorialMoveSteps.h"
#include "ui/tutorial/TutorialMoveWindows.h"
#include "ui/framework/GUIMgr.h"
#include "tutorial/TutorialSupport.h"
#include "tutorial/TutorialTest.h"
#include "world/avatar/GAvatar.h"

namespace tutorialtest {
namespace {

using TutorialStepsTest = GuideTutorialTest;

TEST_F(TutorialStepsTest, TheHealthConditionHoldsFromATenthOfTheMaximumDown) {
  struct Case {
    int32_t hp;
    bool movesOn;
  };
  GVirtualPlayer* player = SpawnPlayer({0, 0, 0}, 1000);
  ASSERT_EQ(player->HpMax(), 1000);
  SpawnGoblin({60, 0, 60});  // the fight goes on while a monster stands
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return Tutorial::AvatarPlayer() != nullptr; }));
  for (const Case& c : {Case{101, false}, Case{100, true}, Case{0, true}}) {
    SCOPED_TRACE(c.hp);
    player->SetHp(1000);
    Quest::QuestFSM* fsm = MakeGraph();
    auto* fight = AddStep<Tutorial_BattleStart>(fsm);
    fight->m_eEndCondition = Tutorial_BattleStart::eBattleEndCondition::CheckHP;
    Link(fight, AddMark(fsm, "after"));
    ASSERT_TRUE(StartGuideAt(fsm, fight));
    player->SetHp(c.hp);
    ASSERT_EQ(player->Hp(), c.hp) << player->HpMax();
    Step(3, 0.1f);
    EXPECT_EQ(Current(fsm) == "after", c.movesOn);
    Tutorials()->CompleteCurrentTutorial();
    Step(2);
  }
}

TEST_F(TutorialStepsTest, TheJoystickLessonWantsOneDragHeldForItsDurationInRealTime) {
  struct Case {
    float duration;
    std::vector<float> drags;  // seconds each drag is held, in order
    bool movesOn;
  };
  const Case cases[] = {
      {1.0f, {0.5f}, false},        // too short: drag again
      {1.0f, {0.5f, 1.2f}, true},   // the second drag is long enough
      {0.0f, {0.0f}, true},         // no duration: the first drag end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    Quest::QuestFSM* fsm = MakeGraph();
    auto* lesson = AddStep<Tutorial_UseJoystick>(fsm);
    lesson->_Duration = c.duration;
    Link(lesson, AddMark(fsm, "after"));
    ASSERT_TRUE(StartGuideAt(fsm, lesson));
    engine::Time::SetTimeScale(0);  // the game stands still; the drag counts real time
    auto* pad = GUIMgr::Get()->GetUI<Tutorial::GUITutorialWindow_Joystick>();
    ASSERT_NE(pad, nullptr);
    for (float held : c.drags) {
      pad->OnDragStart();
      Step(static_cast<int>(held / 0.1f + 0.5f), 0.1f);
      pad->OnDragEnd();
      Step();
    }
    EXPECT_EQ(Current(fsm) == "after", c.movesOn);
    engine::Time::SetTimeScale(1);
    Tutorials()->CompleteCurrentTutorial();
    Step(2);
  }
}

}  // namespace
}  // namespace tutorialtest
