// The wait indicator around requests whose replies are declared.

#include "net/GPacketWaitUiMgr.h"

#include "KavraEngineTest.h"
#include "core/GSeams.h"
#include "engine/Handheld.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"

using nettest::Handler_Test;
using testsupport::StandInGameServer;

namespace {

class GPacketWaitUiMgrTest : public nettest::KavraEngineTest, public GWindowSeam {
 protected:
  void SetUp() override {
    KavraEngineTest::SetUp();
    GSeams::Bind(GSeams::Borrow<GWindowSeam>(*this));
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  }
  void ShowWindow(std::string_view window, const ObjectArray& params) override {
    ASSERT_EQ(window, std::string_view(GPacketWaitUiMgr::kWindowName));
    ASSERT_EQ(params.size(), 1u);
    windowCalls.push_back("show " + ToString(std::any_cast<OperationCode>(params[0])));
  }
  void CloseWindow(std::string_view window) override {
    EXPECT_EQ(window, std::string_view(GPacketWaitUiMgr::kWindowName));
    windowCalls.push_back("close");
  }
  KavraEngine::HandlerSet MakeHandlers() override {
    KavraEngine::HandlerSet set;
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_LIST, true>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_CREATE, true, OperationCode::PLAYER_SELECT>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_DELETE, true, OperationCode::PLAYER_SELECT>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::CARD_USE>>());
    return set;
  }
  GPacketWaitUiMgr& Wait() { return *GPacketWaitUiMgr::Get(); }

  std::vector<std::string> windowCalls;
};

TEST_F(GPacketWaitUiMgrTest, ShowsForARequestWithDeclaredRepliesAndHidesOnTheReply) {
  StandInGameServer server;
  server.Script(static_cast<int16_t>(OperationCode::PLAYER_LIST),
                {{static_cast<int16_t>(OperationCode::PLAYER_LIST), 0, R"({"Players":[]})"}});
  KavraEngine* e = ConnectEngine(server);

  e->SendData(OperationCode::PLAYER_LIST);
  EXPECT_TRUE(Wait().IsWindowShown());
  EXPECT_EQ(Wait().GetWindowLabel(), "PLAYER_LIST");
  EXPECT_EQ(Wait().GetSendOpCode(), OperationCode::PLAYER_LIST);
  ASSERT_TRUE(WaitHandled(1));
  EXPECT_FALSE(Wait().IsWindowShown());
  EXPECT_EQ(Wait().GetSendOpCode(), OperationCode::None);
  EXPECT_EQ(windowCalls, (std::vector<std::string>{"show PLAYER_LIST", "close"}));

  // A request without declared replies shows nothing.
  e->SendData(OperationCode::CARD_USE);
  EXPECT_FALSE(Wait().IsWindowShown());
  EXPECT_EQ(windowCalls.size(), 2u);
}

TEST_F(GPacketWaitUiMgrTest, EndsTheWaitOfARequestByAnyOfItsDeclaredReplies) {
  KavraEngine* e = KavraEngine::Get();
  for (OperationCode reply : {OperationCode::PLAYER_CREATE, OperationCode::PLAYER_DELETE}) {
    e->SendData(OperationCode::PLAYER_SELECT);
    EXPECT_TRUE(Wait().IsWindowShown());
    e->OnReceived(KavraResponse(OperationCode::PLAYER_SELECT, "", 0));  // not a declared reply
    EXPECT_TRUE(Wait().IsWindowShown());
    e->OnReceived(KavraResponse(reply, "", 0));
    EXPECT_FALSE(Wait().IsWindowShown());
  }
}

TEST_F(GPacketWaitUiMgrTest, UsesTheNativeBusyIndicatorDuringTheLoginMode) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::Login));
  KavraEngine* e = KavraEngine::Get();
  e->SendData(OperationCode::PLAYER_LIST);
  EXPECT_TRUE(engine::Handheld::IsActivityIndicatorRunning());
  EXPECT_FALSE(Wait().IsWindowShown());
  e->OnReceived(KavraResponse(OperationCode::PLAYER_LIST, "", 0));
  EXPECT_FALSE(engine::Handheld::IsActivityIndicatorRunning());
  EXPECT_TRUE(windowCalls.empty());
}

TEST_F(GPacketWaitUiMgrTest, LetsASecondWaitedRequestReplaceTheFirst) {
  EnableLog();
  KavraEngine* e = KavraEngine::Get();
  e->SendData(OperationCode::PLAYER_LIST);
  e->SendData(OperationCode::PLAYER_SELECT);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning,
                                  "show already waitpacketui.! Old OpCode[PLAYER_LIST] NewOpCode:[PLAYER_SELECT]"));
  EXPECT_EQ(Wait().GetWindowLabel(), "PLAYER_SELECT");
  e->OnReceived(KavraResponse(OperationCode::PLAYER_LIST, "", 0));
  EXPECT_TRUE(Wait().IsWindowShown());
  e->OnReceived(KavraResponse(OperationCode::PLAYER_CREATE, "", 0));
  EXPECT_FALSE(Wait().IsWindowShown());
}

TEST_F(GPacketWaitUiMgrTest, ForgetsTheWaitOnAStatusChangeAndLeavesTheWindowOnScreen) {
  EnableLog();
  KavraEngine* e = KavraEngine::Get();
  e->SendData(OperationCode::PLAYER_LIST);
  e->OnStatusChanged(StatusCode::DisconnectByServer);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning,
                                  "Hide is OnStatusChanged! SendOpCode:PLAYER_LIST StatusCode:DisconnectByServer"));
  EXPECT_EQ(Wait().GetSendOpCode(), OperationCode::None);
  EXPECT_TRUE(Wait().IsWindowShown());
  // The late reply of the forgotten request does not close it either.
  e->OnReceived(KavraResponse(OperationCode::PLAYER_LIST, "", 0));
  EXPECT_TRUE(Wait().IsWindowShown());
  EXPECT_EQ(windowCalls, std::vector<std::string>{"show PLAYER_LIST"});
}

TEST_F(GPacketWaitUiMgrTest, ShowsNothingForARequestTheGuardRefuses) {
  KavraEngine* e = KavraEngine::Get();
  e->SendData(OperationCode::PLAYER_SELECT);
  e->OnReceived(KavraResponse(OperationCode::PLAYER_CREATE, "", 0));  // ends the wait, not the guard
  ASSERT_FALSE(Wait().IsWindowShown());
  e->SendData(OperationCode::PLAYER_SELECT);
  EXPECT_FALSE(Wait().IsWindowShown());
  EXPECT_EQ(windowCalls, (std::vector<std::string>{"show PLAYER_SELECT", "close"}));
}

TEST_F(GPacketWaitUiMgrTest, WarnsOfAHideWithNothingAwaited) {
  EnableLog();
  Wait().Hide(OperationCode::PLAYER_LIST);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Hide m_RecvOpCodes is null!!. PLAYER_LIST"));
  EXPECT_TRUE(windowCalls.empty());
}

}  // namespace
