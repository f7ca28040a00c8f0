// The windows the day does not reach, run in-process as `bash scripts/run.sh
// --script scripts/road/windows.touch` runs it: the client against the
// stand-ins from a new account, the world checked after the steps of each
// section of the road; and each request kind the road sends refused, then
// left without an answer, each in a world of its own.

#include "RoadFixture.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "net/GPacketWaitUiMgr.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/OperationCode.h"

namespace {

using namespace roadtest;

// The road's account (scripts/road/account.json).
constexpr const char* kLogin = "100000000501";
constexpr uint32_t kMira = 900001;  // the scripted player of the sample social content
constexpr int32_t kFirstAid = 5401, kGauntlet = 14025, kChampionGauntlet = 14027, kFeather = 14103,
                  kFlameStone = 14201, kCopperRing = 14031, kOriharcon = 10005, kParadeSword = 14041;
constexpr int32_t kStored = static_cast<int32_t>(ItemFlags::Store);

// The server's refusal of a request: its return code, no body.
std::vector<testsupport::ServerReply> Refusal(OperationCode op, ErrorCode code) {
  return {{static_cast<int16_t>(op), static_cast<int16_t>(code), ""}};
}

// The steps the fault tables share.
namespace steps {
const std::string launch = "include " + std::string(ROAD_SCRIPT_DIR) + "/launch.touch\nwait seconds 1\n";
const std::string back = "tap _GUIMgr/RootVisible/GUITopBarWindow/ContentRoot/OF_TopBar/BtnBack\n"
                         "wait window GUIOpenFieldWindow 10\n";
// After a refusal: its message (where the client shows one) taken; after a
// lost answer: the wait indicator's time-out; then the top bar's back.
const std::string refused = "wait answers 10\nwait seconds 1\nwhen window GUIMsgBox: tap OnlyOKButton\n"
                            "wait closed GUIMsgBox 10\nwait seconds 1\n" + back;
const std::string lost = "wait closed GPacketWaitWindow 30\nwait seconds 1\n" + back;
// The scout's entry from wherever the avatar stands: its start asked.
const std::string toEntry =
    "walk 12 10 1.5 30\nwait seconds 1\ntap-field 14 12\nwait window GUIEntryCommonWindow 30\nwait seconds 1\n"
    "tap Start\n";
const std::string leaveEntry = "press back\nwait closed GUIEntryCommonWindow 10\nwait window GUIOpenFieldWindow 10\n";
// The scout's stage fought to its win and left.
const std::string winStage = toEntry +
                             "wait mode BattleField 60\nwait seconds 3\nplay-cards until GUIWindowBattleResultMain 60\n"
                             "wait object Btn_Confirm 30\ntap Btn_Confirm\nwait object Btn_Exit 30\ntap Btn_Exit\n"
                             "wait mode OpenField 60\nwait avatar 30\nwait seconds 1\n";
}  // namespace steps

class WindowsRoadTest : public RoadTest {
 protected:
  WindowsRoadTest() { m_logRoad = "windows"; }
  // A check of the world when the run prints the first line that starts with
  // `after` (after an earlier check's line).
  struct StepCheck {
    std::string after;
    std::function<void(const standins::StandInWorld&)> check;
  };

  // Plays `script`; each check runs when its line comes, in order, and a check
  // whose line never came fails.
  RoadRun PlayChecked(const std::string& script, const std::vector<StepCheck>& checks) {
    size_t next = 0;
    m_onLine = [&](const std::string& line) {
      if (next < checks.size() && line.rfind(checks[next].after, 0) == 0) {
        SCOPED_TRACE("after \"" + checks[next].after + "\"");
        checks[next].check(*m_world);
        ++next;
      }
    };
    RoadRun run = Play(script);
    m_onLine = nullptr;
    for (size_t i = next; i < checks.size(); ++i) ADD_FAILURE() << "no line \"" << checks[i].after << "\"";
    return run;
  }

  static standins::WorldCharacter Hero(const standins::StandInWorld& world) {
    const auto heroes = world.Characters(kLogin);
    return heroes.empty() ? standins::WorldCharacter{} : heroes[0];
  }
  static int32_t Held(const standins::StandInWorld& world, int32_t tableId) {
    int32_t n = 0;
    for (const standins::WorldItem& i : Hero(world).items.items) n += i.tableId == tableId ? i.stack : 0;
    return n;
  }
  static standins::SocialCharacter HeroSocial(const standins::StandInWorld& world) {
    const standins::SocialState state = world.Social();
    auto it = state.characters.find(Hero(world).playerId);
    return it == state.characters.end() ? standins::SocialCharacter{} : it->second;
  }
  static bool InParty(const standins::StandInWorld& world, uint32_t playerId) {
    const auto parties = world.Social().parties;
    auto it = parties.find(Hero(world).playerId);
    return it != parties.end() && std::find(it->second.begin(), it->second.end(), playerId) != it->second.end();
  }
  static bool Friends(const standins::StandInWorld& world, uint32_t playerId) {
    const auto friends = HeroSocial(world).friends;
    return std::any_of(friends.begin(), friends.end(),
                       [&](const standins::SocialFriend& f) { return f.playerId == playerId; });
  }
  // The first item of the kind (none: null), in the bag or in storage.
  static std::optional<standins::WorldItem> Item(const standins::StandInWorld& world, int32_t tableId) {
    for (const standins::WorldItem& i : Hero(world).items.items)
      if (i.tableId == tableId) return i;
    return std::nullopt;
  }
  static int32_t Cards(const standins::StandInWorld& world, uint32_t entry) {
    const auto& cards = Hero(world).items.cards;
    return static_cast<int32_t>(std::count_if(cards.begin(), cards.end(),
                                              [&](const standins::WorldCard& c) { return c.entry == entry; }));
  }

  // The checks of each section of the road, in the road's order.
  static std::vector<StepCheck> Levels();
  static std::vector<StepCheck> Forge();
  static std::vector<StepCheck> Storage();
  static std::vector<StepCheck> ArenaBout();
  static std::vector<StepCheck> CardSale();
  static std::vector<StepCheck> MilitaryRank();
  static std::vector<StepCheck> AnotherPlayer();
  static std::vector<StepCheck> StageToTheFall();

  // A row of a fault table: a request kind refused, or its answer never
  // sent, in a world of its own.
  struct FaultRow {
    std::string name;
    OperationCode op;
    std::vector<testsupport::ServerReply> answer;  // empty: no answer ever comes
    std::string steps;                              // after the launch
    std::vector<std::string> shows;  // lines the run prints ("console: ...": a warning of the client)
    std::string never = {};          // a line it must not print
    // What the steps changed before the request (none: the start content is kept).
    std::function<void(const standins::StandInWorld&)> changed = {};
    // What the server made of the steps around the request (none: nothing to check).
    std::function<void(const standins::StandInWorld&)> decided = {};
    bool once = false;       // only the first request of the kind meets the fault; the world answers the next
    bool levelFive = false;  // the account's character at the fifth level (from the stages it won), not a new one
  };
  // Plays each row from the launch; after its steps the run has ended in the
  // field, and the world holds nothing the refused or lost request asked for.
  void PlayFaultRows(const std::vector<FaultRow>& rows);
  // A world file whose account's character won the scout's stage twice (the
  // fifth level), made at the first call; and that character's gold.
  const std::string& LevelFiveWorld();
  std::string m_levelFiveWorld;
  int32_t m_levelFiveGold = 0;
};

const std::string& WindowsRoadTest::LevelFiveWorld() {
  if (!m_levelFiveWorld.empty()) return m_levelFiveWorld;
  standins::WorldSettings settings = m_worldSettings;
  settings.stateFile = m_dir->File("level5-play.json");
  std::filesystem::remove_all(Persistent());
  m_world->StopClock();
  m_world = std::make_unique<standins::StandInWorld>(*m_game, settings);
  const RoadRun run = PlayText(steps::launch + steps::winStage + steps::winStage);
  EXPECT_EQ(run.code, 0) << run.Text();
  m_world->StopClock();
  std::string error;
  EXPECT_TRUE(m_world->Save(&error)) << error;
  EXPECT_EQ(Hero(*m_world).level, 5);
  m_levelFiveGold = Hero(*m_world).gold;
  m_levelFiveWorld = m_dir->File("level5.json");
  std::filesystem::copy_file(settings.stateFile, m_levelFiveWorld, std::filesystem::copy_options::overwrite_existing);
  return m_levelFiveWorld;
}

void WindowsRoadTest::PlayFaultRows(const std::vector<FaultRow>& rows) {
  const float timeOut = GPacketWaitUiMgr::TimeOutSeconds;
  for (const FaultRow& c : rows) {
    SCOPED_TRACE(c.name);
    LogRow logRow(*this, c.name);
    standins::WorldSettings settings = m_worldSettings;
    int32_t gold = 2000;  // a new character's
    if (c.levelFive) {
      settings.stateFile = m_dir->File("world.json");
      std::filesystem::copy_file(LevelFiveWorld(), settings.stateFile,
                                 std::filesystem::copy_options::overwrite_existing);
      gold = m_levelFiveGold;
    }
    std::filesystem::remove_all(Persistent());
    m_world->StopClock();
    m_world = std::make_unique<standins::StandInWorld>(*m_game, settings);
    const auto op = static_cast<int16_t>(c.op);
    if (c.once) {
      auto first = std::make_shared<std::atomic<bool>>(true);
      m_game->Script(op, [first, answer = c.answer, world = m_game->ScriptOf(op)](const testsupport::ServerFrame& f) {
        return first->exchange(false) ? answer : world(f);
      });
    } else {
      m_game->Script(op, c.answer);
    }
    const RoadRun run = PlayText(steps::launch + c.steps, [] { GPacketWaitUiMgr::TimeOutSeconds = 1.0f; });
    GPacketWaitUiMgr::TimeOutSeconds = timeOut;
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
    for (const std::string& line : c.shows)
      EXPECT_TRUE(line.rfind("console: ", 0) == 0 ? run.Text().find(line) != std::string::npos : run.Has(line)) << line;
    if (!c.never.empty()) { EXPECT_FALSE(run.Has(c.never)) << c.never; }
    // Nothing the refused or lost request asked for was done.
    const standins::WorldCharacter hero = Hero(*m_world);
    EXPECT_EQ(hero.gold, gold);
    EXPECT_EQ(Cards(*m_world, kFirstAid), 1);
    EXPECT_FALSE(InParty(*m_world, kMira));
    EXPECT_FALSE(Friends(*m_world, kMira));
    const standins::SocialCharacter me = HeroSocial(*m_world);
    EXPECT_EQ(me.milGrade, 0);
    EXPECT_THAT(me.milAbilities, ::testing::Each(0));
    EXPECT_EQ(Held(*m_world, kGauntlet), 1);
    EXPECT_EQ(Held(*m_world, kCopperRing), 1);
    EXPECT_EQ(Held(*m_world, kOriharcon), 0);
    const auto sword = Item(*m_world, kParadeSword);
    ASSERT_TRUE(sword);
    EXPECT_FALSE(sword->flags & kStored);
    if (c.changed) {
      c.changed(*m_world);
    } else {
      EXPECT_EQ(Held(*m_world, kFlameStone), 2);
      const auto gauntlet = Item(*m_world, kGauntlet);
      ASSERT_TRUE(gauntlet);
      EXPECT_EQ(gauntlet->sockets[0], 0);
    }
    if (c.decided) c.decided(*m_world);
  }
}

// ---- stages and levels ---------------------------------------------------------

// A new character (level 1) wins the goblin cave twice: each win's 40
// experience passes two levels of the sample table, its 120 gold is paid
// before the result shows; the adventure map is open from the fifth level.
std::vector<WindowsRoadTest::StepCheck> WindowsRoadTest::Levels() {
  auto gold = std::make_shared<int32_t>(0);
  return {
      {"mode: OpenField", [gold](const standins::StandInWorld& w) { *gold = Hero(w).gold; }},
      {"  reply    <- SATGE_LOG_UPDATE",
       [gold](const standins::StandInWorld& w) {
         EXPECT_EQ(Hero(w).level, 3);
         EXPECT_EQ(Hero(w).exp, 0);
         EXPECT_EQ(Hero(w).gold, *gold + 120);
       }},
      {"  reply    <- SATGE_LOG_UPDATE",
       [gold](const standins::StandInWorld& w) {
         EXPECT_EQ(Hero(w).level, 5);
         EXPECT_EQ(Hero(w).gold, *gold + 240);
         EXPECT_EQ(Hero(w).stageClears.at(2101), 2);
       }},
      {"window shown: GUIWindowAdventure", [](const standins::StandInWorld&) {}},
      {"window shown: GUIWindowReward", [](const standins::StandInWorld&) {}},  // the star reward list
      {"window shown: GUIWndLocalmap", [](const standins::StandInWorld&) {}},
      {"window shown: GUIWndWorldMap", [](const standins::StandInWorld&) {}},
      {"window shown: GUIWndNPCList", [](const standins::StandInWorld&) {}},
  };
}

// ---- the forge ---------------------------------------------------------------------

// The guard's gauntlet promoted into the champion's for a feather and 300
// gold; a flame stone carved into its open socket, the other raising it to
// the second level for 100 gold; the copper ring broken down for 100 gold
// into an oriharcon and its sure bonus of one more.
std::vector<WindowsRoadTest::StepCheck> WindowsRoadTest::Forge() {
  auto before = std::make_shared<standins::WorldCharacter>();
  auto gold = [before](const standins::StandInWorld& w) { return Hero(w).gold - before->gold; };
  auto held = [before](const standins::StandInWorld& w, int32_t id) {
    int32_t was = 0;
    for (const standins::WorldItem& i : before->items.items) was += i.tableId == id ? i.stack : 0;
    return Held(w, id) - was;
  };
  return {
      {"tap: Btn_Forge",
       [before](const standins::StandInWorld& w) {
         *before = Hero(w);
         EXPECT_EQ(Held(w, kGauntlet), 1);
         EXPECT_EQ(Held(w, kFlameStone), 2);
         EXPECT_EQ(Held(w, kCopperRing), 1);
         EXPECT_GE(Held(w, kFeather), 1);
       }},
      {"  reply    <- ITEM_UPGRADE_LEVEL_2",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(Held(w, kGauntlet), 0);
         EXPECT_EQ(Held(w, kChampionGauntlet), 1);
         EXPECT_EQ(held(w, kFeather), -1);
         EXPECT_EQ(gold(w), -300);
         const auto gauntlet = Item(w, kChampionGauntlet);
         ASSERT_TRUE(gauntlet);
         EXPECT_EQ(gauntlet->level, 30);  // its level and open socket kept
         EXPECT_EQ(gauntlet->sockets[0], 0);
       }},
      {"  reply    <- ITEM_ADD_STONE",
       [=](const standins::StandInWorld& w) {
         const auto gauntlet = Item(w, kChampionGauntlet);
         ASSERT_TRUE(gauntlet);
         EXPECT_EQ(gauntlet->sockets[0], 1);  // the flame stones' group
         EXPECT_EQ(gauntlet->socketLevels[0], 1);
         EXPECT_EQ(Held(w, kFlameStone), 1);
         EXPECT_EQ(gold(w), -300);
       }},
      {"  reply    <- ITEM_UPGRADE_STONE",
       [=](const standins::StandInWorld& w) {
         const auto gauntlet = Item(w, kChampionGauntlet);
         ASSERT_TRUE(gauntlet);
         EXPECT_EQ(gauntlet->sockets[0], 1);
         EXPECT_EQ(gauntlet->socketLevels[0], 2);
         EXPECT_EQ(Held(w, kFlameStone), 0);
         EXPECT_EQ(gold(w), -400);
       }},
      {"  reply    <- ITEM_EXTRACT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(Held(w, kCopperRing), 0);
         EXPECT_EQ(held(w, kOriharcon), 2);
         EXPECT_EQ(gold(w), -500);
       }},
      {"window shown: GUIWindowExtractBonus", [](const standins::StandInWorld&) {}},
  };
}

// ---- the storage -------------------------------------------------------------------

// The parade sword (the bag's one avatar item) sent into storage and taken back.
std::vector<WindowsRoadTest::StepCheck> WindowsRoadTest::Storage() {
  return {
      {"tap: StoreButton",
       [](const standins::StandInWorld& w) {
         const auto sword = Item(w, kParadeSword);
         ASSERT_TRUE(sword);
         EXPECT_FALSE(sword->flags & kStored);
       }},
      {"  reply    <- STORE_ITEM_SWAP_AMOUNT",
       [](const standins::StandInWorld& w) {
         const auto sword = Item(w, kParadeSword);
         ASSERT_TRUE(sword);
         EXPECT_TRUE(sword->flags & kStored);
         EXPECT_EQ(Held(w, kParadeSword), 1);
       }},
      {"  reply    <- STORE_ITEM_SWAP",
       [](const standins::StandInWorld& w) {
         const auto sword = Item(w, kParadeSword);
         ASSERT_TRUE(sword);
         EXPECT_FALSE(sword->flags & kStored);
         EXPECT_EQ(Held(w, kParadeSword), 1);
       }},
  };
}

// ---- the arena ---------------------------------------------------------------------

// The day's first free entry is used when the challenger is found; the bout
// is won (the hand fells the challenger) and the record counts it.
std::vector<WindowsRoadTest::StepCheck> WindowsRoadTest::ArenaBout() {
  return {
      {"window shown: GUIWindowArena", [](const standins::StandInWorld&) {}},
      {"  reply    <- STAGE_MODE_ARENA_PREPARE",
       [](const standins::StandInWorld& w) { EXPECT_EQ(Hero(w).arena.entriesUsed, 1); }},
      {"window shown: GUIWIndowArenaEntrance", [](const standins::StandInWorld&) {}},
      {"  reply    <- STAGE_ARENA_RESULT",
       [](const standins::StandInWorld& w) {
         EXPECT_EQ(Hero(w).arena.wins, 1);
         EXPECT_EQ(Hero(w).arena.score, 1020);
       }},
      {"result: arena bout won, score 1020 (+20), 1 won, 0 lost", [](const standins::StandInWorld&) {}},
  };
}

// ---- the card sale -----------------------------------------------------------------

// First Aid, asked once, sold for its 5 gold.
std::vector<WindowsRoadTest::StepCheck> WindowsRoadTest::CardSale() {
  auto gold = std::make_shared<int32_t>(0);
  return {
      {"tap: Tab6",
       [gold](const standins::StandInWorld& w) {
         EXPECT_EQ(Cards(w, kFirstAid), 1);
         *gold = Hero(w).gold;
       }},
      {"  reply    <- CARD_SELL",
       [gold](const standins::StandInWorld& w) {
         EXPECT_EQ(Cards(w, kFirstAid), 0);
         EXPECT_EQ(Hero(w).gold, *gold + 5);
       }},
      {"window shown: GUIMsgBox [공지 | 카드를 판매하여 5 골드를 받았습니다. | 확인]", [](const standins::StandInWorld&) {}},
  };
}

// ---- the military rank -------------------------------------------------------------

// A new character's 100 points raise the five abilities to the recruit's cap
// of two, 10 points a raise; the tenth raise makes the recruit a private.
std::vector<WindowsRoadTest::StepCheck> WindowsRoadTest::MilitaryRank() {
  return {
      {"tap: RankButton",
       [](const standins::StandInWorld& w) {
         const standins::SocialCharacter me = HeroSocial(w);
         EXPECT_EQ(me.milGrade, 0);
         EXPECT_EQ(me.milPoint, 100);
       }},
      {"window shown: GUIWindowMilitaryRank_Explain", [](const standins::StandInWorld&) {}},
      {"  reply    <- MILITARY_GROW",
       [](const standins::StandInWorld& w) {
         const standins::SocialCharacter me = HeroSocial(w);
         EXPECT_EQ(me.milPoint, 90);
         EXPECT_EQ(me.milAbilities[0], 1);  // strength
         EXPECT_EQ(me.milGrade, 0);
       }},
      {"window shown: GUIWindowMilitaryRank_GrowRank",
       [](const standins::StandInWorld& w) {
         const standins::SocialCharacter me = HeroSocial(w);
         EXPECT_EQ(me.milGrade, 1);
         EXPECT_EQ(me.milPoint, 0);
         EXPECT_THAT(me.milAbilities, ::testing::Each(2));
       }},
  };
}

// ---- another player ----------------------------------------------------------------

// Mira joins the party at once and, asked, becomes a friend; her refusal of
// the duel leaves the party and the friendship as they were.
std::vector<WindowsRoadTest::StepCheck> WindowsRoadTest::AnotherPlayer() {
  return {
      {"window shown: GUIWndOtherUserInfo",
       [](const standins::StandInWorld& w) {
         EXPECT_FALSE(InParty(w, kMira));
         EXPECT_FALSE(Friends(w, kMira));
       }},
      {"  reply    <- GROUP_UPDATE", [](const standins::StandInWorld& w) { EXPECT_TRUE(InParty(w, kMira)); }},
      {"  reply    <- MSN_REQUEST", [](const standins::StandInWorld& w) { EXPECT_TRUE(Friends(w, kMira)); }},
      {"  reply    <- PVP_REQUEST_DECLINE",
       [](const standins::StandInWorld& w) {
         EXPECT_TRUE(InParty(w, kMira));
         EXPECT_TRUE(Friends(w, kMira));
       }},
      {"window closed: GUIWindowPvpMode", [](const standins::StandInWorld&) {}},
      {"window closed: GUIWndOtherUserInfo", [](const standins::StandInWorld&) {}},
  };
}

// ---- a stage to the fall -----------------------------------------------------------

// Entered with Mira, the party's member; the cave's warning, War Cry's aura on the target's bar, the options, the
// fall and the give-up: a lost stage pays nothing and records no clear.
std::vector<WindowsRoadTest::StepCheck> WindowsRoadTest::StageToTheFall() {
  auto before = std::make_shared<standins::WorldCharacter>();
  return {
      {"  request  -> STAGE_ENTRY_READY",
       [before](const standins::StandInWorld& w) {
         *before = Hero(w);
         EXPECT_TRUE(InParty(w, kMira));  // she is called with the entry, and answers ready
       }},
      {"window shown: GUIEntryCommonPopUpWindow", [](const standins::StandInWorld&) {}},
      {"window shown: GUIHUD_BattleDialogWindow [", [](const standins::StandInWorld&) {}},
      {"aura bar: Frame_Target shows Aura_Shaken", [](const standins::StandInWorld&) {}},
      {"window shown: GUIWindowBFOption", [](const standins::StandInWorld&) {}},
      {"window shown: GUIWindowDeath", [](const standins::StandInWorld&) {}},
      {"  reply    <- GAME_RESULT",
       [before](const standins::StandInWorld& w) {
         EXPECT_EQ(Hero(w).gold, before->gold);
         EXPECT_EQ(Hero(w).level, before->level);
         EXPECT_EQ(Hero(w).exp, before->exp);
         EXPECT_EQ(Hero(w).stageClears.at(2101), before->stageClears.at(2101));
       }},
      {"result: lost", [](const standins::StandInWorld&) {}},
  };
}

// ---------------------------------------------------------------------------------------

// From a new account: every section's windows by touch, the world after
// their steps, and the road's end in the open field.
TEST_F(WindowsRoadTest, TheRoadReachesEachWindowByTouchAndTheWorldKeepsWhatItsStepsChanged) {
  std::vector<StepCheck> checks;
  for (auto* section : {&WindowsRoadTest::Levels, &WindowsRoadTest::Forge, &WindowsRoadTest::Storage,
                        &WindowsRoadTest::ArenaBout, &WindowsRoadTest::CardSale, &WindowsRoadTest::MilitaryRank,
                        &WindowsRoadTest::AnotherPlayer,
                        &WindowsRoadTest::StageToTheFall})
    for (StepCheck& c : section()) checks.push_back(std::move(c));
  const RoadRun run = PlayChecked(std::string(ROAD_SCRIPT_DIR) + "/windows.touch", checks);
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  EXPECT_TRUE(run.Has(MiraInformationShown())) << "Mira's information with what she wears";
}


// The windows' requests refused, then left without an answer, each in a new
// world from a new account: the window shows its message (where the client
// shows one) or the wait indicator's time-out frees it, what the request would
// have changed stays as it was, and the run goes on to its end.
TEST_F(WindowsRoadTest, EachRefusedOrLostAnswerLeavesTheWindowUsableAndTheWorldUnchanged) {
  using namespace steps;
  // First Aid, the card menu's sale list's seventh card, chosen and its sale asked.
  const std::string toSell =
      "tap Btn_CardInfo\nwait window GUICardDeck_EditWindow 10\nwait seconds 1\ntap Tab6\n"
      "wait window GUICardDeck_SellWindow 10\nwait seconds 1\ndrag 752 200 0 192 10\nwait seconds 1\n"
      "tap-at 592 200\ntap Confirm/Accept\nwait window GUIMsgBox 10\ntap OKButton\n";
  // The forge from the field; each of its pages with the item its request is for.
  const std::string toForge = "tap Btn_Forge\nwait window GUIWindowReinforce 10\nwait seconds 1\n";
  const std::string toPromote =
      toForge +
      "tap Tab_PromotionButton\nwait window GUIWindowPromotion 10\nwait seconds 1\ntap Forge_Promotion/Button_Armor\n"
      "wait seconds 1\ntap Forge_Promotion/ItemList/Forge_ContentSlot\nwait window GUIWndItemRightPopup 5\n"
      "tap GUIWndItemRightPopup/ButtonCenter\nwait closed GUIWndItemRightPopup 5\nwait seconds 1\ntap Tree1\n"
      "wait seconds 1\ntap Forge_Promotion/Button_Confirm\n";
  const std::string toCarve =
      toForge +
      "tap Tab_CarvingButton\nwait window GUIWindowCarving 10\nwait seconds 1\ntap Forge_Carving/Button_Armor\n"
      "wait seconds 1\ntap-at 66 285\nwait window GUIWndItemRightPopup 5\ntap GUIWndItemRightPopup/ButtonCenter\n"
      "wait closed GUIWndItemRightPopup 5\nwait seconds 1\ntap Socket1/Button_Change\nwait seconds 1\n"
      "tap StoneList/Forge_ContentSlot\nwait seconds 1\ntap Button_Add\n";
  // The stone carved (answered), then its level-up asked.
  const std::string toRaiseStone =
      toCarve +
      "wait answers 10\nwait window GUIWindowForgeResultManager 10\nwait seconds 5\ntap CarvingResult/ConfirmButton\n"
      "wait closed GUIWindowForgeResultManager 10\nwait seconds 1\ntap Socket1/Button_LevelUp\nwait seconds 1\n"
      "tap StoneList/Forge_ContentSlot\nwait seconds 1\ntap Button_LevelUpConfirm\n"
      "wait window GUIWindowCarvingUpgradePopup 5\nwait seconds 1\ntap Forge_CarvingUpgradePopup/Button_Confirm\n";
  const std::string toExtract =
      toForge +
      "tap Tab_ExtractButton\nwait window GUIWindowExtract 10\nwait seconds 1\ntap Forge_Extract/Button_Accessory\n"
      "wait seconds 1\ntap Forge_Extract/ItemList/Forge_ContentSlot\nwait seconds 1\ntap Button_Extract\n"
      "wait window GUIMsgBox 10\ntap OKButton\n";
  // The storage with the bag's avatar tab: the parade sword sent from its
  // popup, or chosen in the selection mode and sent by the send button.
  const std::string toStorage =
      "tap Btn_CharacterInfo\nwait window GUIWndCharacterFlag 10\nwait seconds 1\ntap StoreButton\n"
      "wait window GUIWndStore 10\nwait seconds 2\nwait closed GUITutorialGuideWindow 20\nwait seconds 1\n"
      "tap Tab_Avatar\nwait seconds 1\n";
  const std::string toStore = toStorage +
                              "tap BagList/Char_ItemMediumSlot\nwait window GUIWndItemRightPopup 5\n"
                              "tap GUIWndItemRightPopup/ButtonCenter\n";
  const std::string toSwap =
      toStorage + "tap Button_SelectMode\nwait seconds 1\ntap BagList/Char_ItemMediumSlot\nwait seconds 1\ntap Button_Send\n";
  // Mira touched near the gate: her information is asked for.
  const std::string toMira = "walk 5 9.5 1 30\nwait seconds 1\ntap-field 7 9\n";
  // Her information shown, and after a button's message the window still takes its close.
  const std::string atMira = toMira + "wait window GUIWndOtherUserInfo 30\nwait seconds 1\nwait answers 10\n";
  const std::string closeMira = "tap Btn_Close\nwait closed GUIWndOtherUserInfo 10\n";
  // Her duel window: its request asked.
  const std::string toDuel = atMira + "tap Btn_Duel\nwait window GUIWindowPvpMode 10\nwait seconds 1\ntap Btn_Request\n";
  // The rank page's strength raised, asked once.
  const std::string toGrow =
      "tap Btn_CharacterInfo\nwait window GUIWndEquipment 10\nwait seconds 1\ntap RankButton\n"
      "wait window GUIWindowMilitaryRank 10\nwait seconds 1\ntap Grow_Str\nwait window GUIMsgBox 5\ntap OKButton\n";
  const std::string explain = "tap Btn_Explain\nwait window GUIWindowMilitaryRank_Explain 10\n";
  const auto stoneCarved = [](const standins::StandInWorld& w) {
    const auto gauntlet = Item(w, kGauntlet);
    ASSERT_TRUE(gauntlet);
    EXPECT_EQ(gauntlet->sockets[0], 1);
    EXPECT_EQ(gauntlet->socketLevels[0], 1);
    EXPECT_EQ(Held(w, kFlameStone), 1);
  };
  PlayFaultRows({
      // The forge's promotion, carving, stone level-up and break-down, and
      // the storage's two ways to move an item: the forge or the character
      // menu closes by the top bar's back.
      {"ITEM_UPGRADE_LEVEL_2 refused", OperationCode::ITEM_UPGRADE_LEVEL_2,
       Refusal(OperationCode::ITEM_UPGRADE_LEVEL_2, ErrorCode::NotEnoughMaterial), toPromote + refused,
       {"  reply    <- ITEM_UPGRADE_LEVEL_2", "window closed: GUIWindowForge"}, "window shown: GUIWindowForgeResultManager"},
      {"ITEM_UPGRADE_LEVEL_2 lost", OperationCode::ITEM_UPGRADE_LEVEL_2, {}, toPromote + lost,
       {"console: WaitProtocol time-out: no answer to ITEM_UPGRADE_LEVEL_2", "window closed: GUIWindowForge"},
       "window shown: GUIWindowForgeResultManager"},
      {"ITEM_ADD_STONE refused", OperationCode::ITEM_ADD_STONE,
       Refusal(OperationCode::ITEM_ADD_STONE, ErrorCode::ItemAddStoneError), toCarve + refused,
       {"  reply    <- ITEM_ADD_STONE", "window closed: GUIWindowForge"}, "window shown: GUIWindowForgeResultManager"},
      {"ITEM_ADD_STONE lost", OperationCode::ITEM_ADD_STONE, {}, toCarve + lost,
       {"console: WaitProtocol time-out: no answer to ITEM_ADD_STONE", "window closed: GUIWindowForge"},
       "window shown: GUIWindowForgeResultManager"},
      {"ITEM_UPGRADE_STONE refused", OperationCode::ITEM_UPGRADE_STONE,
       Refusal(OperationCode::ITEM_UPGRADE_STONE, ErrorCode::ItemUpgradeStoneError), toRaiseStone + refused,
       {"  reply    <- ITEM_UPGRADE_STONE", "window closed: GUIWindowForge"}, "", stoneCarved},
      {"ITEM_UPGRADE_STONE lost", OperationCode::ITEM_UPGRADE_STONE, {}, toRaiseStone + lost,
       {"console: WaitProtocol time-out: no answer to ITEM_UPGRADE_STONE", "window closed: GUIWindowForge"}, "",
       stoneCarved},
      {"ITEM_EXTRACT refused", OperationCode::ITEM_EXTRACT, Refusal(OperationCode::ITEM_EXTRACT, ErrorCode::NotEnoughGold),
       toExtract + refused, {"  reply    <- ITEM_EXTRACT", "window closed: GUIWindowForge"},
       "window shown: GUIWindowExtractBonus"},
      {"ITEM_EXTRACT lost", OperationCode::ITEM_EXTRACT, {}, toExtract + lost,
       {"console: WaitProtocol time-out: no answer to ITEM_EXTRACT", "window closed: GUIWindowForge"},
       "window shown: GUIWindowExtractBonus"},
      {"STORE_ITEM_SWAP_AMOUNT refused", OperationCode::STORE_ITEM_SWAP_AMOUNT,
       Refusal(OperationCode::STORE_ITEM_SWAP_AMOUNT, ErrorCode::StoreSlotFull), toStore + refused,
       {"  reply    <- STORE_ITEM_SWAP_AMOUNT", "window closed: GUIWndStore"}},
      {"STORE_ITEM_SWAP_AMOUNT lost", OperationCode::STORE_ITEM_SWAP_AMOUNT, {}, toStore + lost,
       {"console: WaitProtocol time-out: no answer to STORE_ITEM_SWAP_AMOUNT", "window closed: GUIWndStore"}},
      {"STORE_ITEM_SWAP refused", OperationCode::STORE_ITEM_SWAP,
       Refusal(OperationCode::STORE_ITEM_SWAP, ErrorCode::StoreSlotFull), toSwap + refused,
       {"  reply    <- STORE_ITEM_SWAP", "window closed: GUIWndStore"}},
      {"STORE_ITEM_SWAP lost", OperationCode::STORE_ITEM_SWAP, {}, toSwap + lost,
       {"console: WaitProtocol time-out: no answer to STORE_ITEM_SWAP", "window closed: GUIWndStore"}},
      // A refused sale: the server error's message; the card stays, and the
      // top bar's back closes the card menu.
      {"CARD_SELL refused", OperationCode::CARD_SELL, Refusal(OperationCode::CARD_SELL, ErrorCode::WrongRequest),
       toSell + "wait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\nwait seconds 1\n" + back,
       {"  reply    <- CARD_SELL", "window closed: GUICardDeck_MainWindow"}},
      {"CARD_SELL lost", OperationCode::CARD_SELL, {},
       toSell + "wait closed GPacketWaitWindow 30\nwait seconds 1\n" + back,
       {"console: WaitProtocol time-out: no answer to CARD_SELL", "window closed: GUICardDeck_MainWindow"}},
      // Her information refused (the server error's message) or lost: her
      // window does not open, the field takes touches again (the chat opens).
      {"PLAYER_DETAIL refused", OperationCode::PLAYER_DETAIL,
       Refusal(OperationCode::PLAYER_DETAIL, ErrorCode::NotExistPlayer),
       toMira + "wait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\nwait seconds 1\n"
                "tap Btn_Chat\nwait window GUIWindowChatWindow 10\n",
       {"  reply    <- PLAYER_DETAIL", "window shown: GUIWindowChatWindow"},
       "window shown: GUIWndOtherUserInfo"},
      {"PLAYER_DETAIL lost", OperationCode::PLAYER_DETAIL, {},
       toMira + "wait seconds 3\ntap Btn_Chat\nwait window GUIWindowChatWindow 10\n",
       {"  request  -> PLAYER_DETAIL", "window shown: GUIWindowChatWindow"},
       "window shown: GUIWndOtherUserInfo"},
      // A party invitation refused: its message; no party, her window closes.
      {"GROUP_INVITE refused", OperationCode::GROUP_INVITE,
       Refusal(OperationCode::GROUP_INVITE, ErrorCode::GroupTargetInRemote),
       atMira + "tap Btn_Party\nwait window GUISocialPartyPopUp 10\nwait seconds 1\ntap Btn_InviteOk\n"
                "wait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\nwait closed GUISocialPartyPopUp 10\n" +
           closeMira,
       {"  reply    <- GROUP_INVITE", "window closed: GUIWndOtherUserInfo"}},
      {"GROUP_INVITE lost", OperationCode::GROUP_INVITE, {},
       atMira + "tap Btn_Party\nwait window GUISocialPartyPopUp 10\nwait seconds 1\ntap Btn_InviteOk\n"
                "wait closed GUISocialPartyPopUp 30\nwait seconds 1\n" + closeMira,
       {"  request  -> GROUP_INVITE", "window closed: GUIWndOtherUserInfo"}},
      // Her friendship asked and the answer lost (a refusal is the day's): the
      // wait ends, no friend is made, her window closes.
      {"MSN_REQUEST lost", OperationCode::MSN_REQUEST, {},
       atMira + "tap Btn_Friend\nwait closed GPacketWaitWindow 30\nwait seconds 1\n" + closeMira,
       {"console: WaitProtocol time-out: no answer to MSN_REQUEST", "window closed: GUIWndOtherUserInfo"}},
      // A duel request refused or lost: the duel window's back leads to her window.
      {"PVP_REQUEST refused", OperationCode::PVP_REQUEST, Refusal(OperationCode::PVP_REQUEST, ErrorCode::NotExistPlayer),
       toDuel + "wait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\ntap Btn_Back\n"
                "wait closed GUIWindowPvpMode 10\nwait window GUIWndOtherUserInfo 10\nwait seconds 1\n" + closeMira,
       {"  reply    <- PVP_REQUEST", "window closed: GUIWndOtherUserInfo"}},
      {"PVP_REQUEST lost", OperationCode::PVP_REQUEST, {},
       toDuel + "wait closed GPacketWaitWindow 30\nwait seconds 1\ntap Btn_Back\nwait closed GUIWindowPvpMode 10\n"
                "wait window GUIWndOtherUserInfo 10\nwait seconds 1\n" + closeMira,
       {"console: WaitProtocol time-out: no answer to PVP_REQUEST", "window closed: GUIWndOtherUserInfo"}},
      // A raise refused (the answer's handler shows nothing for it) or lost:
      // the page still opens its explanation.
      {"MILITARY_GROW refused", OperationCode::MILITARY_GROW,
       Refusal(OperationCode::MILITARY_GROW, ErrorCode::Military_NotEnoughPoint),
       toGrow + "wait answers 10\nwait seconds 1\n" + explain,
       {"  reply    <- MILITARY_GROW", "window shown: GUIWindowMilitaryRank_Explain"}},
      {"MILITARY_GROW lost", OperationCode::MILITARY_GROW, {},
       toGrow + "wait closed GPacketWaitWindow 30\nwait seconds 1\n" + explain,
       {"console: WaitProtocol time-out: no answer to MILITARY_GROW", "window shown: GUIWindowMilitaryRank_Explain"}},
      // The stage's entry refused (the server error's message) or lost: no
      // count-down, no stage; the entry's back leads to the field.
      {"STAGE_ENTRY_READY refused", OperationCode::STAGE_ENTRY_READY,
       Refusal(OperationCode::STAGE_ENTRY_READY, ErrorCode::WrongRequest),
       toEntry + "wait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\nwait seconds 1\n" + leaveEntry,
       {"  reply    <- STAGE_ENTRY_READY", "window closed: GUIEntryCommonWindow"}, "  request  -> STAGE_ENTRY_START"},
      {"STAGE_ENTRY_READY lost", OperationCode::STAGE_ENTRY_READY, {},
       toEntry + "wait closed GPacketWaitWindow 30\nwait seconds 1\n" + leaveEntry,
       {"console: WaitProtocol time-out: no answer to STAGE_ENTRY_READY", "window closed: GUIEntryCommonWindow"},
       "  request  -> STAGE_ENTRY_START"},
  });
}

// The arena's requests, the stage entry's start and the give-up refused, then
// left without an answer. The arena's are asked by a character of the fifth
// level: its information's refusal leaves the entry button without effect;
// the challenger's (the server's message) or its start's leave the arena
// window as it was, the record without a bout; the stage's start refused or
// lost enters no stage; a give-up that ends nothing leaves the battle's
// options, whose give-up ends the stage as lost.
TEST_F(WindowsRoadTest, TheArenaTheStageStartAndTheGiveUpRefusedOrLostLeaveTheWayOn) {
  using namespace steps;
  // The ranking's arena page; the arena from it; its free entry asked, after
  // a new season's notice; the entrance's count-down to the bout's start.
  const std::string toRanking =
      "tap Btn_Ranking\nwait window GUIRankingWindow 10\nwait seconds 1\nwait answers 10\ntap Tab_Arena\n";
  const std::string toArena =
      toRanking +
      "wait answers 10\nwait seconds 1\ntap Button_GoArena\nwait window GUIWindowArena 10\nwait seconds 1\n";
  const std::string toEntrance = toArena +
                                 "wait answers 10\nwhen window GUIWindowArenaSeasonStart: wait seconds 1\n"
                                 "when window GUIWindowArenaSeasonStart: tap SeasonExit\n"
                                 "wait closed GUIWindowArenaSeasonStart 10\ntap Mode_Arena/Entrance\n";
  const std::string toBout =
      toEntrance + "wait window GUIWIndowArenaEntrance 10\nwait closed GUIWIndowArenaEntrance 30\n";
  // The arena's back leads to the ranking, whose back leads to the field.
  const std::string leaveArena = "tap _GUIMgr/RootVisible/GUITopBarWindow/ContentRoot/OF_TopBar/BtnBack\n"
                                 "wait closed GUIWindowArena 10\nwait window GUIRankingWindow 10\nwait seconds 1\n" +
                                 back;
  // The entry button, and time enough for an entrance's count-down to its start.
  const std::string entryThenLeave = "tap Mode_Arena/Entrance\nwait seconds 12\n" + leaveArena;
  const std::string arenaLost = "wait closed GPacketWaitWindow 30\nwait seconds 1\n";
  // The scout's stage, no card played until the goblins fell the avatar (on the
  // server's clock), and its give-up.
  const std::string toGiveUp = toEntry + "wait mode BattleField 60\nwait window GUIWindowDeath 600\nwait seconds 1\n"
                                         "tap Btn_GiveUp\n";
  // The battle options' give-up, confirmed: the lost stage's result leads back to the field.
  const std::string giveUpAgain =
      "wait seconds 2\ntap Btn_Option\nwait window GUIWindowBFOption 10\ntap GUIWindowBFOption/Btn_GiveUp\n"
      "wait window GUIWindowGiveUp 10\ntap GUIWindowGiveUp/Btn_Yes\nwait window GUIWindowBattleResultMain 30\n"
      "wait object Btn_Exit 30\ntap Btn_Exit\nwait mode OpenField 60\nwait avatar 30\n";
  const auto noRecord = [](const standins::StandInWorld& w) { EXPECT_FALSE(Hero(w).arena.started); };
  const auto noEntry = [](const standins::StandInWorld& w) {
    EXPECT_TRUE(Hero(w).arena.started);
    EXPECT_EQ(Hero(w).arena.entriesUsed, 0);
  };
  const auto noBout = [](const standins::StandInWorld& w) {
    EXPECT_EQ(Hero(w).arena.entriesUsed, 1);  // the challenger was found: the day's free entry is used
    EXPECT_EQ(Hero(w).arena.wins + Hero(w).arena.losses, 0);
  };
  const auto noStage = [](const standins::StandInWorld& w) {
    EXPECT_EQ(Hero(w).level, 1);
    EXPECT_FALSE(Hero(w).stageClears.count(2101));
  };
  PlayFaultRows({
      // The ranking's arena page refused (nothing to show) or lost: its back leads to the field.
      {"RANK_ARENA refused", OperationCode::RANK_ARENA, Refusal(OperationCode::RANK_ARENA, ErrorCode::WrongRequest),
       toRanking + "wait answers 10\nwait seconds 1\n" + back,
       {"  reply    <- RANK_ARENA", "window closed: GUIRankingWindow"}},
      {"RANK_ARENA lost", OperationCode::RANK_ARENA, {}, toRanking + arenaLost + back,
       {"console: WaitProtocol time-out: no answer to RANK_ARENA", "window closed: GUIRankingWindow"}},
      // The arena's information refused or lost: the entry button asks for no challenger.
      {"STAGE_MODE_ARENA refused", OperationCode::STAGE_MODE_ARENA,
       Refusal(OperationCode::STAGE_MODE_ARENA, ErrorCode::Arena_Error),
       toArena + "wait answers 10\nwait seconds 1\n" + entryThenLeave,
       {"  reply    <- STAGE_MODE_ARENA", "window closed: GUIWindowArena"}, "  request  -> STAGE_MODE_ARENA_PREPARE",
       {}, noRecord, false, true},
      {"STAGE_MODE_ARENA lost", OperationCode::STAGE_MODE_ARENA, {}, toArena + arenaLost + entryThenLeave,
       {"console: WaitProtocol time-out: no answer to STAGE_MODE_ARENA", "window closed: GUIWindowArena"},
       "  request  -> STAGE_MODE_ARENA_PREPARE", {}, noRecord, false, true},
      // No challenger (the server's message, then the client's own): no
      // entrance counts down to a start, no entry is used.
      {"STAGE_MODE_ARENA_PREPARE refused", OperationCode::STAGE_MODE_ARENA_PREPARE,
       Refusal(OperationCode::STAGE_MODE_ARENA_PREPARE, ErrorCode::Arena_Error),
       toEntrance + "wait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\nwait seconds 12\n" +
           leaveArena,
       {"  reply    <- STAGE_MODE_ARENA_PREPARE", "window shown: GUIWindowSystemMessageBox [[T]아레나 에러.",
        "window closed: GUIWindowArena"},
       "  request  -> STAGE_MODE_ARENA_START", {}, noEntry, false, true},
      {"STAGE_MODE_ARENA_PREPARE lost", OperationCode::STAGE_MODE_ARENA_PREPARE, {},
       toEntrance + arenaLost + "wait seconds 12\n" + leaveArena,
       {"console: WaitProtocol time-out: no answer to STAGE_MODE_ARENA_PREPARE", "window closed: GUIWindowArena"},
       "  request  -> STAGE_MODE_ARENA_START", {}, noEntry, false, true},
      // The bout's start refused or lost: no arena field; the arena window,
      // the count-down's close left it, takes its back.
      {"STAGE_MODE_ARENA_START refused", OperationCode::STAGE_MODE_ARENA_START,
       Refusal(OperationCode::STAGE_MODE_ARENA_START, ErrorCode::Arena_Error), toBout + "wait seconds 2\n" + leaveArena,
       {"  reply    <- STAGE_MODE_ARENA_START", "window closed: GUIWindowArena"}, "mode: ArenaField", {}, noBout,
       false, true},
      {"STAGE_MODE_ARENA_START lost", OperationCode::STAGE_MODE_ARENA_START, {},
       toBout + "wait seconds 2\n" + leaveArena,
       {"  request  -> STAGE_MODE_ARENA_START", "window closed: GUIWindowArena"}, "mode: ArenaField", {}, noBout,
       false, true},
      // The stage's start refused (the server's message closes the count-down)
      // or lost (the count-down's back cancels the entry): no stage.
      {"STAGE_ENTRY_START refused", OperationCode::STAGE_ENTRY_START,
       Refusal(OperationCode::STAGE_ENTRY_START, ErrorCode::WrongRequest),
       toEntry + "wait window GUIMsgBox 30\ntap OnlyOKButton\nwait closed GUIMsgBox 10\nwait seconds 1\n" + leaveEntry,
       {"  reply    <- STAGE_ENTRY_START", "window closed: GUIEntryCommonPopUpWindow",
        "window closed: GUIEntryCommonWindow"},
       "mode: BattleField", {}, noStage},
      {"STAGE_ENTRY_START lost", OperationCode::STAGE_ENTRY_START, {},
       // The popup first (the entry's ready answered), then the start's wait.
       toEntry + "wait window GUIEntryCommonPopUpWindow 30\nwait window GPacketWaitWindow 30\n"
                 "wait closed GPacketWaitWindow 30\nwait seconds 1\npress back\n"
                 "wait closed GUIEntryCommonPopUpWindow 10\nwait seconds 1\n" + leaveEntry,
       {"console: WaitProtocol time-out: no answer to STAGE_ENTRY_START", "  reply    <- STAGE_ENTRY_CANCEL",
        "window closed: GUIEntryCommonWindow"},
       "mode: BattleField", {}, noStage},
      // The fallen avatar's give-up refused or lost: the battle goes on, the
      // options' give-up ends it as lost, which pays nothing.
      {"GAME_GIVEUP refused", OperationCode::GAME_GIVEUP, Refusal(OperationCode::GAME_GIVEUP, ErrorCode::WrongRequest),
       toGiveUp + giveUpAgain, {"  reply    <- GAME_GIVEUP", "window shown: GUIWindowGiveUp", "result: lost"}, "", {},
       noStage, true},
      {"GAME_GIVEUP lost", OperationCode::GAME_GIVEUP, {}, toGiveUp + giveUpAgain,
       {"window shown: GUIWindowGiveUp", "result: lost"}, "", {}, noStage, true},
  });
}

}  // namespace
