// The game modes by touch, run in-process as `bash scripts/run.sh --script
// scripts/road/modes.touch` runs it: the client against the stand-ins from a
// new account, the world checked after the steps of each section of the road;
// and each request kind the road sends that no earlier road's table covers
// refused, then left without an answer, each in a world of its own.

#include "RoadFixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include <boost/json.hpp>

#include "net/GPacketWaitUiMgr.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/OperationCode.h"

namespace {

using namespace roadtest;

// The road's account (scripts/road/account.json).
constexpr const char* kLogin = "100000000501";
constexpr int32_t kTrain1 = 4001, kTrain2 = 4002, kTrain3 = 4003;
constexpr int32_t kCave = 2101, kGateDefence = 9101, kGolemsHollow = 3301;
constexpr int32_t kPotion = 14004, kEnchantStone = 14101, kSpiritDust = 14102, kFeather = 14103;
constexpr uint32_t kMira = 900001;  // the world's second player (data/Social/social.json)

// The server's refusal of a request: its return code, no body.
std::vector<testsupport::ServerReply> Refusal(OperationCode op, ErrorCode code) {
  return {{static_cast<int16_t>(op), static_cast<int16_t>(code), ""}};
}

// The same with the record the client reads before the code.
std::vector<testsupport::ServerReply> Refusal(OperationCode op, ErrorCode code, const std::string& body) {
  return {{static_cast<int16_t>(op), static_cast<int16_t>(code), body}};
}

// The steps the fault tables share.
namespace steps {
const std::string launch = "include " + std::string(ROAD_SCRIPT_DIR) + "/launch.touch\nwait seconds 1\n";
const std::string back = "tap _GUIMgr/RootVisible/GUITopBarWindow/ContentRoot/OF_TopBar/BtnBack\n";
// The ranking's training page, and the training window from it.
const std::string toTrainPage =
    "tap Btn_Ranking\nwait window GUIRankingWindow 10\nwait seconds 1\nwait answers 10\ntap Tab_Train\n";
const std::string toTraining = toTrainPage + "wait answers 10\nwait seconds 1\ntap Button_GoTrain\n"
                                             "wait window GUIWindowTrainMode 10\nwait seconds 1\n";
// The current floor's start, through the entry's count-down.
const std::string startFloor = "tap StartButton\nwait window GUIEntryWaitWindow 10\nwait closed GUIEntryWaitWindow 30\n";
// The current floor fought and won, its result closed, the training window again.
const std::string winFloor = startFloor +
                             "wait mode TrainField 60\nwait seconds 3\nplay-cards until GUIWindowBattleResultMain 60\n"
                             "wait object Btn_Confirm 30\ntap Btn_Confirm\nwait object Btn_Exit 60\ntap Btn_Exit\n"
                             "wait mode OpenField 60\nwait avatar 30\nwait window GUIWindowTrainMode 30\n"
                             "wait seconds 2\n";
// The challenge screen from the field's HUD.
const std::string toChallenge = "tap Btn_Challange\nwait window GUIChallengeWindow 10\nwait seconds 1\n";
// The weekday dungeon's window, and back from it to the field.
const std::string toWeekday = toChallenge + "tap Icon9\nwait window GUIWindowDailyDungeon 10\nwait seconds 1\n";
const std::string fromWeekday = back + "wait closed GUIWindowDailyDungeon 10\nwait seconds 1\n"
                                       "when window GUIChallengeWindow: press back\nwait window GUIOpenFieldWindow 10\n";
// The raid menu, and its ranking page.
const std::string toRaidMenu = toChallenge + "tap Icon2\nwait window GUIRaidMenuWindow 10\nwait seconds 1\n";
const std::string toRaidRanking =
    toRaidMenu + "wait answers 10\ntap ShowRank\nwait window GUIRankingWindow 10\nwait seconds 1\nwait answers 10\n";
// Mira asked into the party from her information.
const std::string miraInParty =
    "walk 5 9.5 1 30\nwait seconds 1\ntap-field 7 9\nwait window GUIWndOtherUserInfo 30\nwait seconds 1\n"
    "wait answers 10\ntap Btn_Party\nwait window GUISocialPartyPopUp 10\nwait seconds 1\ntap Btn_InviteOk\n"
    "wait answers 10\nwait text 님이 파티에 참여했습니다. in 10\ntap OnlyOKButton\nwait closed GUIMsgBox 10\n"
    "tap Btn_Close\nwait closed GUIWndOtherUserInfo 10\nwait seconds 1\n";
// The raid won with the hand from its menu, back in the field with the menu closed.
const std::string winRaid = toRaidMenu +
                            "wait answers 10\ntap EntryButton\nwait window GUIRaidEntryWindow 10\nwait seconds 1\n"
                            "tap Start\nwait mode RaidField 60\nwait window GUIHUD_BattleRaidWindow 60\n"
                            "wait seconds 3\nplay-cards until GUIWindowBattleResultMain 120\n"
                            "wait object Btn_Confirm 30\ntap Btn_Confirm\nwait object Btn_Exit 60\ntap Btn_Exit\n"
                            "wait mode OpenField 60\nwait avatar 30\nwait window GUIRaidMenuWindow 30\n"
                            "wait seconds 1\nwait answers 10\n" + back + "wait window GUIOpenFieldWindow 10\n"
                            "wait seconds 1\n";
// The chat open, and the whisper that brings Mira's challenge to a duel.
const std::string toChat = "tap Btn_Chat\nwait window GUIWindowChatWindow 10\nwait seconds 1\nwait answers 10\n";
const std::string challenged = toChat + "tap Btn_Whisper\ntype Input Mira/한 판 붙어 볼래?\n"
                                        "wait window GUIWindowPvpModePopup 10\nwait seconds 1\n";
// The connection dropped by the chat's drop command, and the yes to reconnect.
const std::string reconnect = toChat + "tap Btn_Local\ntype Input /disconnect\n"
                                       "wait text 접속이 종료 되었습니다. in 60\ntap OKButton\n"
                                       "wait window GAutoBattleJoinWindow 10\n";
}  // namespace steps

standins::WorldCharacter ModesRoadTestHero(const standins::StandInWorld& world) {
  const auto heroes = world.Characters(kLogin);
  return heroes.empty() ? standins::WorldCharacter{} : heroes[0];
}

// The character's strength by the world's rule, as the windows show it.
standins::CombatStrength Strength(const standins::StandInWorld& world) {
  static const standins::ItemRules rules = standins::SampleWorldSettings().items;
  return standins::StrengthOf(ModesRoadTestHero(world), rules);
}

class ModesRoadTest : public RoadTest {
 protected:
  ModesRoadTest() { m_logRoad = "modes"; }
  // A check of the world when the run prints the first line that starts with
  // `after` (after an earlier check's line).
  struct StepCheck {
    std::string after;
    std::function<void(const standins::StandInWorld&)> check;
    // A check of the line itself as well (what a window shows).
    std::function<void(const standins::StandInWorld&, const std::string&)> checkLine = {};
  };

  // Plays `script`; each check runs when its line comes, in order, and a check
  // whose line never came fails.
  RoadRun PlayChecked(const std::string& script, const std::vector<StepCheck>& checks) {
    size_t next = 0;
    m_onLine = [&](const std::string& line) {
      if (next < checks.size() && line.rfind(checks[next].after, 0) == 0) {
        SCOPED_TRACE("after \"" + checks[next].after + "\"");
        if (checks[next].check) checks[next].check(*m_world);
        if (checks[next].checkLine) checks[next].checkLine(*m_world, line);
        ++next;
      }
    };
    RoadRun run = Play(script);
    m_onLine = nullptr;
    for (size_t i = next; i < checks.size(); ++i) ADD_FAILURE() << "no line \"" << checks[i].after << "\"";
    return run;
  }

  static standins::WorldCharacter Hero(const standins::StandInWorld& world) { return ModesRoadTestHero(world); }
  static int32_t Held(const standins::StandInWorld& world, int32_t tableId) {
    int32_t n = 0;
    for (const standins::WorldItem& i : Hero(world).items.items) n += i.tableId == tableId ? i.stack : 0;
    return n;
  }
  static int32_t Clears(const standins::StandInWorld& world, int32_t field) {
    const auto clears = Hero(world).stageClears;
    auto it = clears.find(field);
    return it == clears.end() ? 0 : it->second;
  }
  // The mails of the ranking rewards the character holds: (item, count).
  static std::vector<std::pair<int32_t, int32_t>> RankingMails(const standins::StandInWorld& world) {
    std::vector<std::pair<int32_t, int32_t>> out;
    const standins::SocialState state = world.Social();
    auto it = state.characters.find(Hero(world).playerId);
    if (it == state.characters.end()) return out;
    for (const standins::SocialMail& m : it->second.mails)
      if (m.mailType == 13) out.emplace_back(m.itemId, m.itemCount);
    return out;
  }

  static bool InParty(const standins::StandInWorld& world, uint32_t playerId) {
    const auto parties = world.Social().parties;
    auto it = parties.find(Hero(world).playerId);
    return it != parties.end() && std::find(it->second.begin(), it->second.end(), playerId) != it->second.end();
  }
  // The logins the game server has seen.
  int Logins() const {
    int n = 0;
    m_game->WaitUntil(
        [&n](const std::vector<testsupport::ServerFrame>& frames) {
          n = static_cast<int>(std::count_if(frames.begin(), frames.end(), [](const testsupport::ServerFrame& f) {
            return f.opCode == static_cast<int16_t>(OperationCode::LOGIN_AUTH);
          }));
          return true;
        },
        std::chrono::milliseconds(0));
    return n;
  }

  // The checks of each section of the road, in the road's order.
  static std::vector<StepCheck> Training();
  static std::vector<StepCheck> Weekday();
  static std::vector<StepCheck> Duel();
  static std::vector<StepCheck> Arena();
  static std::vector<StepCheck> FieldAutoPlay();
  static std::vector<StepCheck> Raid();
  std::vector<StepCheck> Reconnection();

  // A row of a fault table: a request kind refused, or its answer never
  // sent, in a world of its own.
  struct FaultRow {
    std::string name;
    OperationCode op;
    std::vector<testsupport::ServerReply> answer;  // empty: no answer ever comes
    std::string steps;                              // after the launch
    std::vector<std::string> shows;  // lines the run prints ("console: ...": a warning of the client)
    std::string never = {};          // a line it must not print
    // What the server made of the steps around the request (none: nothing to check).
    std::function<void(const standins::StandInWorld&)> decided = {};
    const std::string* world = nullptr;  // a prepared world file to start from (none: a new account)
  };
  // Plays each row from the launch; after its steps the run has ended in the
  // field.
  void PlayFaultRows(const std::vector<FaultRow>& rows);
  // A world file whose account's character played `steps` after the launch,
  // made once into `file`.
  const std::string& Prepared(std::string& file, const std::string& name, const std::string& steps);
  // The character at the seventh level (the training's first floor won);
  // the same character with Mira in its party and the raid won.
  const std::string& LevelSeven() { return Prepared(m_levelSeven, "level7", steps::toTraining + steps::winFloor + steps::back); }
  const std::string& RaidWon() {
    return Prepared(m_raidWon, "raid", steps::toTraining + steps::winFloor + steps::back + steps::miraInParty + steps::winRaid);
  }
  std::string m_levelSeven, m_raidWon;
};

const std::string& ModesRoadTest::Prepared(std::string& file, const std::string& name, const std::string& steps) {
  if (!file.empty()) return file;
  standins::WorldSettings settings = m_worldSettings;
  settings.stateFile = m_dir->File(name + "-play.json");
  std::filesystem::remove_all(Persistent());
  m_world->StopClock();
  m_world = std::make_unique<standins::StandInWorld>(*m_game, settings);
  const RoadRun run = PlayText(steps::launch + steps);
  EXPECT_EQ(run.code, 0) << run.Text();
  m_world->StopClock();
  std::string error;
  EXPECT_TRUE(m_world->Save(&error)) << error;
  file = m_dir->File(name + ".json");
  std::filesystem::copy_file(settings.stateFile, file, std::filesystem::copy_options::overwrite_existing);
  return file;
}

void ModesRoadTest::PlayFaultRows(const std::vector<FaultRow>& rows) {
  const float timeOut = GPacketWaitUiMgr::TimeOutSeconds;
  for (const FaultRow& c : rows) {
    SCOPED_TRACE(c.name);
    LogRow logRow(*this, c.name);
    standins::WorldSettings settings = m_worldSettings;
    if (c.world) {
      settings.stateFile = m_dir->File("world.json");
      std::filesystem::copy_file(*c.world, settings.stateFile, std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove_all(Persistent());
    m_world->StopClock();
    m_world = std::make_unique<standins::StandInWorld>(*m_game, settings);
    m_game->Script(static_cast<int16_t>(c.op), c.answer);
    const RoadRun run = PlayText(steps::launch + c.steps, [] { GPacketWaitUiMgr::TimeOutSeconds = 1.0f; });
    GPacketWaitUiMgr::TimeOutSeconds = timeOut;
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
    for (const std::string& line : c.shows)
      EXPECT_TRUE(line.rfind("console: ", 0) == 0 ? run.Text().find(line) != std::string::npos : run.Has(line)) << line;
    if (!c.never.empty()) { EXPECT_FALSE(run.Has(c.never)) << c.never; }
    if (c.decided) c.decided(*m_world);
  }
}

// ---- the training -----------------------------------------------------------------

// A new character (level 1) clears the first two floors with the hand: the
// first clear's 400 experience take it to the seventh level, the second's 300
// to the eighth; each floor pays its gold and its first clear's item. The six
// stars take the star ladder's first step (five potions). The auto play
// repeats the second floor once (its gold, no first-clear item), the ranking's
// two rewards come by mail, and the third floor, given up, pays nothing.
std::vector<ModesRoadTest::StepCheck> ModesRoadTest::Training() {
  auto before = std::make_shared<standins::WorldCharacter>();
  auto held = [before](const standins::StandInWorld& w, int32_t id) {
    int32_t was = 0;
    for (const standins::WorldItem& i : before->items.items) was += i.tableId == id ? i.stack : 0;
    return Held(w, id) - was;
  };
  auto gold = [before](const standins::StandInWorld& w) { return Hero(w).gold - before->gold; };
  return {
      {"tap: Btn_Ranking",
       [before](const standins::StandInWorld& w) {
         *before = Hero(w);
         EXPECT_EQ(Hero(w).level, 1);
         EXPECT_EQ(Clears(w, kTrain1), 0);
         EXPECT_EQ(Hero(w).vp, 80);  // a new character's vitality: the top bar's maximum
       }},
      {"  reply    <- STAGE_TRAIN_RESULT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(Clears(w, kTrain1), 1);
         // The first floor's 40, taken at its start (a point back every five seconds since).
         EXPECT_GE(Hero(w).vp, 40);
         EXPECT_LE(Hero(w).vp, 44);
         EXPECT_EQ(Hero(w).level, 7);
         EXPECT_EQ(Hero(w).exp, 0);
         EXPECT_EQ(gold(w), 100);
         EXPECT_EQ(held(w, kEnchantStone), 2);  // the first floor's first clear
       }},
      {"result: training won, 100 gold, 400 exp, 3 stars", [](const standins::StandInWorld&) {}},
      {"  reply    <- STAGE_TRAIN_RESULT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(Clears(w, kTrain2), 1);
         EXPECT_EQ(Hero(w).level, 8);
         EXPECT_EQ(gold(w), 250);
         EXPECT_EQ(held(w, kSpiritDust), 2);
       }},
      {"  reply    <- REWARD_UPDATE",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(Hero(w).modes.trainRewardStep, 1);
         EXPECT_EQ(held(w, kPotion), 5);
       }},
      {"window shown: GUIWindowAutoPlay", [](const standins::StandInWorld&) {}},
      {"  reply    <- STAGE_TRAIN_RESULT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(Clears(w, kTrain2), 2);  // the repeat of the second floor
         EXPECT_EQ(gold(w), 400);
         EXPECT_EQ(held(w, kSpiritDust), 2);  // its first clear's item once
       }},
      {"window closed: GUIWindowAutoPlay", [](const standins::StandInWorld&) {}},
      {"  reply    <- REWARD_TRAIN",
       [](const standins::StandInWorld& w) {
         EXPECT_EQ(RankingMails(w), (std::vector<std::pair<int32_t, int32_t>>{{kFeather, 1}}));
       }},
      {"  reply    <- REWARD_TRAIN_RISE",
       [](const standins::StandInWorld& w) {
         EXPECT_EQ(RankingMails(w), (std::vector<std::pair<int32_t, int32_t>>{{kFeather, 1}, {kSpiritDust, 2}}));
       }},
      {"window shown: GUIWindowGiveUp", [](const standins::StandInWorld&) {}},
      {"  reply    <- STAGE_TRAIN_RESULT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(Clears(w, kTrain3), 0);
         EXPECT_EQ(gold(w), 400);
         EXPECT_EQ(Hero(w).level, 8);
       }},
      {"result: training lost", [](const standins::StandInWorld&) {}},
  };
}

// What a section changed: the character as it was at the section's first
// check, and the differences from it.
struct Since {
  std::shared_ptr<standins::WorldCharacter> before = std::make_shared<standins::WorldCharacter>();
  void Take(const standins::StandInWorld& w) const { *before = ModesRoadTestHero(w); }
  int32_t Gold(const standins::StandInWorld& w) const { return ModesRoadTestHero(w).gold - before->gold; }
  int32_t Held(const standins::StandInWorld& w, int32_t id) const {
    int32_t now = 0, was = 0;
    for (const standins::WorldItem& i : ModesRoadTestHero(w).items.items) now += i.tableId == id ? i.stack : 0;
    for (const standins::WorldItem& i : before->items.items) was += i.tableId == id ? i.stack : 0;
    return now - was;
  }
  int32_t Clears(const standins::StandInWorld& w, int32_t field) const {
    auto was = before->stageClears.find(field);
    const auto clears = ModesRoadTestHero(w).stageClears;
    auto now = clears.find(field);
    return (now == clears.end() ? 0 : now->second) - (was == before->stageClears.end() ? 0 : was->second);
  }
};

// ---- the weekday dungeon ------------------------------------------------------------

// At the seventh level the challenge screen's weekday dungeon is open: its
// Normal dungeon, a defence, won pays its 300 gold and its enchant stone, and
// takes today's one entry.
std::vector<ModesRoadTest::StepCheck> ModesRoadTest::Weekday() {
  const Since since;
  return {
      {"tap: Btn_Challange",
       [=](const standins::StandInWorld& w) {
         since.Take(w);
         EXPECT_GE(Hero(w).level, 7);
         EXPECT_EQ(Hero(w).modes.weekdayEntries, 0);
       }},
      {"  reply    <- STAGE_MODE_WEEKDAY_RESULT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(since.Clears(w, kGateDefence), 1);
         EXPECT_EQ(since.Gold(w), 300);
         EXPECT_EQ(since.Held(w, kEnchantStone), 1);
         EXPECT_EQ(Hero(w).modes.weekdayEntries, 1);
       }},
      {"result: weekday dungeon won, 300 gold, 3 stars", [](const standins::StandInWorld&) {}},
      {"window shown: GUIWindowBattleResultReward", [](const standins::StandInWorld&) {}},
      {"window shown: GUIWindowDailyDungeon", [](const standins::StandInWorld&) {}},  // again, after the dungeon
  };
}

// ---- the duel ----------------------------------------------------------------------

// Mira's challenge, accepted, fought and won: the duels' record and score,
// and nothing paid.
std::vector<ModesRoadTest::StepCheck> ModesRoadTest::Duel() {
  const Since since;
  return {
      {"tap: Btn_Whisper", [=](const standins::StandInWorld& w) { since.Take(w); }},
      {"window shown: GUIWindowPvpModePopup [Mira", [](const standins::StandInWorld&) {}},
      // Both players ready with their combat power: the character's by the
      // world's rule, Mira's as her challenge gave it.
      {"window shown: GUIWindowPvpEntrance [Hero", {},
       [](const standins::StandInWorld& w, const std::string& line) {
         EXPECT_NE(line.find("[Hero | 전투력 " + std::to_string(Strength(w).combatPoint) + " | 준비 완료 |"),
                   std::string::npos)
             << line;
         EXPECT_NE(line.find("| Mira | 전투력 1520 | 준비 완료 |"), std::string::npos) << line;
       }},
      {"window shown: GUIWndPvPModeLoading", [](const standins::StandInWorld&) {}},
      {"window shown: GUIHUD_BattlePvPWindow", [](const standins::StandInWorld&) {}},
      {"  reply    <- STAGE_PVP_RESULT",
       [=](const standins::StandInWorld& w) {
         const standins::WorldModes m = Hero(w).modes;
         EXPECT_EQ(m.duelWins - since.before->modes.duelWins, 1);
         EXPECT_EQ(m.duelScore - since.before->modes.duelScore, 10);
         EXPECT_GE(m.duelKeepWin, 1);
         EXPECT_EQ(since.Gold(w), 0);
       }},
      {"result: duel won (+10)", [](const standins::StandInWorld&) {}},
  };
}

// ---- the arena ----------------------------------------------------------------------

// The leagues' list, then two bouts won: twenty points each, and from 1040 the
// second league, which the second bout's result shows.
std::vector<ModesRoadTest::StepCheck> ModesRoadTest::Arena() {
  return {
      // The arena window's attack and defence of the character, by the world's rule.
      {"window shown: GUIWindowArena [", {},
       [](const standins::StandInWorld& w, const std::string& line) {
         const standins::CombatStrength s = Strength(w);
         EXPECT_NE(line.find("| 공격력 " + std::to_string(s.physicAp + s.magicAp) + " | 방어력 " +
                             std::to_string(s.physicDp + s.magicDp) + " |"),
                   std::string::npos)
             << line;
       }},
      {"window shown: GUIWindowArenaRankNotice", [](const standins::StandInWorld&) {}},
      // The entrance: the character ready with its combat power by the rule,
      // the challenger searched for; once found, the challenger is ready as
      // well (its pooled name, the generated challenger's power and score).
      {"window shown: GUIWIndowArenaEntrance [Hero", {},
       [](const standins::StandInWorld& w, const std::string& line) {
         EXPECT_NE(line.find("[Hero | 전투력 " + std::to_string(Strength(w).combatPoint) + " | 1000점 | 준비 완료 |"),
                   std::string::npos)
             << line;
         EXPECT_NE(line.find("| ??? | 찾는 중 |"), std::string::npos) << line;
       }},
      {"window GUIWIndowArenaEntrance now [Hero", {},
       [](const standins::StandInWorld&, const std::string& line) {
         EXPECT_NE(line.find("| 전투력 480 | 1000점 | 준비 완료 |"), std::string::npos) << line;
         EXPECT_EQ(line.find("찾는 중"), std::string::npos) << line;
       }},
      {"  reply    <- STAGE_ARENA_RESULT",
       [](const standins::StandInWorld& w) {
         const standins::WorldArena a = Hero(w).arena;
         EXPECT_EQ(a.wins, 1);
         EXPECT_EQ(a.score, 1020);
         EXPECT_EQ(a.league, 1);
         EXPECT_EQ(a.entriesUsed, 1);
       }},
      {"  reply    <- STAGE_ARENA_RESULT",
       [](const standins::StandInWorld& w) {
         const standins::WorldArena a = Hero(w).arena;
         EXPECT_EQ(a.wins, 2);
         EXPECT_EQ(a.score, 1040);
         EXPECT_EQ(a.league, 2);
         EXPECT_EQ(a.maxLeague, 2);
         EXPECT_EQ(a.entriesUsed, 2);
       }},
      {"result: arena bout won, score 1040 (+20), 2 won, 0 lost, league 1 to 2", [](const standins::StandInWorld&) {}},
      {"window shown: GUIWindowBattleResultPve_LeagueChange", [](const standins::StandInWorld&) {}},
  };
}

// ---- the auto play in the field ---------------------------------------------------------

// The auto play started in the field fights the goblin cave once by itself:
// its clear and its 120 gold.
std::vector<ModesRoadTest::StepCheck> ModesRoadTest::FieldAutoPlay() {
  const Since since;
  return {
      {"tap: Btn_AutoBattle", [=](const standins::StandInWorld& w) { since.Take(w); }},
      {"  reply    <- GAME_RESULT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(since.Clears(w, kCave), 1);
         EXPECT_EQ(since.Gold(w), 120);
       }},
      {"window closed: GUIWindowAutoPlay", [](const standins::StandInWorld&) {}},
  };
}

// ---- the raid -----------------------------------------------------------------------

// Mira in the party, the raid's three phases won: its 500 gold, its fortune
// feather, its 100 points and the day's entry; then the raid ranking's two
// rewards by mail.
std::vector<ModesRoadTest::StepCheck> ModesRoadTest::Raid() {
  const Since since;
  return {
      {"  reply    <- GROUP_UPDATE",
       [=](const standins::StandInWorld& w) {
         since.Take(w);
         EXPECT_TRUE(InParty(w, kMira));
       }},
      {"window shown: GUIRaidMenuWindow", [](const standins::StandInWorld&) {}},
      // Each phase's title in its window and in the raid HUD.
      {"window GUIHUD_BattleRaidWindow now [9 | Hero | 00: 00 | 1 페이즈: 동굴 입구", [](const standins::StandInWorld&) {}},
      {"window shown: GUIRaidPhaseWindow [1 페이즈: 동굴 입구", [](const standins::StandInWorld&) {}},
      {"window shown: GUIRaidPhaseWindow [2 페이즈: 바위 골렘", [](const standins::StandInWorld&) {}},
      {"window shown: GUIRaidPhaseWindow [3 페이즈: 고블린 족장", [](const standins::StandInWorld&) {}},
      {"  reply    <- STAGE_RAID_RESULT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(since.Clears(w, kGolemsHollow), 1);
         EXPECT_EQ(since.Gold(w), 500);
         EXPECT_EQ(since.Held(w, kFeather), 1);
         EXPECT_EQ(Hero(w).modes.raidClears, 1);
         EXPECT_EQ(Hero(w).modes.raidPoint, 100);
         EXPECT_EQ(Hero(w).modes.raidEntries.at(kGolemsHollow), 1);
       }},
      {"result: raid won, score 100, 1 raids won", [](const standins::StandInWorld&) {}},
      {"window shown: GUIRaidMenuWindow [", [](const standins::StandInWorld&) {}},  // again, with the record
      {"  reply    <- REWARD_RAID",
       [](const standins::StandInWorld& w) {
         const auto mails = RankingMails(w);
         ASSERT_FALSE(mails.empty());
         EXPECT_EQ(mails.back(), std::make_pair(kFeather, 2));
       }},
      {"  reply    <- REWARD_RAID_RISE",
       [](const standins::StandInWorld& w) {
         const auto mails = RankingMails(w);
         ASSERT_GE(mails.size(), 2u);
         EXPECT_EQ(mails[mails.size() - 2], std::make_pair(kFeather, 2));
         EXPECT_EQ(mails.back(), std::make_pair(kEnchantStone, 3));
       }},
  };
}

// ---- the lost connection -------------------------------------------------------------

// The dropped connection's question, its yes, and the second login: the
// character is selected again and stands in its field.
std::vector<ModesRoadTest::StepCheck> ModesRoadTest::Reconnection() {
  auto gold = std::make_shared<int32_t>(0);
  return {
      {"tap: Btn_Local", [this](const standins::StandInWorld&) { EXPECT_EQ(Logins(), 1); }},
      {"window shown: GUIMsgBox [경고 | 접속이 종료 되었습니다.", [gold](const standins::StandInWorld& w) {
         *gold = Hero(w).gold;
       }},
      {"window shown: GAutoBattleJoinWindow", [](const standins::StandInWorld&) {}},
      {"  reply    <- LOAD_FIELD",
       [this, gold](const standins::StandInWorld& w) {
         EXPECT_EQ(Logins(), 2);
         EXPECT_EQ(Hero(w).gold, *gold);  // nothing lost with the connection
       }},
  };
}

// ---------------------------------------------------------------------------------------

// From a new account: every section's mode by touch, the world after its
// steps, and the road's end in the open field; its frames of uneven length,
// as a phone's clock gives them.
TEST_F(ModesRoadTest, TheRoadPlaysEachModeByTouchAndTheWorldKeepsWhatItsStepsChanged) {
  std::vector<StepCheck> checks;
  for (auto* section : {&ModesRoadTest::Training, &ModesRoadTest::Weekday, &ModesRoadTest::Duel, &ModesRoadTest::Arena,
                        &ModesRoadTest::FieldAutoPlay, &ModesRoadTest::Raid})
    for (StepCheck& c : section()) checks.push_back(std::move(c));
  for (StepCheck& c : Reconnection()) checks.push_back(std::move(c));
  m_unevenFrames = 3;
  const RoadRun run = PlayChecked(std::string(ROAD_SCRIPT_DIR) + "/modes.touch", checks);
  m_unevenFrames.reset();
  SCOPED_TRACE(run.Text());
  EXPECT_TRUE(run.Has("client: playing " + std::string(ROAD_SCRIPT_DIR) +
                      "/modes.touch with frames of uneven length (seed 3)"));
  EXPECT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  // The modes' windows show what their boxes are for: the training's repeat
  // button its name and its popup its title, the weekday dungeon's day
  // buttons the days, the raid entry's guide the stage's concept and guide.
  const auto shows = [&](const std::string& window, const std::string& text) {
    return std::any_of(run.lines.begin(), run.lines.end(), [&](const std::string& l) {
      return (l.rfind("window shown: " + window + " [", 0) == 0 || l.rfind("window " + window + " now [", 0) == 0) &&
             l.find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(shows("GUIWindowTrainMode", "반복 전투"));
  EXPECT_TRUE(shows("GUIWindowAutoPlay", "[반복 전투 | "));
  EXPECT_TRUE(shows("GUIWindowDailyDungeon", "[월요일 | 화요일 | 수요일 | 목요일 | 금요일 | 토요일 | 일요일 | "));
  EXPECT_TRUE(shows("GUIRaidEntryWindow", "골렘의 동굴 토벌"));
  EXPECT_TRUE(shows("GUIRaidEntryWindow", "세 무리가 차례로 길을 막습니다. \n골렘은 단단하니"));
}

// ---- the vitality's road ------------------------------------------------------------

// From a new account, in a world whose characters get no point back during
// the road: the first floor's first clear by hand (40 of the 80), then its
// repeat until the vitality runs out (one run of 40); the run's end warns,
// its OK opens the shop on its expendables, and the world holds what the runs
// left.
TEST_F(ModesRoadTest, TheVitalityRoadRepeatsAFloorUntilTheVitalityRunsOutAndItsWarningLeadsToTheShop) {
  m_logRoad = "vitality";
  standins::WorldSettings settings = m_worldSettings;
  settings.vitality.regainSeconds = 3600;
  m_world->StopClock();
  m_world = std::make_unique<standins::StandInWorld>(*m_game, settings);
  const std::vector<StepCheck> checks = {
      {"tap: Btn_Ranking", [](const standins::StandInWorld& w) { EXPECT_EQ(Hero(w).vp, 80); }},
      {"  reply    <- STAGE_TRAIN_RESULT",
       [](const standins::StandInWorld& w) {
         EXPECT_EQ(Clears(w, kTrain1), 1);
         EXPECT_EQ(Hero(w).vp, 40);
       }},
      {"tap: TrainConfirm", [](const standins::StandInWorld& w) { EXPECT_EQ(Clears(w, kTrain1), 1); }},
      {"window shown: GUIMsgBox [경고 | 활력이 부족하여 반복 전투를 멈췄습니다. 상점으로 이동하시겠습니까? | 확인 | 취소]",
       [](const standins::StandInWorld& w) {
         EXPECT_EQ(Clears(w, kTrain1), 2);
         EXPECT_EQ(Hero(w).vp, 0);
       }},
      // The shop on its expendables: the enchant stone, the potions.
      {"window shown: GUIShopWindow [", {},
       [](const standins::StandInWorld&, const std::string& line) {
         EXPECT_NE(line.find("회복 물약"), std::string::npos) << line;
       }},
  };
  const RoadRun run = PlayChecked(std::string(ROAD_SCRIPT_DIR) + "/vitality.touch", checks);
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  EXPECT_FALSE(run.Has("  reply    <- STAGE_MODE_TRAIN NotEnoughVp"));  // the client asked for no run it could not pay
  // The top bar counted the points down, the time to the next one before them.
  for (const char* count : {"[-] 40/80 |", "[-] 0/80 |"}) {
    const auto bar = run.Starting("window GUITopBarWindow now [");
    EXPECT_TRUE(std::any_of(bar.begin(), bar.end(),
                            [&](const std::string& l) { return l.find(count) != std::string::npos; }))
        << count;
  }
}

// ---- the arena after the day's free entries -------------------------------------------

// A character whose day's free entries are used (a later run the same day): the
// arena's entry asks for its crystals, its OK pays them from the account's
// welcome crystals, and the bout is fought as a free one would be.
TEST_F(ModesRoadTest, ABoutAfterTheDaysFreeEntriesAsksForItsCrystalsAndItsOkPaysThem) {
  using namespace steps;
  const std::string seven = LevelSeven();
  // The day's five free entries used.
  standins::WorldSettings settings = m_worldSettings;
  settings.stateFile = m_dir->File("arena-used.json");
  {
    boost::json::value root = boost::json::parse(engine::File::ReadAllBytes(seven).value_or("{}"));
    boost::json::object& arena =
        root.at("accounts").as_array().at(0).at("characters").as_array().at(0).as_object()["arena"].as_object();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    arena["started"] = true, arena["score"] = 1000, arena["league"] = 1, arena["maxLeague"] = 1;
    arena["entryDay"] = std::chrono::duration_cast<std::chrono::hours>(now).count() / 24;
    arena["entriesUsed"] = settings.arena.entriesPerDay;
    ASSERT_TRUE(engine::File::WriteAllBytesAtomic(settings.stateFile, boost::json::serialize(root)));
  }
  std::filesystem::remove_all(Persistent());
  m_world->StopClock();
  m_world = std::make_unique<standins::StandInWorld>(*m_game, settings);
  ASSERT_EQ(m_world->Account(kLogin)->crystal, 100);
  const RoadRun run = PlayText(
      launch + toChallenge +
      "tap Icon3\nwait window GUIWindowArena 10\nwait seconds 1\nwait answers 10\n"
      "when window GUIWindowArenaSeasonStart: wait seconds 1\nwhen window GUIWindowArenaSeasonStart: tap SeasonExit\n"
      "wait closed GUIWindowArenaSeasonStart 10\ntap Mode_Arena/Entrance\nwait seconds 1\n"
      "wait text 오늘 입장 횟수를 다 썼습니다. 크리스탈 10개로 입장하시겠습니까? in 10\ntap OKButton\n"
      "wait window GUIWIndowArenaEntrance 10\nwait mode ArenaField 60\nwait seconds 3\n"
      "play-cards until GUIWindowBattleResultMain 60\nwait seconds 2\n"
      "when window GUIWindowBattleResultPve_LeagueChange: tap GUIWindowBattleResultPve_LeagueChange\n"
      "wait object Btn_Exit 30\ntap Btn_Exit\nwait mode OpenField 60\nwait avatar 30\nwait window GUIWindowArena 30\n"
      "wait seconds 1\nwait answers 10\n" + back + "wait window GUIOpenFieldWindow 10\n");
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
  EXPECT_TRUE(run.Has("  reply    <- STAGE_ARENA_RESULT"));
  EXPECT_EQ(m_world->Account(kLogin)->crystal, 90);
  EXPECT_EQ(Hero(*m_world).arena.wins, 1);
  EXPECT_EQ(Hero(*m_world).arena.entriesUsed, settings.arena.entriesPerDay);  // no free entry taken
}

// The training's requests refused, then left without an answer: the window
// shows the server's message where the client shows one (or the wait
// indicator's time-out frees it), the field takes the player back, and the
// world holds nothing the request asked for.
TEST_F(ModesRoadTest, TheTrainingsRequestsRefusedOrLostLeaveTheWayOn) {
  using namespace steps;
  const auto noFloor = [](const standins::StandInWorld& w) {
    EXPECT_EQ(Clears(w, kTrain1), 0);
    EXPECT_EQ(Hero(w).level, 1);
  };
  const auto oneFloor = [](const standins::StandInWorld& w) {
    EXPECT_EQ(Clears(w, kTrain1), 1);
    EXPECT_EQ(Hero(w).modes.trainRewardStep, 0);
  };
  const auto noMail = [](const standins::StandInWorld& w) { EXPECT_TRUE(RankingMails(w).empty()); };
  // The field's HUD takes touches (the chat opens); from the ranking window the training came from, by its back.
  const std::string toChat = "wait window GUIOpenFieldWindow 10\ntap Btn_Chat\nwait window GUIWindowChatWindow 10\n";
  const std::string fromRanking = "wait window GUIRankingWindow 10\nwait seconds 1\n" + back + toChat;
  // The star reward of the first floor's stars, asked from the training window.
  const std::string claimStars = toTraining + winFloor + "tap TrainReward/ActiveConfirmButton\n";
  // The training ranking's page and its rank reward asked (its rise reward the same).
  const std::string toRankReward = toTraining + winFloor + "tap BtnTrainRanking\nwait window GUIRankingWindow 10\n"
                                                           "wait seconds 1\nwait answers 10\n";
  PlayFaultRows({
      // The floor's start refused (the answer's handler shows nothing) or
      // lost: no battle. The entry's wait, its count run out, waits for the
      // mode change that does not come: the back key closes it, and the
      // field's HUD takes the player on (the training window closed with the
      // start).
      {"STAGE_MODE_TRAIN refused", OperationCode::STAGE_MODE_TRAIN,
       Refusal(OperationCode::STAGE_MODE_TRAIN, ErrorCode::InvalidRequire),
       toTraining + "tap StartButton\nwait window GUIEntryWaitWindow 10\nwait seconds 7\nwait answers 30\n"
                    "press back\nwait closed GUIEntryWaitWindow 10\n" + fromRanking,
       {"  reply    <- STAGE_MODE_TRAIN", "window shown: GUIWindowChatWindow"}, "mode: TrainField", noFloor},
      {"STAGE_MODE_TRAIN lost", OperationCode::STAGE_MODE_TRAIN, {},
       toTraining + "tap StartButton\nwait window GUIEntryWaitWindow 10\nwait window GPacketWaitWindow 30\n"
                    "wait closed GPacketWaitWindow 30\nwait seconds 1\npress back\nwait closed GUIEntryWaitWindow 10\n" +
           fromRanking,
       {"console: WaitProtocol time-out: no answer to STAGE_MODE_TRAIN", "window shown: GUIWindowChatWindow"},
       "mode: TrainField", noFloor},
      // The star reward refused or lost: the training window stays, its back leads to the field.
      {"REWARD_TAKE_ITEM refused", OperationCode::REWARD_TAKE_ITEM,
       Refusal(OperationCode::REWARD_TAKE_ITEM, ErrorCode::NotExistReward),
       claimStars + "wait answers 10\nwait seconds 1\nwhen window GUIMsgBox: tap OnlyOKButton\n" + back +
           "wait closed GUIWindowTrainMode 10\n" + toChat,
       {"  reply    <- REWARD_TAKE_ITEM", "window closed: GUIWindowTrainMode"}, "", oneFloor},
      {"REWARD_TAKE_ITEM lost", OperationCode::REWARD_TAKE_ITEM, {},
       claimStars + "wait seconds 3\n" + back + "wait closed GUIWindowTrainMode 10\n" + toChat,
       {"  request  -> REWARD_TAKE_ITEM", "window closed: GUIWindowTrainMode"}, "", oneFloor},
      // The training ranking refused or lost: its page shows nothing, its back
      // leads to the field.
      {"RANK_TRAIN refused", OperationCode::RANK_TRAIN, Refusal(OperationCode::RANK_TRAIN, ErrorCode::WrongRequest),
       toTrainPage + "wait answers 10\nwait seconds 1\n" + back + "wait window GUIOpenFieldWindow 10\n",
       {"  reply    <- RANK_TRAIN", "window closed: GUIRankingWindow"}},
      {"RANK_TRAIN lost", OperationCode::RANK_TRAIN, {},
       toTrainPage + "wait closed GPacketWaitWindow 30\nwait seconds 1\n" + back + "wait window GUIOpenFieldWindow 10\n",
       {"console: WaitProtocol time-out: no answer to RANK_TRAIN", "window closed: GUIRankingWindow"}},
      // The ranking's rewards refused or lost: no mail; the page's back leads
      // to the training window.
      {"REWARD_TRAIN refused", OperationCode::REWARD_TRAIN, Refusal(OperationCode::REWARD_TRAIN, ErrorCode::DoneReward),
       toRankReward + "tap Page_Train/Rank_Reward\nwait answers 10\nwhen window GUIMsgBox: tap OnlyOKButton\n"
                      "wait closed GUIMsgBox 10\n" + back + "wait window GUIWindowTrainMode 10\n",
       {"  reply    <- REWARD_TRAIN", "window closed: GUIRankingWindow"}, "", noMail},
      {"REWARD_TRAIN lost", OperationCode::REWARD_TRAIN, {},
       toRankReward + "tap Page_Train/Rank_Reward\nwait closed GPacketWaitWindow 30\nwait seconds 1\n" + back +
           "wait window GUIWindowTrainMode 10\n",
       {"console: WaitProtocol time-out: no answer to REWARD_TRAIN", "window closed: GUIRankingWindow"}, "", noMail},
      {"REWARD_TRAIN_RISE refused", OperationCode::REWARD_TRAIN_RISE,
       Refusal(OperationCode::REWARD_TRAIN_RISE, ErrorCode::NotExistReward),
       toRankReward + "tap Page_Train/Rise_Reward\nwait answers 10\nwhen window GUIMsgBox: tap OnlyOKButton\n"
                      "wait closed GUIMsgBox 10\n" + back + "wait window GUIWindowTrainMode 10\n",
       {"  reply    <- REWARD_TRAIN_RISE", "window closed: GUIRankingWindow"}, "", noMail},
      {"REWARD_TRAIN_RISE lost", OperationCode::REWARD_TRAIN_RISE, {},
       toRankReward + "tap Page_Train/Rise_Reward\nwait closed GPacketWaitWindow 30\nwait seconds 1\n" + back +
           "wait window GUIWindowTrainMode 10\n",
       {"console: WaitProtocol time-out: no answer to REWARD_TRAIN_RISE", "window closed: GUIRankingWindow"}, "",
       noMail},
  });
}

// The weekday dungeon's, the duel's and the reconnection's requests refused,
// then left without an answer, from a character at the seventh level: the
// windows show the server's message where the client shows one, the field
// takes the player back, and the world holds nothing the request asked for.
TEST_F(ModesRoadTest, TheWeekdaysTheDuelsAndTheReconnectionsRequestsRefusedOrLostLeaveTheWayOn) {
  using namespace steps;
  const std::string* seven = &LevelSeven();
  const auto noDungeon = [](const standins::StandInWorld& w) {
    EXPECT_EQ(Clears(w, kGateDefence), 0);
    EXPECT_EQ(Hero(w).modes.weekdayEntries, 0);
  };
  const auto noDuel = [](const standins::StandInWorld& w) {
    EXPECT_EQ(Hero(w).modes.duelWins + Hero(w).modes.duelLosses, 0);
  };
  const std::string fromChat = "press back\nwait closed GUIWindowChatWindow 10\nwait window GUIOpenFieldWindow 10\n";
  // The day's record with a refusal (Monday, no entry).
  const std::string kWeekdayRecord = R"({"Day": 1, "EnterCount": 0})";
  const std::string inTheField = "wait closed GAutoBattleJoinWindow 60\nwait window GUIOpenFieldWindow 60\nwait avatar 30\n";
  PlayFaultRows({
      // The day's information refused or lost: the window lists no entry;
      // its back leads to the field.
      {"STAGE_MODE_WEEKDAY refused", OperationCode::STAGE_MODE_WEEKDAY,
       Refusal(OperationCode::STAGE_MODE_WEEKDAY, ErrorCode::WeekDay_Error, kWeekdayRecord),
       toWeekday + "wait window GUIMsgBox 10\ntap OnlyOKButton\nwait closed GUIWindowDailyDungeon 10\n"
                   "wait seconds 1\nwhen window GUIChallengeWindow: press back\nwait window GUIOpenFieldWindow 10\n",
       {"  reply    <- STAGE_MODE_WEEKDAY", "window shown: GUIMsgBox [공지 | 요일 던전에 입장할 수 없습니다. | 확인]"}, "",
       noDungeon, seven},
      {"STAGE_MODE_WEEKDAY lost", OperationCode::STAGE_MODE_WEEKDAY, {},
       toWeekday + "wait closed GPacketWaitWindow 30\nwait seconds 1\n" + fromWeekday,
       {"console: WaitProtocol time-out: no answer to STAGE_MODE_WEEKDAY", "window closed: GUIWindowDailyDungeon"}, "",
       noDungeon, seven},
      // The dungeon's start refused (its refusal comes as the day's
      // information's, today's entry used): the message, and the dungeon's
      // window closes; lost: no field loads. Either way the entry's wait, its
      // count run out, waits for a mode change that does not come, and the
      // back key closes it.
      {"STAGE_MODE_WEEKDAY_START refused", OperationCode::STAGE_MODE_WEEKDAY_START,
       Refusal(OperationCode::STAGE_MODE_WEEKDAY, ErrorCode::WeekDay_OverEntrance, kWeekdayRecord),
       toWeekday + "wait answers 10\nwait seconds 1\ntap Slot0/BtnEnter\nwait window GUIMsgBox 10\ntap OnlyOKButton\n"
                   "wait closed GUIMsgBox 10\npress back\nwait closed GUIEntryWaitWindow 10\n"
                   "wait window GUIChallengeWindow 10\nwait seconds 1\npress back\nwait window GUIOpenFieldWindow 10\n",
       {"window shown: GUIMsgBox [공지 | 오늘은 더 입장할 수 없습니다. | 확인]", "window closed: GUIWindowDailyDungeon"},
       "mode: WeekdayField", noDungeon, seven},
      {"STAGE_MODE_WEEKDAY_START lost", OperationCode::STAGE_MODE_WEEKDAY_START, {},
       toWeekday + "wait answers 10\nwait seconds 1\ntap Slot0/BtnEnter\nwait window GUIEntryWaitWindow 10\n"
                   "wait seconds 10\npress back\nwait closed GUIEntryWaitWindow 10\n" + fromWeekday,
       {"  request  -> STAGE_MODE_WEEKDAY_START", "window closed: GUIWindowDailyDungeon"}, "mode: WeekdayField",
       noDungeon, seven},
      // Mira's challenge accepted, the accept refused or lost: no duel; the
      // chat's back leads to the field.
      {"PVP_REQUEST_ACCEPT refused", OperationCode::PVP_REQUEST_ACCEPT,
       Refusal(OperationCode::PVP_REQUEST_ACCEPT, ErrorCode::Pvp_Error),
       challenged + "tap Btn_Accept\nwait answers 10\nwait seconds 1\nwhen window GUIMsgBox: tap OnlyOKButton\n" + fromChat,
       {"  reply    <- PVP_REQUEST_ACCEPT", "window closed: GUIWindowChatWindow"}, "mode: PVPField", noDuel, seven},
      {"PVP_REQUEST_ACCEPT lost", OperationCode::PVP_REQUEST_ACCEPT, {},
       challenged + "tap Btn_Accept\nwait seconds 5\n" + fromChat,
       {"  request  -> PVP_REQUEST_ACCEPT", "window closed: GUIWindowChatWindow"}, "mode: PVPField", noDuel, seven},
      // The reconnection's mission list refused or lost: the field loads all the same.
      {"MISSION_LIST refused", OperationCode::MISSION_LIST, Refusal(OperationCode::MISSION_LIST, ErrorCode::WrongRequest),
       reconnect + inTheField, {"  reply    <- MISSION_LIST", "window closed: GAutoBattleJoinWindow"}, "", {}, seven},
      {"MISSION_LIST lost", OperationCode::MISSION_LIST, {}, reconnect + inTheField,
       {"  request  -> MISSION_LIST", "window closed: GAutoBattleJoinWindow"}, "", {}, seven},
  });
}

// The raid's requests refused, then left without an answer, from a character
// that won the raid once: its menu, its ranking and the ranking's two
// rewards; the field takes the player back, and no reward comes.
TEST_F(ModesRoadTest, TheRaidsRequestsRefusedOrLostLeaveTheWayOn) {
  using namespace steps;
  const std::string* raid = &RaidWon();
  const auto noMail = [](const standins::StandInWorld& w) {
    EXPECT_TRUE(RankingMails(w).empty());
    EXPECT_EQ(Hero(w).modes.raidPoint, 100);
  };
  // Back from the raid menu to the challenge screen it came from, and on to the field.
  const std::string fromChallenge = "wait window GUIChallengeWindow 10\nwait seconds 1\npress back\n"
                                    "wait window GUIOpenFieldWindow 10\n";
  const std::string fromMenu = back + fromChallenge;
  const std::string fromRanking = back + "wait window GUIRaidMenuWindow 10\nwait seconds 1\n" + fromMenu;
  const auto reward = [&](const std::string& page, OperationCode op, ErrorCode code) {
    const std::string tap = toRaidRanking + "tap Page_Raid/" + page + "\n";
    return std::vector<FaultRow>{
        {ToString(op) + " refused", op, Refusal(op, code),
         tap + "wait answers 10\nwhen window GUIMsgBox: tap OnlyOKButton\nwait closed GUIMsgBox 10\n" + fromRanking,
         {"  reply    <- " + ToString(op), "window closed: GUIRankingWindow"}, "", noMail, raid},
        {ToString(op) + " lost", op, {}, tap + "wait closed GPacketWaitWindow 30\nwait seconds 1\n" + fromRanking,
         {"console: WaitProtocol time-out: no answer to " + ToString(op), "window closed: GUIRankingWindow"}, "", noMail,
         raid},
    };
  };
  std::vector<FaultRow> rows = {
      // The raid menu's information refused (a warning) or lost: the menu
      // does not open; the challenge screen's back leads to the field.
      {"STAGE_RAID_INFO refused", OperationCode::STAGE_RAID_INFO,
       Refusal(OperationCode::STAGE_RAID_INFO, ErrorCode::WrongRequest),
       toChallenge + "tap Icon2\nwait answers 10\n" + fromChallenge,
       {"  reply    <- STAGE_RAID_INFO", "console: resCode : 600"}, "window shown: GUIRaidMenuWindow", noMail, raid},
      {"STAGE_RAID_INFO lost", OperationCode::STAGE_RAID_INFO, {},
       toChallenge + "tap Icon2\nwait window GPacketWaitWindow 10\nwait closed GPacketWaitWindow 30\n" + fromChallenge,
       {"console: WaitProtocol time-out: no answer to STAGE_RAID_INFO"}, "window shown: GUIRaidMenuWindow", noMail, raid},
      // The raid ranking refused or lost: its page does not open; the menu's back leads on.
      {"RANK_RAID refused", OperationCode::RANK_RAID, Refusal(OperationCode::RANK_RAID, ErrorCode::WrongRequest),
       toRaidMenu + "wait answers 10\ntap ShowRank\nwait answers 10\nwait seconds 1\n" + fromMenu,
       {"  reply    <- RANK_RAID", "window closed: GUIRaidMenuWindow"}, "window shown: GUIRankingWindow", noMail, raid},
      {"RANK_RAID lost", OperationCode::RANK_RAID, {},
       toRaidMenu + "wait answers 10\ntap ShowRank\nwait window GPacketWaitWindow 10\nwait closed GPacketWaitWindow 30\n"
                    "wait seconds 1\n" + fromMenu,
       {"console: WaitProtocol time-out: no answer to RANK_RAID", "window closed: GUIRaidMenuWindow"},
       "window shown: GUIRankingWindow", noMail, raid},
  };
  for (FaultRow& r : reward("Rank_Reward", OperationCode::REWARD_RAID, ErrorCode::DoneReward)) rows.push_back(r);
  for (FaultRow& r : reward("Rise_Reward", OperationCode::REWARD_RAID_RISE, ErrorCode::NotExistReward)) rows.push_back(r);
  PlayFaultRows(rows);
}

}  // namespace
