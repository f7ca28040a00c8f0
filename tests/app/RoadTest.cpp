// The road from launch towards the field, run in-process as scripts/run.sh
// runs it: the client (app/ClientRun.h) against the three stand-ins on
// loopback (the patch server over the packed sample content, the web login,
// the game server's world), playing the touch script of the run, and the same
// road with a fault injected at a step.
//
// The road goes as far as the windows and handlers of this build allow; every
// landmark it reaches is checked in order, and where it stops it stops at a
// wait that names what it waited for.

#include "RoadFixture.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "core/GLog.h"
#include "engine/File.h"
#include "engine/WebRequest.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/KavraClient.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/OperationCode.h"

namespace {

using namespace roadtest;

// The landmarks of the road in their order.
const std::vector<std::string> kLandmarks = {
    "pre-game: VersionInfo",
    "mode: Login",
    "pre-game: Title",
    "download: table.pack",
    "pre-game: Patch",
    "download: preprocess.map",
    "pre-game: Login",
    "window shown: Login [Touch to Start]",
    "tap: TouchPlay",
    "  request  -> LOGIN_AUTH",
    "  reply    <- LOGIN_RESULT",
    // A new account has not played the battle tutorial: the game server
    // records it at once, then the client's own simulated server fights it.
    "  request  -> TUTORIAL_LOG",
    "window closed: Login",  // the launcher's scene goes with the mode's
    "  reply    <- CREATE_OBJECT (simulated)",
    "mode: TutorialField",
    "tutorial: Wake up",
    "tap: Btn_Next",
    // The walk by a touch on the ground and by the joystick held.
    "tutorial: Click move",
    "tap: the field at (10, 10)",
    "tutorial: Hold the stick",
    "drag: lifted",
    "tutorial: Strike back",
    "tap: Btn_Next",
    // The cards: the shuffle, the guided card and its aim on the ground.
    "tutorial: Shuffle",
    "tap: ShuffleButton at",
    "tutorial: Use a card",
    "tap: _GUIMgr/RootVisible/GUI3DCardWindow/ContentRoot/BF_GUI3DCard/CardHands/BF_Card at",
    "tutorial: Aim",
    "tap: the ground at the target Goblin_",  // the goblin nearest to the character clear of the hand
    "tutorial: Fight",
    "tutorial: Well done",
    "tap: Btn_Next",
    "tutorial: Boss line",
    "tap: Btn_Next",
    "tutorial: Goodbye",
    "tap: Btn_Next",
    // Its last steps ask the game server for the characters.
    "  request  -> PLAYER_LIST",
    "tutorial: End",
    "  reply    <- PLAYER_LIST",
    // A new account has no character: the creation window opens when the lobby
    // has begun, before the loading page has faded out and the change ends.
    "window shown: GUIWndCreateCharacter",
    "mode: CharacterSelect",
    "type: \"Hero\" into NameInput",
    "  request  -> PLAYER_CREATE",
    "  reply    <- PLAYER_CREATE",
    "window shown: GUIWndPreprocess",
    "tap: StartButton",
    "  request  -> PLAYER_SELECT",
    "  reply    <- PLAYER_SELECT",
    "  reply    <- LOAD_FIELD",
    "  request  -> LOAD_FIELD_OK",
    "  reply    <- CREATE_OBJECT",
    "avatar: in the field",  // the field's start waits for the own character
    // The field's own window, which gives the camera back, and the top bar
    // that comes with it show in one frame.
    "window shown: GUIOpenFieldWindow",
    "window shown: GUITopBarWindow",
    "mode: OpenField",
    "drag: screen",
    "drag: lifted; joystick shown, the avatar moved",
    "  request  -> MOVE_STOP",  // the joystick let go: the avatar stops where it stands
    "walk: the field at (",  // by touches on the ground towards (12, 10)
    "  request  -> MOVE_TO_LOCATION",
    "  reply    <- MOVE_TO_LOCATION",
    // The scout by the walk's end: a touch on her opens her stage entry.
    "tap: the field at (14, 12)",
    "window shown: GUIEntryCommonWindow",
    "tap: Start",
    "  request  -> STAGE_ENTRY_READY",
    "  reply    <- STAGE_ENTRY_UPDATE",
    "window shown: GUIEntryCommonPopUpWindow",  // it counts down, then starts
    "  request  -> STAGE_ENTRY_START",
    "  reply    <- LOAD_FIELD",  // the goblin cave
    "clear record: stage 2101, not cleared yet",
    "  request  -> LOAD_FIELD_OK",
    "  reply    <- CREATE_OBJECT",
    "  request  -> GAME_DECK_CHOICE",
    "mode: BattleField",
    "  reply    <- GAME_START",
    "  reply    <- GAME_CARD_LIST",
    "  reply    <- PHASE_START",
    "  reply    <- PHASE_START_SEQUENCE",
    // The hand on the goblins: each tap plays a card, the server answers its
    // use and its aim, the goblin takes the damage. The first card, in the
    // values of the cave's fight (data/Fights/2101.fight): the deck's first
    // (5102, damage 18) on the goblin nearest to the cave's mouth, at its full
    // 40 HP. (A hit that fells a goblin shows only the HP it had left.)
    "hand: 5102",
    "tap: card 1 of ",
    "  request  -> CARD_USE",
    "  reply    <- CARD_USE",
    "  request  -> CARD_USE_CONTROL",
    "  reply    <- SPELL_DAMAGE",
    "damage: 18 to Goblin_01_3001_1 (HP 22)",
    "  reply    <- GAME_RESULT",
    "  reply    <- SATGE_LOG_UPDATE",
    "clear record: stage 2101, cleared 1 times, score 3",
    "window shown: GUIWindowBattleResultMain",
    "result: won, 120 gold, 40 exp, 3 stars",
    "tap: Btn_Exit",
    "  request  -> LEAVE_BATTLE_FIELD",
    "  reply    <- LOAD_FIELD",  // the open field, where the character entered the stage
    "  request  -> LOAD_FIELD_OK",
    "mode: OpenField",
    "road: done (",
};

TEST_F(RoadTest, TheRoadRunsItsStepsInOrderAndASecondRunDownloadsNothingAndKeepsTheCharacter) {
  // With the game's log on, as `--log` runs it; the first run's frames of
  // uneven length, as a phone's clock gives them, the second's all alike.
  m_unevenFrames = 107;
  const RoadRun first = Play(std::string(ROAD_SCRIPT_DIR) + "/field.touch", [] { GLog::Get()->SetEnable(true); });
  m_unevenFrames.reset();
  SCOPED_TRACE(first.Text());
  EXPECT_TRUE(first.Has("client: playing " + std::string(ROAD_SCRIPT_DIR) +
                        "/field.touch with frames of uneven length (seed 107)"));
  // Every bundle the road asks for is one the sample content has.
  for (const std::string& w : first.warnings) EXPECT_EQ(w.find("is not a valid asset bundle"), std::string::npos) << w;
  int at = -1;
  size_t reached = 0;
  for (const std::string& landmark : kLandmarks) {
    int next = first.Find(landmark, at + 1);
    if (next < 0) break;
    at = next;
    ++reached;
  }
  EXPECT_EQ(reached, kLandmarks.size()) << "stopped after " << (reached ? kLandmarks[reached - 1] : "nothing");
  // The joystick's drag walked the avatar.
  const std::string dragged = "drag: lifted; joystick shown, the avatar moved ";
  for (const std::string& line : first.Starting(dragged)) EXPECT_GT(std::stod(line.substr(dragged.size())), 0.5) << line;
  ASSERT_FALSE(first.lines.empty());
  EXPECT_EQ(first.code, 0);
  EXPECT_THAT(first.lines.back(), ::testing::StartsWith("road: done ("));
  EXPECT_EQ(m_patch->RequestCount(std::string(kBundles) + "table.pack"), 1);
  EXPECT_THAT(DamagedLocalFiles(), ::testing::IsEmpty());
  const auto characters = m_world->Characters("100000000501");
  // The battle tutorial is recorded as played, and only it.
  EXPECT_EQ(m_world->Account("100000000501").value_or(standins::WorldAccount{}).tutorialLog, std::vector<int32_t>{1000});
  // The stage's first clear is the character's record.
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_EQ(characters[0].stageClears, (std::map<int32_t, int32_t>{{2101, 1}}));

  m_patch->ResetCounts();
  const RoadRun second = PlayRoad();
  SCOPED_TRACE(second.Text());
  EXPECT_EQ(second.Starting("download:"), std::vector<std::string>{});
  for (const char* bundle : {"table.pack", "preprocess.map"})
    EXPECT_EQ(m_patch->RequestCount(std::string(kBundles) + bundle), 0) << bundle;
  EXPECT_EQ(second.code, first.code);
  // The account's characters are those of the first run: none was made again.
  const auto again = m_world->Characters("100000000501");
  ASSERT_EQ(again.size(), characters.size());
  for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].name, characters[i].name);
  // The second run skips the tutorial (the web login reports it played) and
  // selects the character of the first at once.
  EXPECT_FALSE(second.Has("mode: TutorialField"));
  EXPECT_FALSE(second.Has("tutorial: "));
  EXPECT_FALSE(second.Has("  request  -> TUTORIAL_LOG"));
  EXPECT_TRUE(second.Has("script: skipped \"when mode TutorialField: wait tutorial Wake up in 60\""));
  EXPECT_FALSE(second.Has("type: "));
  EXPECT_FALSE(second.Has("  request  -> PLAYER_CREATE"));
  EXPECT_TRUE(second.Has("  request  -> PLAYER_SELECT"));
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].name, "Hero");
  // It plays the stage again: the first clear comes with the character, the
  // second win counts on, and the run is back in the field.
  const int found = second.Find("clear record: stage 2101, cleared 1 times, score 3");
  EXPECT_GE(found, 0);
  EXPECT_GT(second.Find("clear record: stage 2101, cleared 2 times, score 3", found), found);
  EXPECT_TRUE(second.Has("result: won, 120 gold"));
  EXPECT_GT(second.Find("mode: OpenField", second.Find("  request  -> LEAVE_BATTLE_FIELD")), 0);
  EXPECT_EQ(again[0].stageClears, (std::map<int32_t, int32_t>{{2101, 2}}));
}

// A run killed while writing leaves the temporaries of its writes beside
// every file it writes (the bundles, the patch list, the database, the
// preferences) and of files it never finished: the next run removes them and
// finds every file whole.
TEST_F(RoadTest, TheRunAfterAKilledOneRemovesTheTemporariesItLeftAndFindsEveryFileWhole) {
  const std::string kToLogin = "wait window Login 60\n";
  const RoadRun first = PlayText(kToLogin);
  ASSERT_EQ(first.code, 0) << first.Text();
  // A process id no process has (beyond the system's largest).
  long gone = 0;
  std::ifstream("/proc/sys/kernel/pid_max") >> gone;
  ASSERT_GT(gone, 0);
  std::vector<std::string> finals, planted;
  for (const auto& e : fs::recursive_directory_iterator(Persistent()))
    if (e.is_regular_file()) finals.push_back(e.path().string());
  ASSERT_GE(finals.size(), 4u);
  unsigned serial = 0;
  for (const std::string& f : finals) {
    const std::string bytes = engine::File::ReadAllBytes(f).value_or("");
    planted.push_back(engine::File::TemporaryPathFor(f, gone + 1, serial++));
    std::ofstream(planted.back(), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  planted.push_back(engine::File::TemporaryPathFor(Persistent() + "/BundleCache/00000000000000000000000000000000", gone + 1, serial++));
  std::ofstream(planted.back(), std::ios::binary) << "cut";
  ASSERT_EQ(DamagedLocalFiles().size(), planted.size());

  const RoadRun second = PlayText(kToLogin);
  SCOPED_TRACE(second.Text());
  EXPECT_EQ(second.code, 0);
  for (const std::string& p : planted) EXPECT_FALSE(fs::exists(p)) << p;
  for (const std::string& f : finals) EXPECT_TRUE(fs::exists(f)) << f;
  EXPECT_THAT(DamagedLocalFiles(), ::testing::IsEmpty());
  EXPECT_EQ(second.Starting("download:"), std::vector<std::string>{});
}

// Each fault at its step: the prompt it shows, the retry it offers, and no
// local file left half-written.
TEST_F(RoadTest, EachFaultShowsItsPromptOffersItsRetryAndLeavesNoHalfWrittenFile) {
  const std::string kPatchAlert = "alert: Error / Patch is a server error.Are you sure you want to quit?";
  const std::string kRetryToLogin = "wait alert 60\npress cancel\nwait pregame Login 60\n";
  struct Case {
    std::string name;
    std::function<void()> inject;  // before the run
    std::function<void()> prepare;          // in the run's engine
    bool refused = false;                   // the patch address answers nothing
    std::string script;
    std::string alert;                      // the first alert's line ("" none)
    int code;                               // the run's exit code
    std::string path;                       // a path fetched once more by the retry ("" none)
  };
  const std::vector<Case> cases = {
      {"server refused", nullptr, nullptr, true, "wait alert 60\npress cancel\nwait alert 60\npress ok\nwait pregame Login 60\n",
       kPatchAlert, 4, ""},
      {"reset mid-reply",
       [this] { m_patch->InjectFault("/resource/live/AssetBundles/Android/VersionInfo.xml", Fault(FolderHttpServer::Fault::Kind::Cut)); },
       nullptr, false, kRetryToLogin, kPatchAlert, 0, "/resource/live/AssetBundles/Android/VersionInfo.xml"},
      {"time-out",
       [this] {
         m_patch->InjectFault(std::string(kBundles) + "PatchInfo", Fault(FolderHttpServer::Fault::Kind::Hold, "", 3000));
       },
       [] { engine::WebRequest::GetKnobs().timeoutLimitSeconds = 0.5f; }, false, kRetryToLogin, kPatchAlert, 0,
       std::string(kBundles) + "PatchInfo"},
      {"malformed reply",
       [this] {
         m_patch->InjectFault(std::string(kBundles) + "PatchInfo", Fault(FolderHttpServer::Fault::Kind::Replace, "{\"m_MDB\": [tru"));
       },
       nullptr, false, kRetryToLogin, kPatchAlert, 0, std::string(kBundles) + "PatchInfo"},
      {"corrupted bundle",
       [this] {
         std::string bytes = engine::File::ReadAllBytes(m_dir->File("site") + kBundles + "table.pack").value();
         bytes[bytes.size() / 2] ^= 0x5A;
         m_patch->InjectFault(std::string(kBundles) + "table.pack", Fault(FolderHttpServer::Fault::Kind::Replace, bytes));
       },
       // The damaged download is not kept; the retry fetches the bundle again.
       nullptr, false, kRetryToLogin, "alert: Error / The game data could not be loaded.", 0,
       std::string(kBundles) + "table.pack"},
      // A bundle unlike its entry in the patch list, longer than its size or of
      // its size with other bytes, is not kept: the dialog's retry fetches it again.
      {"bundle of the wrong size",
       [this] {
         const std::string bytes = engine::File::ReadAllBytes(m_dir->File("site") + kBundles + "settings.pack").value();
         m_patch->InjectFault(std::string(kBundles) + "settings.pack",
                              Fault(FolderHttpServer::Fault::Kind::Replace, bytes + "more"));
       },
       nullptr, false, kRetryToLogin, kPatchAlert, 0, std::string(kBundles) + "settings.pack"},
      {"bundle of the wrong hash",
       [this] {
         std::string bytes = engine::File::ReadAllBytes(m_dir->File("site") + kBundles + "settings.pack").value();
         bytes[bytes.size() / 3] ^= 0x21;
         m_patch->InjectFault(std::string(kBundles) + "settings.pack", Fault(FolderHttpServer::Fault::Kind::Replace, bytes));
       },
       nullptr, false, kRetryToLogin, kPatchAlert, 0, std::string(kBundles) + "settings.pack"},
      // The database does not fit: the retry writes it again and fails again, then OK quits.
      {"full disk", nullptr, [] { engine::File::SetFreeSpaceForTesting(64 * 1024); }, false,
       "wait alert 60\npress cancel\nwait alert 60\npress ok\nwait pregame Login 60\n",
       "alert: Error / The game data could not be loaded.", 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogRow logRow(*this, c.name);
    fs::remove_all(Persistent());
    m_patch->ClearFailures();
    m_patch->ResetCounts();
    if (c.inject) c.inject();
    const std::string url =
        c.refused ? "http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort()) + "/resource/live" : "";
    const RoadRun run = PlayText(c.script, c.prepare, url);
    engine::File::SetFreeSpaceForTesting(-1);
    SCOPED_TRACE(run.Text());
    const auto alerts = run.Starting("alert: ");
    if (c.alert.empty()) {
      EXPECT_THAT(alerts, ::testing::IsEmpty());
    } else {
      EXPECT_FALSE(alerts.empty());
      if (!alerts.empty()) {
        EXPECT_THAT(alerts[0], ::testing::StartsWith(c.alert));
      }
    }
    EXPECT_EQ(run.code, c.code);
    if (!c.path.empty()) {
      EXPECT_EQ(m_patch->RequestCount(c.path), 2) << c.path;
    }
    if (c.code == 4) {
      EXPECT_EQ(alerts.size(), 2u);  // the retry failed again, then OK quit
    }
    EXPECT_THAT(DamagedLocalFiles(), ::testing::IsEmpty());
  }
}

}  // namespace

namespace {

// Each fault at the sign-in: the web login or the game server refused, cut
// off, silent or answering nonsense. The alert names the failure, and its OK
// ends the game: the sign-in offers no retry. A login result that does not
// read is only logged.
TEST_F(RoadTest, EachFaultAtTheSignInShowsItsPromptAndItsOkEndsTheGame) {
  const std::string kScript = "wait window Login 60\ntap TouchPlay\nwait alert 30\npress ok\nwait mode CharacterSelect 30\n";
  struct Case {
    std::string name;
    std::function<void()> inject;
    std::function<void()> prepare;
    std::string alert;
  };
  const int unused = testsupport::UnusedLoopbackPort();
  auto leadTo = [this](int port) {
    Web::AuthResult r;
    r.Port = port;
    r.TutorialLog = {1000};
    r.SessionKey = "road-session";
    m_web.Script({Web::Reply(200, Web::AuthResultJson(r))});
  };
  std::thread resetter;
  std::unique_ptr<testsupport::StandInGameServer> silent;
  const std::vector<Case> cases = {
      {"web login refused", [&] { m_loginUrl = "http://127.0.0.1:" + std::to_string(unused) + "/api/auth"; }, nullptr,
       "alert: 메세지 / System Error. ErrorCode[10061]"},
      {"web login reset mid-reply", [this] { m_web.Script({Web::Reset()}); }, nullptr,
       "alert: 메세지 / System Error. ErrorCode[10061]"},
      {"web login time-out", [this] { m_web.Script({Web::Hold(3000)}); },
       [] { engine::WebRequest::GetKnobs().timeoutLimitSeconds = 0.5f; }, "alert: 메세지 / System Error. ErrorCode[10035]"},
      {"web login malformed reply", [this] { m_web.Script({Web::Reply(200, "{\"Ip\": tru")}); }, nullptr,
       "alert: 메세지 / System Error. ErrorCode[77777]"},
      {"game server refused", [&] { leadTo(unused); }, nullptr, "alert: 에러 / 서버에 연결 할수 없습니다.."},
      {"game server reset after the login",
       [&] {
         // A server without a world: the login is never answered, the connection is reset.
         silent = std::make_unique<testsupport::StandInGameServer>();
         leadTo(silent->port());
         resetter = std::thread([&] {
           if (silent->WaitForMessages(static_cast<int16_t>(OperationCode::LOGIN_AUTH), 1, std::chrono::seconds(20)))
             silent->Reset();
         });
       },
       nullptr, "alert: 에러 / 네트워크 상태가 불안정하여 게임접속이 종료됩니다.(1)"},
      // A key the web login did not issue for the account: the game server refuses it.
      {"wrong session key",
       [&] {
         Web::AuthResult r;
         r.Port = m_game->port();
         r.TutorialLog = {1000};
         r.SessionKey = m_keys.keys.Issue("another-account");
         m_web.Script({Web::Reply(200, Web::AuthResultJson(r))});
       },
       nullptr, "alert: 메세지 / System Error. ErrorCode[503]"},
      {"game server malformed reply",
       [&] {
         silent = std::make_unique<testsupport::StandInGameServer>();
         silent->Script(static_cast<int16_t>(OperationCode::LOGIN_AUTH),
                        std::vector<testsupport::ServerReply>{{static_cast<int16_t>(OperationCode::LOGIN_RESULT), 0, "{\"Id\": tru"}});
         leadTo(silent->port());
       },
       nullptr, "alert: 메세지 / ServerError : LOGIN_RESULT Data is NULL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogRow logRow(*this, c.name);
    m_loginUrl.clear();
    if (c.inject) c.inject();
    const RoadRun run = PlayText(kScript, c.prepare);
    if (resetter.joinable()) resetter.join();
    SCOPED_TRACE(run.Text());
    const auto alerts = run.Starting("alert: ");
    EXPECT_FALSE(alerts.empty());
    if (!alerts.empty()) {
      EXPECT_THAT(alerts[0], ::testing::StartsWith(c.alert));
    }
    EXPECT_EQ(run.code, 4);
    EXPECT_FALSE(run.Has("mode: CharacterSelect"));
    EXPECT_THAT(DamagedLocalFiles(), ::testing::IsEmpty());
  }
}

}  // namespace

namespace {

// The road into the goblin cave, as far as the fight's first hand, and a
// world of other settings for a case.
class BattleRoadTest : public RoadTest {
 protected:
  // The road's script up to the fight: its steps until the first card is
  // played, its includes by their full paths (the script is written elsewhere).
  static std::string RoadToBattle() {
    const std::string dir = ROAD_SCRIPT_DIR;
    const std::string road = engine::File::ReadAllBytes(dir + "/field.touch").value();
    const size_t cards = road.find("\nplay-cards ");
    EXPECT_NE(cards, std::string::npos);
    std::istringstream in(road.substr(0, cards == std::string::npos ? road.size() : cards + 1));
    std::string out;
    for (std::string line; std::getline(in, line);)
      out += (line.rfind("include ", 0) == 0 ? "include " + dir + "/" + line.substr(8) : line) + "\n";
    return out;
  }
  // A new world of `settings` in place of the test's (the old one's clock stopped).
  void NewWorld(const standins::WorldSettings& settings) {
    m_world->StopClock();
    m_world = std::make_unique<standins::StandInWorld>(*m_game, settings);
  }
};

// Each fault in the fight: the road plays into the goblin cave and the server
// misbehaves there. The run ends at a prompt or a result, never in a hang.
TEST_F(BattleRoadTest, EachFaultInTheFightEndsAtAPromptOrAResult) {
  const std::string road = RoadToBattle();
  using testsupport::ServerReply;
  const int16_t kDeck = static_cast<int16_t>(OperationCode::GAME_DECK_CHOICE);
  const int16_t kCardUse = static_cast<int16_t>(OperationCode::CARD_USE);
  // The fight's start as the world answers it, then the fault.
  auto startThen = [](std::vector<ServerReply> fault) {
    std::vector<ServerReply> out = {
        {static_cast<int16_t>(OperationCode::GAME_DECK_CHOICE), 0, ""},
        {static_cast<int16_t>(OperationCode::GAME_START), 0, ""},
        {static_cast<int16_t>(OperationCode::GAME_CARD_LIST), 0, R"({"CardCount":4,"Cards":[5001,5101],"NextCardId":5102})"},
        {static_cast<int16_t>(OperationCode::PHASE_START), 0, ""}};
    out.insert(out.end(), fault.begin(), fault.end());
    return out;
  };
  struct Case {
    std::string name;
    int16_t op;                      // the request whose answer is the fault
    std::vector<ServerReply> answer;  // its answer
    bool reset = false;               // the connection is reset after it
    int avatarHp = 0;                 // the avatar's HP in the fight (0: the stage's own)
    std::string ends;                 // the steps the road ends with
    std::string shows;                // the line of the prompt or the result
  };
  const std::string kNetworkAlert = "alert: 에러 / 네트워크 상태가 불안정하여 게임접속이 종료됩니다.(1)";
  const std::string kResult = "window shown: GUIWindowBattleResultMain";
  // From the result back to the open field.
  const std::string kLeave = "wait object Btn_Exit 30\ntap Btn_Exit\nwait mode OpenField 60\n";
  const std::vector<Case> cases = {
      {"connection reset mid-battle", kDeck, startThen({}), true, 0, "wait alert 30\n", kNetworkAlert},
      // A result without its record is a lost one: the result screen shows, with its exit.
      {"GAME_RESULT without a body", kDeck, startThen({{static_cast<int16_t>(OperationCode::GAME_RESULT), 0, ""}}),
       false, 0, "wait window GUIWindowBattleResultMain 30\n", kResult},
      {"PHASE_START_SEQUENCE to an unknown state", kDeck,
       startThen({{static_cast<int16_t>(OperationCode::PHASE_START_SEQUENCE), 0, R"({"Id":777})"},
                  {static_cast<int16_t>(OperationCode::GAME_RESULT), 0, ""}}),
       false, 0, "wait window GUIWindowBattleResultMain 30\n", kResult},
      // The played card's answer never comes: the hand waits, the goblins go
      // on until the avatar falls, and the fight ends lost.
      {"CARD_USE answer lost", kCardUse, {}, false, 12,
       "play-cards until GUIWindowDeath|GUIWindowBattleResultMain 60\nwait window GUIWindowBattleResultMain 60\n" +
           kLeave,
       "result: lost"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogRow logRow(*this, c.name);
    // Each case is a new account's first road, in a new world.
    fs::remove_all(Persistent());
    standins::WorldSettings settings = m_worldSettings;
    if (c.avatarHp) settings.fights.at(0).avatarHp = c.avatarHp;
    NewWorld(settings);
    m_game->Script(c.op, c.answer);
    std::thread resetter;
    if (c.reset)
      resetter = std::thread([this, op = c.op] {
        if (m_game->WaitForMessages(op, 1, std::chrono::seconds(30))) {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          m_game->Reset();
        }
      });
    const RoadRun run = PlayText(road + c.ends);
    if (resetter.joinable()) resetter.join();
    SCOPED_TRACE(run.Text());
    EXPECT_TRUE(run.Has("mode: BattleField"));
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(run.Has(c.shows)) << c.shows;
  }
}

// The avatar falls: the death window, the give-up, the result as a failure
// with its exit, and the run back in the open field without a clear record.
TEST_F(BattleRoadTest, ALostStageEndsAtTheDeathWindowsGiveUpAndALostResultAndGoesBackToTheField) {
  standins::WorldSettings weak = m_worldSettings;
  weak.fights.at(0).avatarHp = 12;
  weak.fights.at(0).mpRegen = 0;  // the first hand's MP runs out before the goblins fall
  NewWorld(weak);
  const RoadRun run = PlayText(RoadToBattle() +
                               "play-cards until GUIWindowDeath 60\n"
                               "when window GUIWindowDeath: tap Btn_GiveUp\n"
                               "wait window GUIWindowBattleResultMain 30\n"
                               "wait object Btn_Exit 30\n"
                               "tap Btn_Exit\n"
                               "wait mode OpenField 60\n"
                               "wait avatar 30\n");
  SCOPED_TRACE(run.Text());
  EXPECT_EQ(run.code, 0);
  int at = -1;
  for (const std::string landmark :
       {"HP: 0", "window shown: GUIWindowDeath", "  request  -> GAME_GIVEUP", "  reply    <- GAME_RESULT",
        "window shown: GUIWindowBattleResultMain", "result: lost", "  request  -> LEAVE_BATTLE_FIELD", "mode: OpenField",
        "road: done ("}) {
    const int next = run.Find(landmark, at + 1);
    EXPECT_GT(next, at) << landmark;
    if (next > at) at = next;
  }
  // The give-up is the touch's: its button takes it (not the hand below the window).
  EXPECT_NE(run.Text().find(" -> Btn_GiveUp\n"), std::string::npos);
  EXPECT_FALSE(run.Has("  reply    <- SATGE_LOG_UPDATE"));
  const auto characters = m_world->Characters("100000000501");
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_TRUE(characters[0].stageClears.empty());
}

}  // namespace

namespace {

// A reply of the world, rewritten: `field`'s value in its JSON body replaced by `text`.
std::string WithValue(std::string body, const std::string& field, const std::string& text) {
  const std::string key = "\"" + field + "\":";
  const size_t at = body.find(key);
  if (at == std::string::npos) return body;
  const size_t from = at + key.size();
  const size_t to = body.find_first_of(",}", from);
  return body.replace(from, to - from, text);
}

// The server misbehaves in the fight and afterwards, each in a new world: the
// player is never stranded. A refused or unanswered leave offers the result's
// exit again; an unknown phase state leaves the fight playable; a server that
// falls silent ends at the lost-connection prompt, whose OK reconnects; damage
// values no server can mean show no text, and HP stays within 0 and its maximum.
TEST_F(BattleRoadTest, EachBrokenAnswerInTheFightLeavesThePlayerAWayOut) {
  using testsupport::ServerFrame;
  using testsupport::ServerReply;
  using Replies = std::vector<ServerReply>;
  using Answer = std::function<Replies(const ServerFrame&)>;
  const std::string road = RoadToBattle();
  const std::string kWin =
      "play-cards until GUIWindowBattleResultMain 60\nwait object Btn_Confirm 30\ntap Btn_Confirm\n"
      "wait object Btn_Exit 30\ntap Btn_Exit\n";
  const std::string kBack = "wait mode OpenField 60\nwait avatar 30\n";
  const int16_t kLeave = static_cast<int16_t>(OperationCode::LEAVE_BATTLE_FIELD);
  constexpr int16_t kSequence = static_cast<int16_t>(OperationCode::PHASE_START_SEQUENCE);
  const int16_t kDamage = static_cast<int16_t>(OperationCode::SPELL_DAMAGE);
  const int16_t kUpdate = static_cast<int16_t>(OperationCode::UPDATE_OBJECT);
  // The world's answer to the first request of `op` replaced by `first` (its
  // later answers are the world's).
  auto firstAnswer = [this](int16_t op, Replies first) {
    Answer world = m_game->ScriptOf(op);
    auto used = std::make_shared<std::atomic<bool>>(false);
    m_game->Script(op, [world, first, used](const ServerFrame& f) { return used->exchange(true) ? world(f) : first; });
  };
  // Every answer of the world to `op` passed through `rewrite`.
  auto rewriteAnswers = [this](int16_t op, std::function<Replies(Replies)> rewrite) {
    Answer world = m_game->ScriptOf(op);
    m_game->Script(op, [world, rewrite](const ServerFrame& f) { return rewrite(world(f)); });
  };
  struct Case {
    std::string name;
    std::function<void()> inject;
    std::function<void()> prepare;
    std::string steps;               // after the road into the fight
    std::vector<std::string> shows;  // lines the run prints ("console: ...": a warning of the client)
    int leaves = 1;                  // LEAVE_BATTLE_FIELD requests
  };
  const float waitTimeOut = GPacketWaitUiMgr::TimeOutSeconds;
  const std::vector<Case> cases = {
      // The refusal's message over the result; the back key (the exit is shown
      // again) leaves for good.
      {"LEAVE_BATTLE_FIELD refused",
       [&] { firstAnswer(kLeave, {{kLeave, static_cast<int16_t>(ErrorCode::WrongRequest), ""}}); }, nullptr,
       kWin + "wait window GUIMsgBox 30\ntap OnlyOKButton\nwait closed GUIMsgBox 10\nwait object Btn_Exit 10\n"
              "press back\n" + kBack,
       {"  reply    <- LEAVE_BATTLE_FIELD", "window shown: GUIMsgBox [공지 | System Error. ErrorCode[600] | 확인]",
        "console: LEAVE_BATTLE_FIELD refused: WrongRequest", "mode: OpenField"},
       2},
      // No answer within the wait's time-out: its message, and the exit again.
      {"LEAVE_BATTLE_FIELD never answered", [&] { firstAnswer(kLeave, {}); },
       [] { GPacketWaitUiMgr::TimeOutSeconds = 2.0f; },
       kWin + "wait window GUIMsgBox 30\ntap OnlyOKButton\nwait object Btn_Exit 10\ntap Btn_Exit\n" + kBack,
       {"console: WaitProtocol time-out: no answer to LEAVE_BATTLE_FIELD", "window shown: GUIMsgBox",
        "mode: OpenField"},
       2},
      // The fight's first step names a state the cave's graph lacks, and no
      // result follows: the graph begins at its start and the hand wins the fight.
      {"PHASE_START_SEQUENCE to an unknown state without a result",
       [&] {
         rewriteAnswers(static_cast<int16_t>(OperationCode::GAME_DECK_CHOICE), [](Replies replies) {
           for (ServerReply& r : replies)
             if (r.opCode == kSequence) r.body = R"({"Id":777})";
           return replies;
         });
       },
       nullptr, kWin + kBack,
       {"console: PHASE_START_SEQUENCE: the phase graph GoblinCave has no state 777", "  request  -> CARD_USE",
        "result: won", "mode: OpenField"}},
      // Both steps of the fight (the scout's warning, then the fight) name
      // states the cave's graph lacks: the graph begins at its start with the
      // first, so the hand plays while the server still holds the fight back
      // (the warning is made long enough for that) and refuses the card; the
      // card comes back, the second step changes nothing, and the hand wins.
      {"both PHASE_START_SEQUENCE steps to unknown states",
       [&] {
         standins::WorldSettings unknown = m_worldSettings;
         standins::FightScript& cave = unknown.fights.at(0);
         cave.prelude = 777;
         cave.preludeSeconds = 6;
         cave.phase = 778;
         NewWorld(unknown);
       },
       nullptr, kWin + kBack,
       {"console: PHASE_START_SEQUENCE: the phase graph GoblinCave has no state 777",
        "console: CARD_USE refused: WrongRequest",
        "console: PHASE_START_SEQUENCE: the phase graph GoblinCave has no state 778", "result: won",
        "mode: OpenField"}},
      // Damage no server can mean on the first hits, HP above the goblin's
      // maximum, and a hit on a goblin that has fallen with HP below 0.
      {"damage values out of range and hits on the fallen",
       [&] {
         auto hits = std::make_shared<int>(0);
         rewriteAnswers(static_cast<int16_t>(OperationCode::CARD_USE_CONTROL), [=](Replies replies) {
           static const char* const kBad[] = {"1e30", "-1000", "2147484000", "1e39"};
           Replies out;
           for (ServerReply& r : replies) {
             if (r.opCode == kDamage && *hits < 4) r.body = WithValue(r.body, "Damage", kBad[*hits]);
             if (r.opCode == kUpdate && r.body.find("\"Hp\":") != std::string::npos && (*hits)++ == 0)
               r.body = WithValue(r.body, "Hp", "999");
             out.push_back(r);
             if (r.opCode == kUpdate && r.body.find("\"Hp\":0}") != std::string::npos) {
               // The fallen goblin is hit once more and sent below 0.
               ServerReply again = *std::find_if(replies.begin(), replies.end(),
                                                 [&](const ServerReply& d) { return d.opCode == kDamage; });
               again.body = WithValue(again.body, "Damage", "30");
               out.push_back(again);
               out.push_back({kUpdate, 0, WithValue(r.body, "Hp", "-55")});
             }
           }
           return out;
         });
       },
       nullptr, kWin + kBack, {"console: Damage of ", "result: won", "mode: OpenField"}},
      // Nothing from the server once the first card is played (pings unanswered
      // too): the lost-connection prompt, and its OK reconnects to the open field.
      {"a silent server",
       [&] {
         m_onLine = [this](const std::string& line) {
           if (line == "  reply    <- CARD_USE") m_game->SetSilent(true);
           if (line.rfind("window shown: GUIMsgBox", 0) == 0) m_game->SetSilent(false);
         };
       },
       [] { KavraClient::GetKnobs().silenceLimit = std::chrono::seconds(3); },
       "play-cards until GUIMsgBox 60\nwait text 접속이 종료 되었습니다. 다시 접속 하시겠습니까? in 10\ntap OKButton\n" +
           kBack,
       {"window shown: GUIMsgBox [경고 | 접속이 종료 되었습니다. 다시 접속 하시겠습니까? | 확인 | 취소]",
        "console: No answer from the server for 3 s", "  request  -> PLAYER_SELECT", "mode: OpenField"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogRow logRow(*this, c.name);
    fs::remove_all(Persistent());
    NewWorld(m_worldSettings);
    m_onLine = nullptr;
    if (c.inject) c.inject();
    const RoadRun run = PlayText(road + c.steps, c.prepare);
    m_onLine = nullptr;
    m_game->SetSilent(false);
    GPacketWaitUiMgr::TimeOutSeconds = waitTimeOut;
    SCOPED_TRACE(run.Text());
    EXPECT_EQ(run.code, 0);
    EXPECT_THAT(run.lines.back(), ::testing::StartsWith("road: done ("));
    for (const std::string& line : c.shows)
      EXPECT_TRUE(line.rfind("console: ", 0) == 0 ? run.Text().find(line) != std::string::npos : run.Has(line)) << line;
    EXPECT_EQ(run.Starting("  request  -> LEAVE_BATTLE_FIELD").size(), static_cast<size_t>(c.leaves));
    // What the player saw: no damage text no server can mean, HP within 0 and
    // the goblins' 60, no hit on a fallen goblin.
    for (const std::string& line : run.lines) {
      for (const char* text : {"1E+30", "-1000", "2.147484E+09", "Infinity", "HP -", "HP 999"})
        EXPECT_EQ(line.find(text), std::string::npos) << line;
      if (line.rfind("damage: ", 0) == 0) { EXPECT_LE(std::stoi(line.substr(8)), 60) << line; }
    }
  }
}

}  // namespace
