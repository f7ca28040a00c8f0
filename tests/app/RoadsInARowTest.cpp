// The roads one after the other in one world, as a newcomer plays them after
// reading the README: the field road, then the day, then the windows the day
// does not reach, then the field road again. Each starts from wherever the
// last one left the character (by the scout after the field road, beside Hans
// or Mira after the day, back from the cave after the windows) and walks by
// touches on the ground to the places its next touches need.

#include "RoadFixture.h"

namespace {

using namespace roadtest;

TEST_F(RoadTest, TheFieldRoadTheDayTheWindowsAndTheFieldRoadAgainEachPlayFromWhereTheLastLeftTheCharacter) {
  // Whether the road walks by touches on the ground to the places of its
  // next touches: the last field road starts by the scout, where the windows'
  // stage left the character, and touches her at once.
  const std::pair<const char*, bool> roads[] = {
      {"field.touch", true}, {"day.touch", true}, {"windows.touch", true}, {"field.touch", false}};
  for (const auto& [road, walks] : roads) {
    SCOPED_TRACE(road);
    const RoadRun run = Play(std::string(ROAD_SCRIPT_DIR) + "/" + road);
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
    if (walks) { EXPECT_TRUE(run.Has("walk: the field at (")) << "walked from where the last road left the character"; }
    // After the day Mira is a friend already: the windows' request of her
    // friendship is refused, and its message says why.
    if (std::string(road) == "windows.touch") { EXPECT_TRUE(run.Has("window shown: GUIWindowSystemMessageBox [이미 친구입니다.]")); }
  }
  // One character all along; both field roads won the stage, and the
  // windows' road won it once more (the first road's win had brought the
  // character to the third level, one more brings the fifth) and lost it once.
  const auto characters = m_world->Characters("100000000501");
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_EQ(characters[0].stageClears, (std::map<int32_t, int32_t>{{2101, 3}}));
}

}  // namespace
