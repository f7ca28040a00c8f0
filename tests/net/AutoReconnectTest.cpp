// The connection status and the automatic reconnection, end to end on
// loopback: a lost connection, the prompt, the five-second wait of game time,
// the web login again, and the way back to the field or to character selection.
// The handlers of the login result, the character list and the field load are
// test doubles of what later subsystems do; the game modes are instant
// stand-ins in the real mode manager.

#include "WebLoginTestFixture.h"
#include "engine/Application.h"
#include "startup/GAutoReconnectMgr.h"
#include "ui/lobby/GUILogin.h"
#include "net/protocol/ErrorCode.h"
#include "startup/GLauncherGameMgr.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "support/InstantModes.h"

using nettest::Handler_Test;
using testsupport::ServerReply;
using testsupport::StandInGameServer;

namespace {

constexpr uint32_t kSelectedPlayer = 4242;

int16_t Op(OperationCode op) { return static_cast<int16_t>(op); }

class AutoReconnectTest : public nettest::WebLoginTestBase {
 protected:
  void SetUp() override {
    WebLoginTestBase::SetUp();
    testsupport::UseInstantMode(eModeType::CharacterSelect)->onBegin = [this](const std::any&) {
      record.push_back("ChangeMode CharacterSelect");
    };
    SetMode(eModeType::OpenField);
  }
  // The game is in that mode.
  void SetMode(eModeType m) {
    ASSERT_TRUE(testsupport::EnterInstantMode(m));
    record.clear();
    WatchCleanup();
  }
  // The world is freed: the mode manager's CleanupRes empties the tutorial
  // frames' lists, so a boss id standing there is gone; seen at the next look.
  void WatchCleanup() {
    Tutorial::GTutorialFrameMgr* frames = Tutorial::GTutorialFrameMgr::Get();
    if (armed && frames->GetBossIndex() == 0) record.push_back("CleanupRes");
    if (frames->GetBossIndex() == 0) frames->AddBossIndex(kCleanupMark);
    armed = true;
  }
  static constexpr int32_t kCleanupMark = 424242;
  bool armed = false;

  KavraEngine::HandlerSet MakeHandlers() override {
    KavraEngine::HandlerSet set;
    // LOGIN_RESULT: 611 disconnects and tries again later; success asks for the
    // character list during a reconnection.
    auto loginResult = std::make_unique<Handler_Test<OperationCode::LOGIN_RESULT>>();
    loginResult->onHandle = [](const KavraResponse& r) {
      GAutoReconnectMgr* m = GAutoReconnectMgr::Get();
      if (r.ReturnCode == static_cast<int32_t>(ErrorCode::WaitForDuplicatedAuth)) {
        KavraEngine::Get()->Disconnect();
        if (m->IsAutoStart()) m->ReTry();
      } else if (r.ReturnCode == 0 && m->IsAutoStart()) {
        GTCPSender::PlayerList();
      }
    };
    auto playerList = std::make_unique<Handler_Test<OperationCode::PLAYER_LIST, true>>();
    playerList->onHandle = [](const KavraResponse&) {
      if (GAutoReconnectMgr* m = GAutoReconnectMgr::Get(); m->IsAutoStart()) m->RecvPlayerList(kSelectedPlayer);
    };
    auto loadField = std::make_unique<Handler_Test<OperationCode::LOAD_FIELD>>();
    loadField->onHandle = [](const KavraResponse&) {
      if (GAutoReconnectMgr* m = GAutoReconnectMgr::Get(); m->IsAutoStart()) m->Finish();
    };
    set.push_back(std::move(loginResult));
    set.push_back(std::move(playerList));
    set.push_back(std::move(loadField));
    return set;
  }

  // The game server answers the session's requests as a real one does.
  void ScriptGame(StandInGameServer& game, int16_t loginResult = 0) {
    game.Script(Op(OperationCode::LOGIN_AUTH), {ServerReply{Op(OperationCode::LOGIN_RESULT), loginResult, "{}"}});
    game.Script(Op(OperationCode::PLAYER_LIST), {ServerReply{Op(OperationCode::PLAYER_LIST), 0, "{}"}});
    game.Script(Op(OperationCode::PLAYER_SELECT), {ServerReply{Op(OperationCode::LOAD_FIELD), 0, R"({"FieldId":100})"}});
  }

  // Connected and in the game, then the connection breaks (a frame the client
  // cannot read): the lost-connection box is up.
  void LoseConnection(StandInGameServer& game) {
    ConnectEngine(game);
    ForgetStatus();
    game.SendRaw(StandInGameServer::FrameWithLength(13, 0));
    ASSERT_TRUE(WaitForStatus(StatusCode::ExceptionOnReceive));
    ASSERT_NE(boxes->GetOpenBox(), nullptr);
    EXPECT_EQ(boxes->GetOpenBox()->Box().message, GConnectStatus::kDisconnectText);
    EXPECT_EQ(boxes->GetOpenBox()->Box().type, MessageBoxType::OK_Cancel);
  }

  // Steps frames of game time (1/30 s each), `seconds` in all.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 30.0f + 0.5f)); }

  size_t Count(const std::string& what) {
    WatchCleanup();
    return std::count(record.begin(), record.end(), what);
  }

  std::vector<std::string> record;
};

TEST_F(AutoReconnectTest, ALostConnectionReconnectsAfterFiveSecondsAndReturnsToTheField) {
  const eModeType modes[] = {eModeType::OpenField, eModeType::RaidField, eModeType::ArenaField};
  for (eModeType m : modes) {
    SCOPED_TRACE(ToString(m));
    SetMode(m);
    GUserDataMgr::Get()->LoginWait = false;
    StandInGameServer game;
    ScriptGame(game);
    LoseConnection(game);
    size_t requestsBefore = web->RequestCount();
    web->Script({Success(game, "key-2")});

    ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
    GAutoReconnectMgr* r = GAutoReconnectMgr::Get();
    EXPECT_TRUE(r->IsAutoStart());
    EXPECT_EQ(r->GetTargetMode(), eModeType::OpenField);
    EXPECT_TRUE(r->IsWindowShown());
    EXPECT_TRUE(record.empty());
    EXPECT_FALSE(KavraEngine::Get()->IsConnected());

    StepSeconds(4.8f);  // game time: nothing yet
    EXPECT_EQ(web->RequestCount(), requestsBefore);
    EXPECT_EQ(Count("CleanupRes"), 0u);
    // The frame in which the five seconds end: the world is cleared and the
    // login waits; the web login goes out from the next frame on.
    StepUntil([&] { return Count("CleanupRes") != 0; }, 12);
    EXPECT_EQ(Count("CleanupRes"), 1u);
    EXPECT_TRUE(GUserDataMgr::Get()->LoginWait);
    EXPECT_EQ(web->RequestCount(), requestsBefore);

    ASSERT_TRUE(StepUntil([&] { return !r->IsAutoStart(); }, std::chrono::milliseconds(5000)));
    auto requests = web->Requests();
    ASSERT_EQ(requests.size(), requestsBefore + 1);
    EXPECT_NE(requests.back().body.find(R"("Id": "login-7")"), std::string::npos);
    // The new connection: LOGIN_AUTH with the new key, the list, the same character.
    ASSERT_EQ(game.ConnectionCount(), 2);
    std::vector<std::string> second;
    for (const auto& f : game.Messages())
      if (f.connection == 1) second.push_back(ToString(static_cast<OperationCode>(f.opCode)));
    EXPECT_EQ(second, (std::vector<std::string>{"LOGIN_AUTH", "PLAYER_LIST", "PLAYER_SELECT"}));
    for (const auto& f : game.Messages()) {
      if (f.connection != 1) continue;
      if (f.opCode == Op(OperationCode::LOGIN_AUTH)) {
        EXPECT_NE(f.body.find(R"("SessionKey":"key-2")"), std::string::npos);
      }
      if (f.opCode == Op(OperationCode::PLAYER_SELECT)) {
        EXPECT_NE(f.body.find(R"("PlayerId":4242)"), std::string::npos) << f.body;
      }
    }
    EXPECT_FALSE(r->IsWindowShown());
    EXPECT_EQ(r->GetTargetMode(), eModeType::None);
    EXPECT_EQ(Count("ChangeMode CharacterSelect"), 0u);
  }
}

TEST_F(AutoReconnectTest, FromCharacterSelectionItReturnsThereWithoutSelectingACharacter) {
  SetMode(eModeType::CharacterSelect);
  StandInGameServer game;
  ScriptGame(game);
  LoseConnection(game);
  web->Script({Success(game, "key-2")});
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  GAutoReconnectMgr* r = GAutoReconnectMgr::Get();
  EXPECT_EQ(r->GetTargetMode(), eModeType::CharacterSelect);
  StepSeconds(5.1f);
  ASSERT_TRUE(StepUntil([&] { return !r->IsAutoStart(); }, std::chrono::milliseconds(5000)));
  EXPECT_EQ(Count("ChangeMode CharacterSelect"), 1u);
  EXPECT_FALSE(r->IsWindowShown());
  ASSERT_TRUE(game.WaitForMessages(Op(OperationCode::PLAYER_LIST), 1));
  Step(3);
  for (const auto& f : game.Messages()) EXPECT_NE(f.opCode, Op(OperationCode::PLAYER_SELECT));
}

TEST_F(AutoReconnectTest, InTheTutorialOnlyTheTutorialBoxShowsUntilTheTutorialEnds) {
  SetMode(eModeType::TutorialField);
  StandInGameServer game;
  LoseConnection(game);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  GAutoReconnectMgr* r = GAutoReconnectMgr::Get();
  EXPECT_TRUE(r->IsAutoStart());
  EXPECT_EQ(r->GetTargetMode(), eModeType::CharacterSelect);
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, GAutoReconnectMgr::kTutorialText);
  EXPECT_EQ(boxes->GetOpenBox()->Box().type, MessageBoxType::Only_OK);
  EXPECT_FALSE(r->IsWindowShown());
  StepSeconds(6);
  EXPECT_EQ(web->RequestCount(), 0u);

  // The tutorial's end: the window and the wait.
  web->Script({Success(game, "key-2")});
  r->AutoRejoin();
  EXPECT_TRUE(r->IsWindowShown());
  StepSeconds(5.1f);
  ASSERT_TRUE(web->WaitForRequests(1));
}

TEST_F(AutoReconnectTest, ADuplicatedLoginTriesAgainFiveSecondsLater) {
  StandInGameServer busy;
  ScriptGame(busy);
  LoseConnection(busy);
  // Only the logins of the reconnection meet the duplicate: a 611 on the first
  // session would disconnect it before the broken frame arrives.
  busy.Script(Op(OperationCode::LOGIN_AUTH),
              {ServerReply{Op(OperationCode::LOGIN_RESULT), static_cast<int16_t>(ErrorCode::WaitForDuplicatedAuth), "{}"}});
  web->Script({Success(busy, "key-2"), Success(busy, "key-3")});
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  StepSeconds(5.1f);
  ASSERT_TRUE(StepUntil([&] { return busy.ConnectionCount() == 2 && !KavraEngine::Get()->IsConnected(); }));
  GAutoReconnectMgr* r = GAutoReconnectMgr::Get();
  EXPECT_TRUE(r->IsAutoStart());
  EXPECT_TRUE(r->IsWaiting());
  EXPECT_EQ(web->RequestCount(), 1u);
  busy.Script(Op(OperationCode::LOGIN_AUTH), {ServerReply{Op(OperationCode::LOGIN_RESULT), 0, "{}"}});
  StepSeconds(5.1f);
  ASSERT_TRUE(StepUntil([&] { return !r->IsAutoStart(); }, std::chrono::milliseconds(5000)));
  EXPECT_EQ(web->RequestCount(), 2u);
  EXPECT_EQ(busy.ConnectionCount(), 3);
}

TEST_F(AutoReconnectTest, CancelOnTheLostConnectionBoxQuitsAtOnce) {
  StandInGameServer game;
  LoseConnection(game);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::Cancel));
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  EXPECT_FALSE(GAutoReconnectMgr::IsSafe() && GAutoReconnectMgr::Get()->IsAutoStart());
}

TEST_F(AutoReconnectTest, WithoutALoginIdTheReconnectionEndsInTheConnectFailureAlert) {
  StandInGameServer game;
  LoseConnection(game);
  GConnectStatus::Current().LoginID.clear();
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  StepSeconds(5.1f);
  GAutoReconnectMgr* r = GAutoReconnectMgr::Get();
  EXPECT_FALSE(r->IsAutoStart());
  EXPECT_FALSE(r->IsWindowShown());
  EXPECT_EQ(Count("CleanupRes"), 1u);
  EXPECT_EQ(web->RequestCount(), 0u);
  engine::NativeDialogRecord alert = TopAlert();
  EXPECT_EQ(alert.title, "에러");
  EXPECT_EQ(alert.text, GConnectStatus::kConnectFailText);
  ASSERT_TRUE(engine::NativeDialog::PressPositive());
  Step();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(AutoReconnectTest, InTheLoginModeTheLoginPageTakesTheLoginBack) {
  SetMode(eModeType::Login);
  // The launcher's login page logs in again.
  engine::GameObject* launcherObject = engine::GameObject::Create(GLauncherGameMgr::kSceneName);
  launcherObject->SetActive(false);
  engine::GameObject* loginObject = engine::GameObject::Create("Login");
  auto* login = loginObject->AddComponent<GUILogin>();
  launcherObject->AddComponent<GLauncherGameMgr>()->m_Login = loginObject;
  StandInGameServer game;
  LoseConnection(game);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  GAutoReconnectMgr* r = GAutoReconnectMgr::Get();
  EXPECT_EQ(r->GetTargetMode(), eModeType::Login);
  StepSeconds(5.1f);
  EXPECT_FALSE(r->IsAutoStart());
  EXPECT_FALSE(r->IsWindowShown());
  // The page waits for the login it sent again over HTTP.
  EXPECT_FALSE(login->IsPlayTouch());
  WatchCleanup();
  EXPECT_EQ(record, (std::vector<std::string>{"CleanupRes"}));
  EXPECT_EQ(web->RequestCount(), 1u);
}

TEST_F(AutoReconnectTest, TheServerDroppingTheClientEndsTheGameAfterTheAlert) {
  StandInGameServer game;
  ConnectEngine(game);
  game.Close();
  ASSERT_TRUE(WaitForAlert());
  engine::NativeDialogRecord alert = TopAlert();
  EXPECT_EQ(alert.title, "에러");
  EXPECT_EQ(alert.text, "네트워크 상태가 불안정하여 게임접속이 종료됩니다.(1)");
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);  // no offer to reconnect
  ASSERT_TRUE(engine::NativeDialog::PressPositive());
  Step();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
