// Player clip names.

#include <gtest/gtest.h>

#include "support/EngineTest.h"
#include "world/players/GPlayerAnimName.h"

namespace {

// Checks that clip names are built from a job tag and an action name, found by enum value and cut
// back to the action. Both directions depend on the same tag form, CH_ then the job then an
// underscore, so changing it affects both tests.
class GPlayerAnimNameTest : public testsupport::EngineTest {};

TEST_F(GPlayerAnimNameTest, ClipNamesAreTheJobTagAndTheActionsName) {
  using A = GPlayerAnimName::eAnim;
  GPlayerAnimName* names = GPlayerAnimName::Get();
  // Kept as a reference because the address is compared below, not just the text.
  const std::string& stand = names->GetAnimName(Type_Job::Warrior, A::Battle_Stand);
  EXPECT_EQ(stand, "CH_Warrior_Battle_Stand");
  EXPECT_EQ(&names->GetAnimName(Type_Job::Warrior, A::Battle_Stand), &stand);  // the stored list
  EXPECT_EQ(names->GetAnimName(Type_Job::Assassin, A::Battle_Emotion_Win_Loop), "CH_Assassin_Battle_Emotion_Win_Loop");
  EXPECT_EQ(names->BuildAnimName(Type_Job::Magician, "Battle_Float_Loop"),
            names->GetAnimName(Type_Job::Magician, A::Battle_Float_Loop));
  EXPECT_EQ(names->BuildPlayerAnimList(Type_Job::None).front(), "CH_None_Common_Range_Start");
  EXPECT_EQ(names->BuildPlayerAnimList(Type_Job::None).size(), 43u);
  // The list holds 43 names, so 43 is the first index past its end and gives an empty name.
  EXPECT_EQ(names->GetAnimName(Type_Job::Warrior, static_cast<A>(43)), "");
}

TEST_F(GPlayerAnimNameTest, TheJobTagIsCutOnlyWhereItIs) {
  EnableLog();
  struct Case {
    Type_Job job;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {Type_Job::Warrior, "CH_Warrior_Battle_Stand", "Battle_Stand"},
      {Type_Job::Magician, "CH_Magician_World_Spawn", "World_Spawn"},
      {Type_Job::Assassin, "CH_Assassin_Battle_Hit_01", "Battle_Hit_01"},
      {Type_Job::Warrior, "CH_Magician_World_Spawn", "CH_Magician_World_Spawn"},  // another job's tag: unchanged
      {Type_Job::Warrior, "CH_War", "CH_War"},  // shorter than the tag
  };
  // For a Warrior the tag CH_Warrior_ is 11 characters long, so CH_Warrior_Battle_Stand loses its
  // first 11 and leaves Battle_Stand.
  for (const Case& c : cases) EXPECT_EQ(GPlayerAnimName::Get()->RemoveHeadTag(c.job, c.name), c.expected) << c.name;
  // CH_War has 6 characters against the tag's 11; it comes back whole, and the warning names both
  // the expected tag and the name.
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "RemoveHeadTag name without its job tag. CH_Warrior_ CH_War"));
}

}  // namespace
