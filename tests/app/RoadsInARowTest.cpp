// The roads one after the other in one world, as a newcomer plays them after
// reading the README: every road of scripts/road/ in the order the README
// names them (the field road, the day, the windows the day does not reach,
// the keepers and the cards, ...; a road it does not name after those, by
// name), then the field road again. Each starts from wherever the last one
// left the character and walks by touches on the ground to the places its
// next touches need. Between them the roads show every window class the
// client registers but those listed below with the reason no road shows them
// (and the loading pages picked by chance), and meet every blank box that
// RoadBlankAllowList.h allows without naming a test of its own.

#include "RoadFixture.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string_view>
#include <utility>

namespace {

using namespace roadtest;

// The roads of scripts/road/ (the scripts no other script includes), in the
// order of the README's first mention of each, then those it does not name.
std::vector<std::string> Roads() {
  const fs::path folder = ROAD_SCRIPT_DIR;
  std::set<std::string> scripts, included;
  const std::regex include(R"(^\s*include\s+(\S+))");
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".touch") continue;
    scripts.insert(e.path().filename().string());
    std::istringstream lines(engine::File::ReadAllBytes(e.path().string()).value_or(""));
    std::smatch m;
    for (std::string line; std::getline(lines, line);)
      if (std::regex_search(line, m, include)) included.insert(fs::path(m[1].str()).filename().string());
  }
  std::vector<std::string> roads;
  const std::string readme = engine::File::ReadAllBytes(std::string(CLIENT_SOURCE_DIR) + "/README.md").value_or("");
  const std::regex named(R"(scripts/road/([A-Za-z0-9_-]+\.touch))");
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), named); it != std::sregex_iterator(); ++it) {
    const std::string road = (*it)[1].str();
    if (scripts.count(road) && !included.count(road) && std::find(roads.begin(), roads.end(), road) == roads.end())
      roads.push_back(road);
  }
  for (const std::string& road : scripts)
    if (!included.count(road) && std::find(roads.begin(), roads.end(), road) == roads.end()) roads.push_back(road);
  return roads;
}

// The window classes no road shows, each with its reason.
const std::map<std::string, std::string>& NotShown() {
  static const std::map<std::string, std::string> kNotShown = {
      // Developer tools.
      {"GUIConsoleWindow", "the developer console"},
      {"GUIFPS", "the developer frame-rate counter"},
#ifdef CLIENT_DEVELOPER_TOOLS
      {"GUIFieldTesterWindow", "the developer field tester, which the tools' own tests open"},
#endif
      // Base classes: their subclasses are the windows shown.
      {"GUIDialogBaseWindow", "the base of the dialogue windows"},
      {"GUIScreenEffectWindow", "the base of the screen-effect windows"},
      {"GUILoadingWindow", "the base of the loading pages"},
      // Effect layers of other windows.
      {"GUIQuesChapterFxWindow", "the chapter title's burn, a layer the chapter window's layout does not use"},
      {"GUIPostEffectSubWindow", "the post effect's layer, which no layout binds"},
      // The guild is closed in this client: its button and the guild channel say so.
      {"GUIWindowGGuild", "the guild is closed to the player in this client"},
      {"GUIWindowGuildManagement", "the guild is closed to the player in this client"},
      // Windows nothing lets a player open.
      {"GUICardDeck_CardZoomWindow", "the plain card zoom: no window opens it"},
      {"GUICardDeck_CardsListPageWindow", "the paged card list: no window opens it"},
      {"GUIMission_EventWindow", "the mission menu's event button swaps to no window"},
      {"GUIMemberShipPopupWindow", "the membership grade-up popup: nothing opens it"},
      {"GUIMemberShipWindow", "the membership window opens only from the grade-up popup"},
      {"GUILeaveMemberWindow", "the options hide the account withdrawal's button in every case"},
      {"GUIWndMinimap", "no operation opens the minimap's own window (the field's corner map is the HUD's)"},
      {"GUIAVIPlayerWindow", "no operation plays a movie"},
      {"GUIWindowTutorialTemp", "no operation shows it"},
      {"GUIWndRandomBoxLeft", "the left-hand box popup: every box popup opens on the right"},
      // Windows the sample content gives no way to yet.
      {"GUIAttendance_SpecialWindow", "no event attendance runs in the sample world"},
      {"GUICutsceneFrameWindow", "no sample quest plays a cinema scene"},
      {"GUISocialPartyBattlePopUp", "the sample world's second player never leads a party into a stage"},
      {"GUIToolTipWindow", "no window template of the sample content carries a tooltip text"},
  };
  return kNotShown;
}

// The loading pages chosen by chance: a road may show them or not.
const std::set<std::string> kByChance = {"GUIWndCardLoading", "GUIWndCardLoadingEx", "GUIWndCardLoadingAwaken"};

// Each road twice in a row, as a player plays a road again the same day.
std::vector<std::string> Twice(const std::vector<std::string>& roads) {
  std::vector<std::string> out;
  for (const std::string& road : roads) out.insert(out.end(), {road, road});
  return out;
}

class RoadsInARowTest : public RoadTest {
 protected:
  // Plays the roads one after another in the test's world: each ends done
  // with a clean log (and no blank box outside the list, as every play
  // checks), and walks from wherever the road before left the character;
  // `check` looks further at each run. The window classes the plays showed.
  std::set<std::string> PlayInARow(const std::vector<std::string>& roads,
                                   const std::function<void(const std::string&, const RoadRun&)>& check = {}) {
    std::set<std::string> shown;
    for (size_t i = 0; i < roads.size(); ++i) {
      const std::string& road = roads[i];
      SCOPED_TRACE("play " + std::to_string(i + 1) + " of " + std::to_string(roads.size()) + ": " + road);
      m_logRoad = road.substr(0, road.rfind('.'));  // its own allowed lines (RoadLogAllowList.h)
      const RoadRun run = Play(std::string(ROAD_SCRIPT_DIR) + "/" + road);
      m_logRoad.clear();
      SCOPED_TRACE(run.Text());
      EXPECT_EQ(run.code, 0);
      if (run.lines.empty()) {
        ADD_FAILURE() << "the run printed nothing";
        continue;
      }
      EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
      // A road that walks walks by touches on the ground to the places of
      // its touches, after another road that left the character elsewhere
      // (the same road again starts where it ended).
      const std::string script = engine::File::ReadAllBytes(std::string(ROAD_SCRIPT_DIR) + "/" + road).value_or("");
      if (m_walkChecked && i > 0 && roads[i - 1] != road && script.find("\nwalk ") != std::string::npos) {
        EXPECT_TRUE(run.Has("walk: the field at (")) << "walked from where the last road left the character";
      }
      const std::set<std::string> classes = run.WindowsShown();
      EXPECT_FALSE(classes.empty()) << "the run names the window classes it showed";
      shown.insert(classes.begin(), classes.end());
      if (check) check(road, run);
    }
    return shown;
  }
  // Whether a road after another is checked to walk: in the README's order
  // each road leaves the character where the next does not begin.
  bool m_walkChecked = true;
};

TEST_F(RoadsInARowTest, EveryRoadTwiceInARowPlaysFromWhereTheLastLeftTheCharacterAndTogetherTheyShowEveryWindow) {
  const std::vector<std::string> roads = Roads();
  ASSERT_GE(roads.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(roads.begin(), roads.begin() + 3),
            (std::vector<std::string>{"field.touch", "day.touch", "windows.touch"}));
  std::vector<std::string> plays = Twice(roads);
  plays.push_back("field.touch");
  const std::set<std::string> shown = PlayInARow(plays, [](const std::string& road, const RoadRun& run) {
    // After the day Mira is a friend already: the windows' request of her
    // friendship is refused, and its message says why.
    if (road == "windows.touch") { EXPECT_TRUE(run.Has("window shown: GUIWindowSystemMessageBox [이미 친구입니다.]")); }
  });
  // One character all along, which won the scout's stage on each field
  // road and each auto play of the modes' road in the field.
  const auto characters = m_world->Characters("100000000501");
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_GE(characters[0].stageClears.at(2101), 5);

  // Every window class the client registers is shown by a road, or listed
  // with the reason none does; and the list names no class a road shows or
  // the client does not register.
  const std::set<std::string> registered = RegisteredWindowClasses();
  std::string missing, listedButShown, listedUnknown;
  for (const std::string& c : registered)
    if (!shown.count(c) && !NotShown().count(c) && !kByChance.count(c)) missing += " " + c;
  for (const auto& [c, why] : NotShown()) {
    if (shown.count(c)) listedButShown += " " + c;
    if (!registered.count(c)) listedUnknown += " " + c;
  }
  for (const std::string& c : kByChance)
    if (!registered.count(c)) listedUnknown += " " + c;
  EXPECT_EQ(missing, "") << "window classes no road shows";
  EXPECT_EQ(listedButShown, "") << "listed as not shown, but a road shows them";
  EXPECT_EQ(listedUnknown, "") << "listed, but the client registers no such window class";
  // Together the roads meet every blank box the list allows (but those a
  // test of their own meets).
  ExpectEveryListedBlankBoxMet(nullptr);
}

// The same in an order drawn from a seed, printed so that a stop can be
// played again: the field road first, the other roads each twice in a row in
// the drawn order, the field road last. A run plays the order of a fixed
// seed, the same every time (one a run once met a stop in: the town's road
// after the day's, twice over); ROAD_SHUFFLE_SEED=N plays that of N, and
// ROAD_SHUFFLE_SEED=random one drawn anew.
constexpr uint32_t kShuffleSeed = 1923209097;

// The seed ROAD_SHUFFLE_SEED names: a whole number that fits 32 bits, or
// "random"; anything else none (a typo must not play some other order).
std::optional<uint32_t> ShuffleSeed(std::string_view given) {
  if (given == "random") return std::random_device{}();
  uint32_t seed = 0;
  const auto [end, error] = std::from_chars(given.data(), given.data() + given.size(), seed);
  if (error != std::errc() || end != given.data() + given.size() || given.empty()) return std::nullopt;
  return seed;
}

TEST(RoadShuffleSeedTest, IsAWholeNumberOrRandomAndNothingElse) {
  const std::vector<std::pair<std::string_view, std::optional<uint32_t>>> cases = {
      {"0", 0u}, {"114", 114u}, {"4294967295", 4294967295u}, {"4294967296", std::nullopt}, {"Random", std::nullopt},
      {"12x", std::nullopt}, {" 12", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt}};
  for (const auto& [given, seed] : cases) EXPECT_EQ(ShuffleSeed(given), seed) << "\"" << given << "\"";
  EXPECT_TRUE(ShuffleSeed("random").has_value());
}

TEST_F(RoadsInARowTest, EveryRoadTwiceInARowInAShuffledOrderEndsDone) {
  std::vector<std::string> others;
  for (const std::string& road : Roads())
    if (road != "field.touch") others.push_back(road);
  uint32_t seed = kShuffleSeed;
  if (const char* given = std::getenv("ROAD_SHUFFLE_SEED"); given && *given) {
    const std::optional<uint32_t> named = ShuffleSeed(given);
    ASSERT_TRUE(named) << "ROAD_SHUFFLE_SEED=" << given << ": write a whole number (0 to 4294967295) or random";
    seed = *named;
  }
  std::mt19937 draw(seed);
  // Fisher-Yates from the generator's own bits: the same order for the same
  // seed with every standard library.
  for (size_t i = others.size(); i > 1; --i) std::swap(others[i - 1], others[draw() % i]);
  std::vector<std::string> plays = {"field.touch"};
  for (const std::string& road : Twice(others)) plays.push_back(road);
  plays.push_back("field.touch");
  std::string order;
  for (const std::string& road : plays) order += " " + road;
  std::printf("roads in a shuffled order (ROAD_SHUFFLE_SEED=%u):%s\n", seed, order.c_str());
  std::fflush(stdout);
  SCOPED_TRACE("ROAD_SHUFFLE_SEED=" + std::to_string(seed) + ":" + order);
  m_walkChecked = false;  // a road may end where the one drawn next begins
  PlayInARow(plays);
  EXPECT_EQ(m_world->Characters("100000000501").size(), 1u);
}

}  // namespace
