// The roads one after the other in one world, as a newcomer plays them after
// reading the README: the field road, then the day, then the field road
// again. Each starts from wherever the last one left the character (by the
// scout after the field road, beside Hans or Mira after the day) and walks by
// touches on the ground to the places its next touches need.

#include "RoadFixture.h"

namespace {

using namespace roadtest;

TEST_F(RoadTest, TheFieldRoadTheDayAndTheFieldRoadAgainEachPlayFromWhereTheLastLeftTheCharacter) {
  for (const char* road : {"field.touch", "day.touch", "field.touch"}) {
    SCOPED_TRACE(road);
    const RoadRun run = Play(std::string(ROAD_SCRIPT_DIR) + "/" + road);
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
    // Each walked by touches on the ground to the places of its next touches.
    EXPECT_TRUE(run.Has("walk: the field at (")) << "walked from where the last road left the character";
  }
  // One character all along, and both field roads won the stage.
  const auto characters = m_world->Characters("100000000501");
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_EQ(characters[0].stageClears, (std::map<int32_t, int32_t>{{2101, 2}}));
}

}  // namespace
