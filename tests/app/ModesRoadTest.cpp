// The game modes by touch, run in-process as `bash scripts/run.sh --script
// scripts/road/modes.touch` runs it: the client against the stand-ins from a
// new account, the world checked after the steps of each section of the road;
// and each request kind the road sends that no earlier road's table covers
// refused, then left without an answer, each in a world of its own.

#include "RoadFixture.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "net/GPacketWaitUiMgr.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/OperationCode.h"

namespace {

using namespace roadtest;

// The road's account (scripts/road/account.json).
constexpr const char* kLogin = "100000000501";
constexpr int32_t kTrain1 = 4001, kTrain2 = 4002, kTrain3 = 4003;
constexpr int32_t kPotion = 14004, kEnchantStone = 14101, kSpiritDust = 14102, kFeather = 14103;

// The server's refusal of a request: its return code, no body.
std::vector<testsupport::ServerReply> Refusal(OperationCode op, ErrorCode code) {
  return {{static_cast<int16_t>(op), static_cast<int16_t>(code), ""}};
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
}  // namespace steps

class ModesRoadTest : public RoadTest {
 protected:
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

  // The checks of each section of the road, in the road's order.
  static std::vector<StepCheck> Training();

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
  };
  // Plays each row from the launch; after its steps the run has ended in the
  // field.
  void PlayFaultRows(const std::vector<FaultRow>& rows);
};

void ModesRoadTest::PlayFaultRows(const std::vector<FaultRow>& rows) {
  const float timeOut = GPacketWaitUiMgr::TimeOutSeconds;
  for (const FaultRow& c : rows) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Persistent());
    m_world->StopClock();
    m_world = std::make_unique<standins::StandInWorld>(*m_game, m_worldSettings);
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
       }},
      {"  reply    <- STAGE_TRAIN_RESULT",
       [=](const standins::StandInWorld& w) {
         EXPECT_EQ(Clears(w, kTrain1), 1);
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

// ---------------------------------------------------------------------------------------

// From a new account: every section's mode by touch, the world after its
// steps, and the road's end in the open field.
TEST_F(ModesRoadTest, TheRoadPlaysEachModeByTouchAndTheWorldKeepsWhatItsStepsChanged) {
  std::vector<StepCheck> checks;
  for (auto* section : {&ModesRoadTest::Training})
    for (StepCheck& c : section()) checks.push_back(std::move(c));
  const RoadRun run = PlayChecked(std::string(ROAD_SCRIPT_DIR) + "/modes.touch", checks);
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  ASSERT_FALSE(run.lines.empty());
  EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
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

}  // namespace
