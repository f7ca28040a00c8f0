// The touch script's reading: what it takes and how it says where a script is wrong.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <thread>

#include "app/RoadReport.h"
#include "app/TouchScript.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetCollider.h"
#include "engine/physics/Collider.h"
#include "world/GFieldLayers.h"
#include "support/EngineTest.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/WorldFixture.h"
#include "net/protocol/ObjectGuid.h"
#include "world/avatar/GAvatar.h"
#include "support/UITest.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "engine/Camera.h"
#include "engine/MainThreadQueue.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/KavraEngine.h"
#include "player/GUserDataMgr.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "combat/battle/GBattleControl.h"
#include "engine/Input.h"
#include "engine/widgets/InterfaceCamera.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"

namespace {

TEST(TouchScriptTest, ReadsStepsAndConditionsAndSkipsCommentsAndBlankLines) {
  std::string error;
  auto script = TouchScript::Parse(
      "# a road\n\nwait window Login|Title 60   # either\ntap TouchPlay\n"
      "when window Lobby_CharacterCreate: type NameInput 용사 Hero\nwait arrive 12 10 1.5 30\npress cancel\n"
      "press back\nwait closed GUIMsgBox 5\nshow GUIMission_PeriodWindow\n"
      "wait mode TutorialField|CharacterSelect 60\nwhen mode TutorialField: wait tutorial Wake up in 60\n"
      "unless level 5: tap-field 14 12\nwalk 5 9.5\nwalk 5 9.5 1 30\n"
      "drag 400 400 80 0 60\ndrag 400 400 80 0 1.5s\naim\naim 30\n",
      error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->StepCount(), 17u);
  EXPECT_EQ(script->Current(), "wait window Login|Title 60");
}

TEST(TouchScriptTest, NamesTheLineAndTheReasonOfAStepItCannotRead) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"wait window Login\njump TouchPlay\n", "line 2: unknown step \"jump\""},
      {"wait\n", "line 1: \"wait\" is not a step"},
      {"wait weather sunny\n", "line 1: \"wait weather sunny\" is not a step"},
      {"wait arrive 12\n", "line 1: \"wait arrive 12\" is not a step"},
      {"wait seconds soon\n", "line 1: \"wait seconds soon\" is not a step"},
      {"tap-at 10 ten\n", "line 1: \"tap-at 10 ten\" is not a step"},
      {"tap\n", "line 1: \"tap\" is not a step"},
      {"press maybe\n", "line 1: \"press maybe\" is not a step"},
      {"\n\nwhen window Login tap TouchPlay\n", "line 3: write \"when window NAME: STEP\""},
      {"when Login: tap TouchPlay\n", "line 1: write \"when window NAME: STEP\""},
      {"when mode: tap TouchPlay\n", "line 1: write \"when window NAME: STEP\" or \"when mode MODE: STEP\""},
      {"wait tutorial\n", "line 1: \"wait tutorial\" is not a step"},
      {"unless weather sunny: tap Go\n", "line 1: write \"when window NAME: STEP\""},
      {"when shown Claim Button: tap Go\n", "line 1: write \"when window NAME: STEP\""},
      {"when text Guild Hero tap Go\n", "line 1: write \"when window NAME: STEP\""},
      {"unless text Guild Hero:\n", "line 1: write \"when window NAME: STEP\""},
      {"when shown :\n", "line 1: write \"when window NAME: STEP\""},
      {"unless level five: tap Go\n", "line 1: write \"when window NAME: STEP\""},
      {"when level 5 6: tap Go\n", "line 1: write \"when window NAME: STEP\""},
      {"when shown Go: unless Go: tap Go\n", "line 1: write \"when window NAME: STEP\""},
      {"wait closed\n", "line 1: \"wait closed\" is not a step"},
      {"press back now\n", "line 1: \"press back now\" is not a step"},
      {"show\n", "line 1: \"show\" is not a step"},
      {"walk 5\n", "line 1: \"walk 5\" is not a step"},
      {"walk 5 north\n", "line 1: \"walk 5 north\" is not a step"},
      {"walk 5 9.5 1 30 40\n", "line 1: \"walk 5 9.5 1 30 40\" is not a step"},
      {"drag 400 400 80 0\n", "line 1: \"drag 400 400 80 0\" is not a step"},
      {"drag 400 400 80 0 0s\n", "line 1: \"drag 400 400 80 0 0s\" is not a step"},
      {"drag 400 400 80 0 s\n", "line 1: \"drag 400 400 80 0 s\" is not a step"},
      {"drag 400 400 80 0 2m\n", "line 1: \"drag 400 400 80 0 2m\" is not a step"},
      {"aim soon\n", "line 1: \"aim soon\" is not a step"},
      {"aim 30 40\n", "line 1: \"aim 30 40\" is not a step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(TouchScript::Parse(c.text, error));
    EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
  }
  std::string error;
  EXPECT_FALSE(TouchScript::Load("/nonexistent/road.touch", error));
  EXPECT_EQ(error, "/nonexistent/road.touch cannot be read");
}

// An included file's steps take its place, found beside the including one;
// its faults name the file and its line.
TEST(TouchScriptTest, IncludesTheStepsOfAnotherFileInItsPlace) {
  testsupport::TempDir dir;
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(dir.File("launch.touch"), "wait window Login\ntap TouchPlay\n"));
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(dir.File("day.touch"), "include launch.touch  # first\nwait avatar\n"));
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(dir.File("broken.touch"), "wait avatar\n\njump\n"));
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(dir.File("self.touch"), "include self.touch\n"));
  std::string error;
  auto day = TouchScript::Load(dir.File("day.touch"), error);
  ASSERT_TRUE(day) << error;
  EXPECT_EQ(day->StepCount(), 3u);
  EXPECT_EQ(day->Current(), "wait window Login");
  // An absolute path is taken as it stands.
  auto absolute = TouchScript::Parse("include " + dir.File("day.touch") + "\ntap Menu\n", error);
  ASSERT_TRUE(absolute) << error;
  EXPECT_EQ(absolute->StepCount(), 4u);

  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"wait avatar\ninclude broken.touch\n", "broken.touch line 3: unknown step \"jump\""},
      {"include missing.touch\n", "line 1: " + dir.File("missing.touch") + " cannot be read"},
      {"include\n", "line 1: write \"include FILE\""},
      {"include a b\n", "line 1: write \"include FILE\""},
      {"include self.touch\n", "self.touch line 1: includes nest deeper than 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(TouchScript::Parse(c.text, error, dir.path()));
    EXPECT_EQ(error.substr(0, c.error.size()), c.error);
  }
}

// The conditions of a step, as a second run of a day meets them: what the
// first run made shows, and the steps that would make it again are skipped.
class TouchScriptConditionTest : public testsupport::EngineTest {
 protected:
  // A window: a panel on the virtual screen, where the report looks for them.
  engine::GameObject* Window(const char* name) {
    if (!m_screen) {
      m_screen = engine::GameObject::Create("Screen");
      m_screen->AddComponent<engine::InterfaceRoot>();
    }
    engine::GameObject* window = engine::GameObject::Create(name, m_screen->transform());
    window->AddComponent<engine::Panel>();
    return window;
  }
  // Plays the script frame by frame, from frame `from`, at most `frames`
  // frames while it runs.
  void Play(TouchScript& script, RoadReport& report, int from, int frames) {
    for (int frame = from; frame < from + frames && script.state() == TouchScript::State::Running; ++frame) {
      script.BeforeFrame(report);
      Step();
      report.AfterFrame(frame);
      script.AfterFrame(report, frame / 30.0);
    }
  }
  engine::GameObject* m_screen = nullptr;
};

TEST_F(TouchScriptConditionTest, WhenAndUnlessRunOrSkipTheirStepByWindowObjectTextAndMode) {
  engine::GameObject* window = Window("GUIGuildWindow");
  engine::GameObject::Create("Name", window->transform())->AddComponent<engine::Label>()->SetText("Guild Hero");
  engine::GameObject::Create("ClaimButton", window->transform());
  engine::GameObject::Create("DoneMark", window->transform())->SetActive(false);
  engine::GameObject* row = engine::GameObject::Create("Row", window->transform());
  engine::GameObject::Create("Claim", row->transform());
  std::string error;
  auto script = TouchScript::Parse(
      "when shown ClaimButton: wait seconds 0\n"
      "unless shown ClaimButton: wait seconds 0\n"
      "when shown DoneMark: wait seconds 0\n"
      "unless shown DoneMark: wait seconds 0\n"
      "when shown GUIGuildWindow/ClaimButton: wait seconds 0\n"
      "when shown GUIGuildWindow/Claim: wait seconds 0\n"  // at any depth below
      "when shown GUIGuildWindow/Nothing: wait seconds 0\n"
      "wait closed GUIMailWindow 1\n"
      "when text Guild Hero: wait seconds 0\n"
      "unless text Guild Hero: wait seconds 0\n"
      "when text Lonely: wait seconds 0\n"
      "unless window GUIGuildWindow: wait seconds 0\n"
      "unless window GUIMailWindow: wait seconds 0\n"
      "unless mode OpenField: wait seconds 0\n"
      // Conditions in a row: each must hold.
      "when shown ClaimButton: unless shown DoneMark: wait seconds 0\n"
      "when shown ClaimButton: when shown DoneMark: wait seconds 0\n"
      "unless shown DoneMark: when text Lonely: wait seconds 0\n",
      error);
  ASSERT_TRUE(script) << error;
  std::vector<std::string> skipped;
  RoadReport report([&](const std::string& line) {
    if (line.rfind("script: skipped", 0) == 0) skipped.push_back(line);
  });
  Play(*script, report, 1, 99);
  EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
  EXPECT_EQ(skipped, (std::vector<std::string>{
                         "script: skipped \"unless shown ClaimButton: wait seconds 0\" (ClaimButton shows)",
                         "script: skipped \"when shown DoneMark: wait seconds 0\" (no DoneMark shown)",
                         "script: skipped \"when shown GUIGuildWindow/Nothing: wait seconds 0\" (no GUIGuildWindow/Nothing "
                         "shown)",
                         "script: skipped \"unless text Guild Hero: wait seconds 0\" (a window shows \"Guild Hero\")",
                         "script: skipped \"when text Lonely: wait seconds 0\" (no window shows \"Lonely\")",
                         "script: skipped \"unless window GUIGuildWindow: wait seconds 0\" (the window GUIGuildWindow "
                         "shows)",
                         "script: skipped \"when shown ClaimButton: when shown DoneMark: wait seconds 0\" (no DoneMark "
                         "shown)",
                         "script: skipped \"unless shown DoneMark: when text Lonely: wait seconds 0\" (no window shows "
                         "\"Lonely\")",
                     }));
}

// A mode's steps that its vitality pays for: "when vp N" holds at N or more,
// and with no player data at all it does not hold.
TEST_F(TouchScriptConditionTest, WhenVpRunsItsStepOnlyWhileTheVitalityIsAtLeastN) {
  std::string error;
  const std::string text =
      "when vp 30: wait seconds 0\n"
      "when vp 31: wait seconds 0\n"
      "unless vp 31: wait seconds 0\n"
      "unless vp 30: wait seconds 0\n";
  auto Skipped = [&](const std::function<void()>& prepare) {
    auto script = TouchScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    std::vector<std::string> skipped;
    if (!script) return skipped;
    RoadReport report([&](const std::string& line) {
      if (line.rfind("script: skipped", 0) == 0) skipped.push_back(line);
    });
    prepare();
    Play(*script, report, 1, 29);
    EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
    return skipped;
  };
  EXPECT_FALSE(GUserDataMgr::IsSafe());
  EXPECT_EQ(Skipped([] {}), (std::vector<std::string>{
                                "script: skipped \"when vp 30: wait seconds 0\" (vitality below 30)",
                                "script: skipped \"when vp 31: wait seconds 0\" (vitality below 31)",
                            }))
      << "no player data: no vitality";
  EXPECT_EQ(Skipped([] {
              ASSERT_NE(GUserDataMgr::Get(), nullptr);
              GUserDataMgr::Get()->VP = 30;
            }),
            (std::vector<std::string>{
                "script: skipped \"when vp 31: wait seconds 0\" (vitality below 31)",
                "script: skipped \"unless vp 30: wait seconds 0\" (vitality 30 or more)",
            }));
  EXPECT_FALSE(TouchScript::Parse("when vp lots: tap Go\n", error));
}

// "wait answers" holds while the wait indicator of a request shows.
TEST_F(TouchScriptConditionTest, WaitAnswersHoldsWhileARequestWaitsForItsAnswer) {
  engine::GameObject* waiting = Window("GPacketWaitWindow");
  engine::GameObject::Create("Op", waiting->transform())->AddComponent<engine::Label>()->SetText("MAIL_LIST");
  std::string error;
  auto script = TouchScript::Parse("wait answers 30\n", error);
  ASSERT_TRUE(script) << error;
  RoadReport report([](const std::string&) {});
  auto run = [&](int from, int frames) { Play(*script, report, from, frames); };
  run(1, 30);
  EXPECT_EQ(script->state(), TouchScript::State::Running);
  waiting->SetActive(false);  // the answer came
  run(31, 10);
  EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
}

// A drag held in seconds keeps the finger down that much game time from its
// down, whatever the frames' lengths (the joystick's lesson holds it two
// seconds): it lifts in the frame after the one in which the hold has passed,
// neither right after its move nor a hold's length after the move's end.
TEST_F(TouchScriptConditionTest, ADragHeldInSecondsLiftsOnceThatMuchGameTimeHasPassedSinceItsDown) {
  std::string error;
  auto script = TouchScript::Parse("drag 400 400 80 0 2s\n", error);
  ASSERT_TRUE(script) << error;
  RoadReport report([](const std::string&) {});
  // Frames of uneven lengths: the move's four frames take longer than any one.
  const float lengths[] = {0.25f, 0.02f, 0.13f};
  std::vector<double> down;  // the game time of each frame the finger is down in
  for (int frame = 0; frame < 100 && script->state() == TouchScript::State::Running; ++frame) {
    script->BeforeFrame(report);
    Step(1, lengths[frame % 3]);
    if (engine::Input::touchCount() == 1 && engine::Input::GetTouch(0).phase != engine::TouchPhase::Ended)
      down.push_back(engine::Time::unscaledTime());
    report.AfterFrame(frame + 1);
    script->AfterFrame(report, engine::Time::timeAsDouble());
  }
  EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
  ASSERT_GE(down.size(), 2u);
  EXPECT_GE(down.back() - down.front(), 2.0) << "held two seconds from the down";
  EXPECT_LT(down[down.size() - 2] - down.front(), 2.0) << "and lifted in the frame after";
}

// A handler of a message that answers the request of its own op code.
template <OperationCode Op>
class Handler_Answers : public KavraHandler {
  TCP_COMMAND_ATTRIBUTE(Op, true)

 protected:
  bool OnHandle(KavraClient*, const KavraResponse&) override { return true; }
};

// The network engine with two requests that their own op codes answer,
// connected to a stand-in game server on loopback.
class TouchScriptAnswersTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    m_source = KavraEngine::HandlerSource;
    KavraEngine::HandlerSource = [] {
      KavraEngine::HandlerSet set;
      set.push_back(std::make_unique<Handler_Answers<OperationCode::STAGE_MODE_ARENA>>());
      set.push_back(std::make_unique<Handler_Answers<OperationCode::RANK_ARENA>>());
      return set;
    };
    m_timeOut = GPacketWaitUiMgr::TimeOutSeconds;
  }
  void TearDown() override {
    testsupport::EndMainThreadReads();
    MasterDataTest::TearDown();
    KavraEngine::HandlerSource = m_source;
    GPacketWaitUiMgr::TimeOutSeconds = m_timeOut;
  }
  // Runs the script frame by frame (up to `frames`, each once the server's
  // next message is in, or after 20 ms without one) while it runs and `more`
  // holds.
  void Run(TouchScript& script, RoadReport& report, int frames, const std::function<bool()>& more = [] { return true; }) {
    for (int i = 0; i < frames && script.state() == TouchScript::State::Running && more(); ++i) {
      script.BeforeFrame(report);
      if (KavraEngine* kavra = KavraEngine::Current(); kavra && kavra->Peer && kavra->IsConnected())
        kavra->Peer->WaitReadable(std::chrono::milliseconds(20));
      Step();
      report.AfterFrame(++m_frame);
      script.AfterFrame(report, m_frame / 30.0);
    }
  }
  static int16_t Op(OperationCode op) { return static_cast<int16_t>(op); }
  // The bodies of a unit's walk to (X, Z) and of its stop at (X, Z), as the
  // server sends them.
  static std::string Place(float x, float z) {
    return R"({"X":)" + std::to_string(x) + R"(,"Y":0,"Z":)" + std::to_string(z) + "}";
  }
  static std::string WalkOf(uint64_t unit, float x, float z) {
    return R"({"ObjectId":)" + std::to_string(unit) + R"(,"CurrentPos":{},"Destination":)" + Place(x, z) + "}";
  }
  static std::string StopOf(uint64_t unit, float x, float z) {
    return R"({"ObjectId":)" + std::to_string(unit) + R"(,"Pos":)" + Place(x, z) + "}";
  }
  // Connects the engine to the stand-in on loopback and reads the script to
  // run against it (none when either fails).
  std::optional<TouchScript> Connected(testsupport::StandInGameServer& server, const std::string& text) {
    if (!testsupport::ConnectOnMainThread(*m_engine, server)) {
      ADD_FAILURE() << "no connection to the stand-in";
      return std::nullopt;
    }
    std::string error;
    auto script = TouchScript::Parse(text, error);
    EXPECT_TRUE(script) << error;
    return script;
  }

  std::function<KavraEngine::HandlerSet()> m_source;
  float m_timeOut = 0;
  int m_frame = 0;
};

// The same with the world's content and the avatar, a Warrior, in the field:
// its walks and its cards.
class TouchScriptAvatarTest : public TouchScriptAnswersTest {
 protected:
  void SetUp() override {
    TouchScriptAnswersTest::SetUp();
    testsupport::SetUpWorldContent();
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"});
    me.data.Job = 1;
    ASSERT_NE(me.Make(), nullptr);
  }
  void TearDown() override {
    me.Remove();
    TouchScriptAnswersTest::TearDown();
  }
  testsupport::LocalAvatar me{ObjectGuid(7, HighId::Player).Full};
};

// "wait answers" waits for every request owed an answer, whatever the wait
// indicator shows: the arena's information, whose indicator the ranking's
// request took over, until its refusal comes; a request never answered is
// given up with the indicator's time-out.
TEST_F(TouchScriptAnswersTest, WaitAnswersWaitsForEveryRequestOwedAnAnswer) {
  testsupport::StandInGameServer server;
  server.Script(Op(OperationCode::RANK_ARENA), {{Op(OperationCode::RANK_ARENA), 0, "{}"}});
  auto script = Connected(server, "wait answers 30\nwait answers 30\n");
  ASSERT_TRUE(script);
  std::vector<std::string> lines;
  RoadReport report([&](const std::string& line) { lines.push_back(line); });
  KavraEngine* kavra = KavraEngine::Get();
  GPacketWaitUiMgr* wait = GPacketWaitUiMgr::Get();
  kavra->SendData(OperationCode::STAGE_MODE_ARENA);
  kavra->SendData(OperationCode::RANK_ARENA);  // the indicator now waits for this one
  EXPECT_EQ(wait->GetSendOpCode(), OperationCode::RANK_ARENA);
  Run(*script, report, 300, [&] { return wait->IsWaiting(); });
  ASSERT_FALSE(wait->IsWaiting());  // the ranking's answer came
  Run(*script, report, 30);
  EXPECT_EQ(script->StepsDone(), 0u);
  EXPECT_EQ(report.Unanswered(), std::vector<OperationCode>{OperationCode::STAGE_MODE_ARENA});
  ASSERT_TRUE(server.Send(Op(OperationCode::STAGE_MODE_ARENA), 600, ""));
  Run(*script, report, 300, [&] { return script->StepsDone() == 0; });
  EXPECT_EQ(script->StepsDone(), 1u) << script->failure();
  EXPECT_TRUE(report.Unanswered().empty());

  // Never answered: given up once the client's own wait would give up on it.
  GPacketWaitUiMgr::TimeOutSeconds = 2.0f;
  kavra->SendData(OperationCode::STAGE_MODE_ARENA);
  Run(*script, report, 30);
  EXPECT_EQ(script->StepsDone(), 1u);
  Run(*script, report, 60);
  EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
}

// Besides the requests of the wait rules, the server owes the client a walk's
// stop and a battle card's answer: the run's clock goes at the wall's pace
// while they are on their way. A walk's echo starts it; the server's stop of
// the avatar at the walk's destination ends it (another unit's walk or stop
// does not), and so do its refusal, a stop or stick move of the client's own,
// a field's load and the client's picking a character or leaving the game; a
// card's answer (to its use, or to its battle control's choice) is a message
// of its op code, and one never answered is given up with the indicator's
// time-out. A target the client picks is owed nothing: no message answers it.
TEST_F(TouchScriptAvatarTest, TheServerOwesAWalksStopAndABattleCardsAnswer) {
  testsupport::StandInGameServer server;  // answers nothing by itself
  auto script = Connected(server, "wait seconds 1000\n");
  ASSERT_TRUE(script);
  RoadReport report([](const std::string&) {});
  KavraEngine* kavra = KavraEngine::Get();
  // Frames until the report owes `owes` (at most 100).
  auto until = [&](bool owes) {
    Run(*script, report, 100, [&] { return report.ServerOwes() != owes; });
    return report.ServerOwes() == owes;
  };
  const uint64_t other = ObjectGuid(8, HighId::Player).Full;
  EXPECT_FALSE(report.ServerOwes());
  const size_t before = server.Messages().size();

  kavra->SendData(OperationCode::MOVE_TO_LOCATION);
  EXPECT_TRUE(until(true));
  ASSERT_TRUE(server.WaitForMessages(before + 1));
  ASSERT_TRUE(server.Send(Op(OperationCode::MOVE_TO_LOCATION), 0, WalkOf(other, 12, 10)));  // another player's walk
  ASSERT_TRUE(server.Send(Op(OperationCode::MOVE_TO_LOCATION), 0, WalkOf(me.objectId, 12, 10)));  // the echo: it begins
  ASSERT_TRUE(server.Send(Op(OperationCode::MOVE_STICK), 0, "{}"));  // another player's stick
  ASSERT_TRUE(server.Send(Op(OperationCode::MOVE_STOP), 0, StopOf(other, 12, 10)));
  Run(*script, report, 20);
  EXPECT_TRUE(report.ServerOwes()) << "the walk goes on until its own stop, whatever other units do";
  EXPECT_TRUE(report.Unanswered().empty()) << "a walk is no request of the wait rules";
  ASSERT_TRUE(server.Send(Op(OperationCode::MOVE_STOP), 0, StopOf(me.objectId, 12, 10)));
  EXPECT_TRUE(until(false)) << "the server's stop of the avatar ends it";

  // What else ends a walk: the client's own stop or stick move, the walk's
  // refusal (outside the field), a field's load (the server drops a walk of
  // a session that has left its field), asked for or ordered, and the
  // session's leaving the field for a character's choice or the game's end.
  const struct {
    const char* what;
    bool echoed;  // the walk's echo comes before the end
    std::function<void()> end;
  } ends[] = {
      {"the client's own stop", true, [&] { kavra->SendData(OperationCode::MOVE_STOP); }},
      {"the client's own stick move", true, [&] { kavra->SendData(OperationCode::MOVE_STICK); }},
      {"its refusal", false, [&] { ASSERT_TRUE(server.Send(Op(OperationCode::MOVE_TO_LOCATION), 4, "")); }},
      {"a field the client asks for", true, [&] { kavra->SendData(OperationCode::LOAD_FIELD); }},
      {"a field the server orders", true, [&] { ASSERT_TRUE(server.Send(Op(OperationCode::LOAD_FIELD), 0, "{}")); }},
      {"a character the client picks", true, [&] { kavra->SendData(OperationCode::PLAYER_SELECT); }},
      {"the client's leaving the game", true, [&] { kavra->SendData(OperationCode::GAME_EXIT); }},
  };
  for (const auto& e : ends) {
    SCOPED_TRACE(e.what);
    kavra->SendData(OperationCode::MOVE_TO_LOCATION);
    EXPECT_TRUE(until(true));
    if (e.echoed) {
      ASSERT_TRUE(server.Send(Op(OperationCode::MOVE_TO_LOCATION), 0, WalkOf(me.objectId, 12, 10)));
      Run(*script, report, 2);
      EXPECT_TRUE(report.ServerOwes());
    }
    e.end();
    EXPECT_TRUE(until(false));
  }

  for (OperationCode card : {OperationCode::CARD_USE, OperationCode::CARD_USE_CONTROL}) {
    SCOPED_TRACE(ToString(card));
    kavra->SendData(card);
    EXPECT_TRUE(until(true));
    ASSERT_TRUE(server.Send(Op(OperationCode::PHASE_START), 0, "{}"));
    Run(*script, report, 20);
    EXPECT_TRUE(report.ServerOwes()) << "another message answers no card";
    ASSERT_TRUE(server.Send(Op(card), 0, "{}"));
    EXPECT_TRUE(until(false)) << "the card's answer";
  }

  kavra->SendData(OperationCode::GAME_SELECT_TARGET);
  Run(*script, report, 2);
  EXPECT_FALSE(report.ServerOwes()) << "a target picked is owed nothing";

  GPacketWaitUiMgr::TimeOutSeconds = 1.0f;
  kavra->SendData(OperationCode::CARD_USE_CONTROL);
  EXPECT_TRUE(until(true));
  const int sentAt = m_frame;
  Run(*script, report, 400, [&] { return report.ServerOwes(); });
  EXPECT_FALSE(report.ServerOwes()) << "given up with the indicator's time-out";
  EXPECT_GE(m_frame - sentAt, 25) << "a second of frames";
}

// A stop that belongs to an earlier move ends no newer walk: the echo of a
// stop the client sent before the walk, an earlier walk's stop sent before
// the server had the newer walk (or written just after its echo), nor an
// earlier walk's refusal. The walk stays owed and "wait stop" waits on; the
// walk's own stop, at its destination once every walk asked for has been
// answered, ends both.
TEST_F(TouchScriptAvatarTest, AStopOfAnEarlierMoveEndsNoNewerWalk) {
  testsupport::StandInGameServer server;  // answers nothing by itself
  ASSERT_TRUE(Connected(server, ""));
  RoadReport report([](const std::string&) {});
  KavraEngine* kavra = KavraEngine::Get();
  // What passes, in order: a request the client sends, or a message of the
  // server's for the avatar (a walk's echo or refusal, a stop).
  struct Event {
    OperationCode op;
    bool fromServer = false;
    int16_t refusal = 0;
    float x = 0, z = 0;  // the echo's destination, the stop's place
  };
  auto client = [](OperationCode op) { return Event{op}; };
  auto echo = [](float x, float z) { return Event{OperationCode::MOVE_TO_LOCATION, true, 0, x, z}; };
  auto stop = [](float x, float z) { return Event{OperationCode::MOVE_STOP, true, 0, x, z}; };
  const Event refusal{OperationCode::MOVE_TO_LOCATION, true, 4};
  const OperationCode walk = OperationCode::MOVE_TO_LOCATION;
  const struct {
    const char* what;
    std::vector<Event> before;  // the walk stays owed after each
    Event end;                  // the walk's own stop
  } cases[] = {
      {"the echo of the client's stop, after the next walk's request",
       {client(OperationCode::MOVE_STOP), client(walk), stop(3.5f, 4), echo(12.3f, 10)},
       stop(12.3f, 10)},
      {"an earlier walk's stop, after the next walk's request",
       {client(walk), echo(8, 9), client(walk), stop(8, 9), echo(12.3f, 10)},
       stop(12.3f, 10)},
      {"an earlier walk's stop, written after the next walk's echo",
       {client(walk), echo(8, 9), client(walk), echo(12.3f, 10), stop(8, 9)},
       stop(12.3f, 10)},
      {"an earlier walk's refusal", {client(walk), client(walk), refusal, echo(12.3f, 10)}, stop(12.3f, 10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto idle = TouchScript::Parse("wait seconds 1000\n", error);
    auto waits = TouchScript::Parse("wait stop 30\n", error);
    ASSERT_TRUE(idle && waits) << error;
    // The wait runs from the walk's request on (before it, no walk is owed
    // and it would be met at once).
    TouchScript* script = &*idle;
    auto frame = [&] {
      script->BeforeFrame(report);
      Step();
      report.AfterFrame(++m_frame);
      script->AfterFrame(report, m_frame / 30.0);
    };
    // Passes the event and plays the frame that sees it: a message once it
    // has come (each frame waits for the socket without moving the clock).
    auto pass = [&](const Event& e) {
      if (!e.fromServer) {
        kavra->SendData(e.op);
        if (e.op == walk) script = &*waits;
        frame();
        return;
      }
      const std::string name = ToString(e.op);
      const int seen = report.Received(name);
      const std::string body = e.refusal                          ? std::string()
                               : e.op == OperationCode::MOVE_STOP ? StopOf(me.objectId, e.x, e.z)
                                                                  : WalkOf(me.objectId, e.x, e.z);
      ASSERT_TRUE(server.Send(Op(e.op), e.refusal, body));
      for (int i = 0; i < 10 && report.Received(name) == seen; ++i) {
        kavra->Peer->WaitReadable(std::chrono::seconds(1));
        frame();
      }
      ASSERT_EQ(report.Received(name), seen + 1);
    };
    for (const Event& e : c.before) {
      pass(e);
      const std::string after = "after " + ToString(e.op) + (e.fromServer ? " from the server" : " from the client");
      EXPECT_EQ(report.WalkOwed(), script == &*waits) << after;
      EXPECT_EQ(script->StepsDone(), 0u) << after;
    }
    pass(c.end);
    frame();
    EXPECT_FALSE(report.WalkOwed());
    EXPECT_EQ(waits->state(), TouchScript::State::Done) << waits->failure();
  }

  // A walk whose echo never comes is given up with the indicator's time-out,
  // whole: the next walk ends with its own stop.
  std::string error;
  auto idle = TouchScript::Parse("wait seconds 1000\n", error);
  ASSERT_TRUE(idle) << error;
  GPacketWaitUiMgr::TimeOutSeconds = 1.0f;
  kavra->SendData(walk);
  Run(*idle, report, 60, [&] { return report.WalkOwed(); });
  ASSERT_FALSE(report.WalkOwed()) << "given up";
  kavra->SendData(walk);
  ASSERT_TRUE(server.Send(Op(walk), 0, WalkOf(me.objectId, 5, 6)));
  ASSERT_TRUE(server.Send(Op(OperationCode::MOVE_STOP), 0, StopOf(me.objectId, 5, 6)));
  const int stops = report.Received("MOVE_STOP");
  Run(*idle, report, 100, [&] { return report.Received("MOVE_STOP") == stops; });
  ASSERT_EQ(report.Received("MOVE_STOP"), stops + 1);
  EXPECT_FALSE(report.WalkOwed()) << "the next walk's own stop ends it";
}

// A window tapped while a request is owed its answer may still be waiting for
// it: its blank boxes are looked for once the answer has come, however briefly
// the window has shown.
TEST_F(TouchScriptAnswersTest, AWindowTappedWhileARequestIsOwedIsLookedAtOnceTheAnswerCame) {
  GUIMgr* mgr = testsupport::MakeWindowManager();
  ASSERT_NE(mgr, nullptr);
  GUIOpenFieldWindow* hud = mgr->ShowUI<GUIOpenFieldWindow>();
  StepUntil([&] { return hud->IsVisible(); }, 10);
  ASSERT_TRUE(hud->IsVisible());
  engine::GameObject* bare = engine::GameObject::Create("Bare", hud->ContentRoot()->transform());
  bare->SetLayer(hud->gameObject()->layer());
  bare->AddComponent<engine::Widget>();
  bare->AddComponent<engine::WidgetCollider>();
  bare->AddComponent<engine::Button>();
  testsupport::StandInGameServer server;  // answers when told
  auto script = Connected(server, "tap GUIOpenFieldWindow/Bare\n");
  ASSERT_TRUE(script);
  std::vector<std::string> blanks;
  RoadReport report([&](const std::string& line) {
    if (line.rfind("blank box: GUIOpenFieldWindow ContentRoot/Bare", 0) == 0) blanks.push_back(line);
  });
  KavraEngine::Get()->SendData(OperationCode::STAGE_MODE_ARENA);
  Run(*script, report, 10);
  EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
  ASSERT_EQ(report.Unanswered(), std::vector<OperationCode>{OperationCode::STAGE_MODE_ARENA});
  EXPECT_EQ(blanks, std::vector<std::string>{});

  // The answer is sent: each frame first waits for it on the socket (a second
  // at most), so that a late delivery moves no game time past the window's
  // first second.
  ASSERT_TRUE(server.Send(Op(OperationCode::STAGE_MODE_ARENA), 600, ""));
  for (int i = 0; i < 10 && !report.Unanswered().empty(); ++i) {
    if (KavraEngine* kavra = KavraEngine::Current(); kavra && kavra->Peer && kavra->IsConnected())
      kavra->Peer->WaitReadable(std::chrono::seconds(1));
    Step();
    report.AfterFrame(++m_frame);
  }
  ASSERT_TRUE(report.Unanswered().empty());
  EXPECT_LT(engine::Time::time() - hud->ShowTime(), 1.0f);
  EXPECT_EQ(blanks, std::vector<std::string>{"blank box: GUIOpenFieldWindow ContentRoot/Bare (button)"});
  EXPECT_EQ(report.BlankCheckLine(), "blank boxes looked for in: GUIOpenFieldWindow");
}

// A connection that is down answers nothing: "wait answers" drops the requests
// still owed at once, not after the wait's time-out; while the battle
// tutorial's own server is on, which answers without a connection, they stay.
TEST_F(TouchScriptAnswersTest, ADownConnectionDropsTheRequestsStillOwedUnlessTheTutorialsServerIsOn) {
  testsupport::StandInGameServer server;  // answers nothing
  auto script = Connected(server, "wait answers 30\n");
  ASSERT_TRUE(script);
  RoadReport report([](const std::string&) {});
  KavraEngine* kavra = KavraEngine::Get();
  kavra->SendData(OperationCode::STAGE_MODE_ARENA);
  Run(*script, report, 5);
  ASSERT_EQ(report.Unanswered(), std::vector<OperationCode>{OperationCode::STAGE_MODE_ARENA});

  GVirtualServer::Get()->SetEnable(true);
  server.Close();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !kavra->IsConnected(); }));
  Run(*script, report, 5);
  EXPECT_EQ(report.Unanswered(), std::vector<OperationCode>{OperationCode::STAGE_MODE_ARENA});
  EXPECT_EQ(script->state(), TouchScript::State::Running);

  GVirtualServer::Get()->SetEnable(false);
  Run(*script, report, 1);
  EXPECT_TRUE(report.Unanswered().empty());
  Run(*script, report, 5);
  EXPECT_EQ(script->state(), TouchScript::State::Done) << script->failure();
}

// A walk or a card the battle tutorial's own server gets is owed nothing (it
// answers in the frame, or not at all); one the game server gets is given up
// at once when the connection goes down, not after the indicator's time-out.
TEST_F(TouchScriptAnswersTest, AWalkOrCardIsOwedOnlyByAConnectedGameServer) {
  testsupport::StandInGameServer server;  // answers nothing
  auto script = Connected(server, "wait seconds 1000\n");
  ASSERT_TRUE(script);
  RoadReport report([](const std::string&) {});
  KavraEngine* kavra = KavraEngine::Get();
  GVirtualServer::Get()->SetEnable(true);
  for (OperationCode op : {OperationCode::MOVE_TO_LOCATION, OperationCode::CARD_USE, OperationCode::CARD_USE_CONTROL}) {
    kavra->SendData(op);
    Run(*script, report, 2);
    EXPECT_FALSE(report.ServerOwes()) << ToString(op) << " to the tutorial's server";
  }
  GVirtualServer::Get()->SetEnable(false);

  kavra->SendData(OperationCode::MOVE_TO_LOCATION);
  kavra->SendData(OperationCode::CARD_USE);
  Run(*script, report, 2);
  ASSERT_TRUE(report.ServerOwes());
  server.Close();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !kavra->IsConnected(); }));
  Run(*script, report, 1);
  EXPECT_FALSE(report.ServerOwes()) << "given up in the frame the connection is down";
}

}  // namespace

// "aim" touches the living enemy nearest to the avatar that a touch reaches:
// one whose body lies under a control of a window is passed over for one clear
// of the controls. Without a card that aims, or with no living enemy clear of
// the controls, the step fails and says which.
class TouchScriptAimTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override {
    MasterDataTest::SetUp();
    mgr = testsupport::MakeWindowManager();
    ASSERT_NE(mgr, nullptr);
    testsupport::SetUpWorldContent();
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"});
    hud = mgr->ShowUI<GUIOpenFieldWindow>();
    StepUntil([&] { return hud->IsVisible(); }, 10);
    ASSERT_TRUE(hud->IsVisible());
    ASSERT_NE(engine::Camera::main(), nullptr);
    // The battle control, its guide held where a test puts it (its frames,
    // which would run the guide to its end, are off).
    engine::GameObject::Create("GBattleControl")->AddComponent<GBattleControl>()->SetEnabled(false);
    control = GBattleControl::Get();  // the one in the scene
    ASSERT_NE(control, nullptr);
    ASSERT_FALSE(control->enabled());
  }
  void TearDown() override {
    if (control) control->m_ActiveGuide = nullptr;  // no guide's touches to end
    me.Remove();
    MasterDataTest::TearDown();
  }
  // The screen point of a unit's body (above its feet), where an aim at an enemy touches it.
  static engine::Vector2 ScreenOfBody(const GUnit* unit) {
    const engine::Vector3 s =
        engine::Camera::main()->WorldToScreenPoint(unit->transform()->position() + engine::Vector3(0, 0.6f, 0));
    return {s.x, s.y};
  }
  GMonster* Monster(uint32_t serial, const engine::Vector3& at) {
    monsters.push_back(testsupport::PlacedUnit<GMonsterData>(ObjectGuid::GetMonsterId(serial, 2002).Full, at));
    GMonster* monster = GObjectMgr::Get()->CreateMonster(monsters.back()->ObjectId, monsters.back());
    StepUntil([&] { return !monster || monster->IsSafeRes(); }, 10);
    return monster;
  }
  // Plays "aim" with a limit of a second, each frame 1/30 s of game time and
  // 10 ms at least of the wall clock (the wait's real share passes with
  // its game time); the screen points of the touches that went down.
  std::vector<engine::Vector2> Aim(std::string& failure) {
    std::string error;
    auto script = TouchScript::Parse("aim 1\n", error);
    EXPECT_TRUE(script) << error;
    std::vector<engine::Vector2> downs;
    if (!script) return downs;
    RoadReport report([](const std::string&) {});
    for (int frame = 1; frame < 100 && script->state() == TouchScript::State::Running; ++frame) {
      script->BeforeFrame(report);
      Step();
      if (engine::Input::touchCount() && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
        downs.push_back(engine::Input::GetTouch(0).position);
      report.AfterFrame(frame);
      script->AfterFrame(report, frame / 30.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(script->state(), TouchScript::State::Running);
    failure = script->failure();
    return downs;
  }

  GUIMgr* mgr = nullptr;
  GUIOpenFieldWindow* hud = nullptr;
  GBattleControl* control = nullptr;
  testsupport::LocalAvatar me;
  std::vector<std::shared_ptr<GMonsterData>> monsters;
};

TEST_F(TouchScriptAimTest, AimsAtTheNearestLivingEnemyClearOfTheControlsOrSaysWhyNot) {
  me.data.Job = 1;
  ASSERT_NE(me.Make(), nullptr);
  const engine::Vector3 avatar = GAvatar::Get()->transform()->position();
  // The nearer enemy's body lies under a control of the field's window; the
  // farther one's is clear.
  GMonster* covered = Monster(1, avatar + engine::Vector3(1.5f, 0, 0));
  GMonster* open = Monster(2, avatar + engine::Vector3(0, 0, 2.5f));
  ASSERT_TRUE(covered && open);
  Step(2);
  const engine::Vector2 body = ScreenOfBody(covered);
  engine::GameObject* cover = engine::GameObject::Create("Cover", hud->ContentRoot()->transform());
  cover->SetLayer(hud->gameObject()->layer());
  cover->transform()->SetLocalPosition({body.x - 640, body.y - 360, 0});
  auto* widget = cover->AddComponent<engine::Widget>();
  widget->SetDimensions(80, 80);
  widget->SetDepth(1000);
  cover->AddComponent<engine::WidgetCollider>();
  Step();
  engine::InterfaceHit hit;
  ASSERT_TRUE(engine::InterfaceCamera::Raycast(body, hit));
  ASSERT_EQ(hit.object, cover) << "the nearer enemy's body lies under the control";
  ASSERT_TRUE(engine::InterfaceCamera::Raycast(ScreenOfBody(open), hit));
  ASSERT_EQ(hit.object, mgr->RootVisible()) << "the farther one's is clear: the field takes a touch there";

  std::string failure;
  EXPECT_EQ(Aim(failure), std::vector<engine::Vector2>{}) << "no card aims";
  EXPECT_TRUE(failure.ends_with("; no card aims)")) << failure;

  control->m_ActiveGuide = &control->m_Enemy;
  const std::vector<engine::Vector2> downs = Aim(failure);
  EXPECT_EQ(failure, "");
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_LT((downs[0] - ScreenOfBody(open)).magnitude(), 0.5f) << "the enemy clear of the control";

  monsters.back()->Hp = 0;  // the clear one has fallen
  EXPECT_EQ(Aim(failure), std::vector<engine::Vector2>{});
  EXPECT_TRUE(failure.ends_with("; a card aims, but no living enemy is on the screen clear of the controls)"))
      << failure;
}

// A touch on the field where a control of a window lies would reach the
// control, not the ground: the step fails and names the control; a touch
// on a free point of the field goes to the ground.
class TouchScriptFieldTest : public testsupport::EngineTest {
 protected:
  // The field point (on the ground y = 0) seen at the screen point through the main camera.
  static engine::Vector2 FieldAt(engine::Vector2 screen) {
    const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0));
    const float t = -ray.origin.y / ray.direction.y;
    const engine::Vector3 p = ray.origin + ray.direction * t;
    return {std::round(p.x * 10) / 10, std::round(p.z * 10) / 10};
  }
  static std::string Word(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
  }
  // Runs the script to its end; the lines it printed.
  std::vector<std::string> Run(TouchScript& script) {
    std::vector<std::string> lines;
    RoadReport report([&](const std::string& line) { lines.push_back(line); });
    for (int frame = 1; frame < 30 && script.state() == TouchScript::State::Running; ++frame) {
      script.BeforeFrame(report);
      Step();
      report.AfterFrame(frame);
      script.AfterFrame(report, frame / 30.0);
    }
    return lines;
  }
};

TEST_F(TouchScriptFieldTest, ATouchOnTheFieldUnderAControlFailsAndNamesIt) {
  GUIMgr* mgr = testsupport::MakeWindowManager();
  ASSERT_NE(mgr, nullptr);
  GUIOpenFieldWindow* hud = mgr->ShowUI<GUIOpenFieldWindow>();
  StepUntil([&] { return hud->IsVisible(); }, 10);
  ASSERT_TRUE(hud->IsVisible());
  ASSERT_NE(engine::Camera::main(), nullptr);
  engine::GameObject* bless = hud->FindGameObjectInChildrenByName("Btn_Bless");
  ASSERT_NE(bless, nullptr);
  const engine::Vector3 at = mgr->GetUICamera()->WorldToScreenPoint(bless->transform()->position());
  const engine::Vector2 under = FieldAt({at.x, at.y});
  const std::string x = Word(under.x), z = Word(under.y);
  std::string error;
  auto covered = TouchScript::Parse("tap-field " + x + " " + z + "\n", error);
  ASSERT_TRUE(covered) << error;
  Run(*covered);
  EXPECT_EQ(covered->state(), TouchScript::State::Failed);
  EXPECT_EQ(covered->failure(), "line 1 \"tap-field " + x + " " + z + "\": the field point (" + x + ", " + z +
                                    ") is under GUIOpenFieldWindow/.../Btn_Bless");

  // The middle of the screen shows the field.
  const engine::Vector2 free = FieldAt({640, 300});
  auto open = TouchScript::Parse("tap-field " + Word(free.x) + " " + Word(free.y) + "\n", error);
  ASSERT_TRUE(open) << error;
  const std::vector<std::string> lines = Run(*open);
  EXPECT_EQ(open->state(), TouchScript::State::Done) << open->failure();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("tap: the field at (", 0), 0u) << lines.front();
}

// A touch on the field aims at the land's height at its point, not at the
// height the avatar happens to stand at: on a rise of the land its top, off
// the land the plain (the height of no avatar).
TEST_F(TouchScriptFieldTest, ATouchOnTheFieldAimsAtTheLandsHeightAtItsPoint) {
  GUIMgr* mgr = testsupport::MakeWindowManager();
  ASSERT_NE(mgr, nullptr);
  GUIOpenFieldWindow* hud = mgr->ShowUI<GUIOpenFieldWindow>();
  StepUntil([&] { return hud->IsVisible(); }, 10);
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Vector2 rise = FieldAt({640, 300}), plain = {rise.x + 3, rise.y};
  engine::GameObject* land = engine::GameObject::Create("Rise");
  land->SetLayer(GFieldLayers::BG_Collision_Land);
  land->transform()->SetPosition({rise.x, 0.25f, rise.y});
  land->AddComponent<engine::BoxCollider>()->size = {2, 0.5f, 2};
  Step();
  for (const auto& [point, height] : {std::pair{rise, 0.5f}, std::pair{plain, 0.0f}}) {
    const std::string x = Word(point.x), z = Word(point.y);
    SCOPED_TRACE("tap-field " + x + " " + z);
    std::string error;
    auto tap = TouchScript::Parse("tap-field " + x + " " + z + "\n", error);
    ASSERT_TRUE(tap) << error;
    const std::vector<std::string> lines = Run(*tap);
    EXPECT_EQ(tap->state(), TouchScript::State::Done) << tap->failure();
    const engine::Vector3 aim = cam->WorldToScreenPoint({point.x, height, point.y});
    char screen[64];
    std::snprintf(screen, sizeof screen, "(%.0f, %.0f)", aim.x, aim.y);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "tap: the field at (" + x + ", " + z + ") = screen " + screen);
  }
}
