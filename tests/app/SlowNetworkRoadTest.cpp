// The roads as a player plays them over a slow network: every frame the game
// server sends is held a while on its way (order kept), and the field, the
// day and the modes' roads, each from a new account, still end done with a
// clean log and no blank box outside the list. While an answer is owed the
// run's clock goes no faster than the wall clock, so no wait of the client
// gives up on an answer that is only late.

#include "RoadFixture.h"

#include <chrono>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace roadtest;

struct SlowRoad {
  const char* road;  // of scripts/road/
  int heldMs;        // each frame of the game server's, held this long
};

// As a test's name shows it (under a sanitizer each case is a test of ctest's).
void PrintTo(const SlowRoad& c, std::ostream* out) { *out << c.road << " road, frames held " << c.heldMs << " ms"; }

class SlowNetworkRoadTest : public RoadTest, public ::testing::WithParamInterface<SlowRoad> {};

TEST_P(SlowNetworkRoadTest, TheRoadEndsDoneWithEveryFrameOfTheServerLate) {
  const SlowRoad& c = GetParam();
  m_frameDelay = std::chrono::milliseconds(c.heldMs);
  m_logRoad = c.road;  // its own allowed lines (RoadLogAllowList.h)
  // The login's exchange, and the last exchange the run has in a field (a
  // request and the first message of its op code after it, once the
  // character stands in a field of the game server's), timed as the run
  // prints them: no answer comes sooner than the hold, from the first frame
  // of the road to its last.
  using Clock = std::chrono::steady_clock;
  std::optional<Clock::time_point> asked, answered;
  std::string mode;
  std::map<std::string, Clock::time_point> requested;  // by op code, in a field
  struct Exchange {
    std::string op;
    Clock::duration took{};
  };
  std::optional<Exchange> lastInField;
  m_onLine = [&](const std::string& line) {
    if (!asked && line == "  request  -> LOGIN_AUTH") asked = Clock::now();
    if (asked && !answered && line == "  reply    <- LOGIN_RESULT") answered = Clock::now();
    if (line.rfind("mode: ", 0) == 0) {
      mode = line.substr(6);
      requested.clear();
    }
    const bool inField = mode.size() > 5 && mode.compare(mode.size() - 5, 5, "Field") == 0 && mode != "TutorialField";
    if (!inField) return;
    const std::string request = "  request  -> ", reply = "  reply    <- ";
    if (line.rfind(request, 0) == 0) requested.try_emplace(line.substr(request.size()), Clock::now());
    if (line.rfind(reply, 0) != 0) return;
    if (const auto it = requested.find(line.substr(reply.size())); it != requested.end()) {
      lastInField = Exchange{it->first, Clock::now() - it->second};
      requested.erase(it);
    }
  };
  const auto began = Clock::now();
  const RoadRun run = Play(std::string(ROAD_SCRIPT_DIR) + "/" + c.road + ".touch");
  const double wall = std::chrono::duration<double>(Clock::now() - began).count();
  m_onLine = nullptr;
  m_logRoad.clear();
  m_frameDelay.reset();
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  ASSERT_TRUE(asked && answered) << "the run signs in";
  EXPECT_GE(*answered - *asked, std::chrono::milliseconds(c.heldMs)) << "the server's frames were held";
  ASSERT_TRUE(lastInField) << "the run asks the server something in a field";
  EXPECT_GE(lastInField->took, std::chrono::milliseconds(c.heldMs))
      << lastInField->op << ": the server's frames were held to the road's end";
  RecordProperty("wall_seconds", std::to_string(wall));
}

INSTANTIATE_TEST_SUITE_P(Held, SlowNetworkRoadTest,
                         ::testing::Values(SlowRoad{"field", 250}, SlowRoad{"day", 250}, SlowRoad{"modes", 250},
                                           SlowRoad{"modes", 100}),
                         [](const ::testing::TestParamInfo<SlowRoad>& info) {
                           return std::string(info.param.road) + "At" + std::to_string(info.param.heldMs) + "ms";
                         });

}  // namespace
