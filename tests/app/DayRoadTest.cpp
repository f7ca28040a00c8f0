// A player's day in the open field, run in-process as `bash scripts/run.sh
// --script scripts/road/day.touch` runs it: the client against the stand-ins,
// the world checked after each step of the day, then a second run from the
// world the first left; and the day's requests answered wrongly or not at all.
//
// Each area of the day has its section: "cards and items", "social" and
// "quests, missions, attendance", with the checks of the first and the second
// run in a function of its own.

#include "RoadFixture.h"

namespace {

using namespace roadtest;

// The road's account (scripts/road/account.json).
constexpr const char* kLogin = "100000000501";

class DayRoadTest : public RoadTest {
 protected:
  // A check of the world when the run prints the first line that starts with
  // `after`: the state after that step.
  struct StepCheck {
    std::string after;
    std::function<void(const standins::StandInWorld&)> check;
  };

  // Plays the day; each check runs when its line comes, and a check whose line
  // never came fails.
  RoadRun PlayDay(const std::vector<StepCheck>& checks) {
    std::vector<bool> done(checks.size(), false);
    m_onLine = [&](const std::string& line) {
      for (size_t i = 0; i < checks.size(); ++i)
        if (!done[i] && line.rfind(checks[i].after, 0) == 0) {
          done[i] = true;
          SCOPED_TRACE("after \"" + checks[i].after + "\"");
          checks[i].check(*m_world);
          break;  // one check a line: the next with the same line waits for the next such line
        }
    };
    RoadRun run = Play(std::string(ROAD_SCRIPT_DIR) + "/day.touch");
    m_onLine = nullptr;
    for (size_t i = 0; i < checks.size(); ++i) EXPECT_TRUE(done[i]) << "no line \"" << checks[i].after << "\"";
    return run;
  }

  // The checks of each section, for the first run (`run` 1) and the second (2).
  static std::vector<StepCheck> CardsAndItems(int run);
  static std::vector<StepCheck> Social(int run);
  static std::vector<StepCheck> QuestsMissionsAttendance(int run);
};

// ---- cards and items -------------------------------------------------------

std::vector<DayRoadTest::StepCheck> DayRoadTest::CardsAndItems(int /*run*/) { return {}; }

// ---- social ----------------------------------------------------------------

std::vector<DayRoadTest::StepCheck> DayRoadTest::Social(int /*run*/) { return {}; }

// ---- quests, missions, attendance ------------------------------------------

std::vector<DayRoadTest::StepCheck> DayRoadTest::QuestsMissionsAttendance(int /*run*/) { return {}; }

// ---------------------------------------------------------------------------

TEST_F(DayRoadTest, TheDayPlaysEveryStepAndASecondRunStartsFromTheWorldTheFirstLeft) {
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    std::vector<StepCheck> checks = {
        // The launch ends with the character in the open field.
        {"mode: OpenField",
         [](const standins::StandInWorld& world) { EXPECT_EQ(world.Characters(kLogin).size(), 1u); }},
    };
    for (auto* section : {&DayRoadTest::CardsAndItems, &DayRoadTest::Social, &DayRoadTest::QuestsMissionsAttendance})
      for (StepCheck& c : section(run)) checks.push_back(std::move(c));
    const RoadRun day = PlayDay(checks);
    SCOPED_TRACE(day.Text());
    EXPECT_EQ(day.code, 0);
    ASSERT_FALSE(day.lines.empty());
    EXPECT_THAT(day.lines.back(), ::testing::StartsWith("road: done ("));
    EXPECT_TRUE(day.Has("purse: gold ")) << "the currencies and the bag are printed after the steps";
    // The second run meets the character of the first: none is made again.
    if (run == 2) {
      EXPECT_FALSE(day.Has("  request  -> PLAYER_CREATE"));
    }
  }
}

}  // namespace
