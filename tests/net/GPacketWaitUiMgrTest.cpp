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

// Without a window manager the wait manager keeps the window as the state it
// reports; the window itself is shown in tests/ui/widgets.
class GPacketWaitUiMgrTest : public nettest::KavraEngineTest {
 protected:
  // The field mode makes the wait appear as the window. In the Login mode the native activity
  // indicator is used instead, so tests of that path change the mode themselves.
  void SetUp() override {
    KavraEngineTest::SetUp();
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  }
  // The handlers declare which reply ends which request's wait. PLAYER_LIST is answered by its own
  // code, while PLAYER_SELECT is answered by either PLAYER_CREATE or PLAYER_DELETE, named as the
  // third template argument. CARD_USE declares nothing, so sending it starts no wait.
  KavraEngine::HandlerSet MakeHandlers() override {
    KavraEngine::HandlerSet set;
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_LIST, true>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_CREATE, true, OperationCode::PLAYER_SELECT>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_DELETE, true, OperationCode::PLAYER_SELECT>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::CARD_USE>>());
    return set;
  }
  GPacketWaitUiMgr& Wait() { return *GPacketWaitUiMgr::Get(); }
};

TEST_F(GPacketWaitUiMgrTest, ShowsForARequestWithDeclaredRepliesAndHidesOnTheReply) {
  StandInGameServer server;
  // The reply is scripted before the request goes out, so the server has it ready when PLAYER_LIST
  // arrives.
  server.Script(static_cast<int16_t>(OperationCode::PLAYER_LIST),
                {{static_cast<int16_t>(OperationCode::PLAYER_LIST), 0, R"({"Players":[]})"}});
  KavraEngine* e = ConnectEngine(server);

  e->SendData(OperationCode::PLAYER_LIST);
  // No frame is stepped between the send and these checks: the window, its label and the awaited
  // code are set within SendData itself.
  EXPECT_TRUE(Wait().IsWindowShown());
  EXPECT_EQ(Wait().GetWindowLabel(), "PLAYER_LIST");
  EXPECT_EQ(Wait().GetSendOpCode(), OperationCode::PLAYER_LIST);
  ASSERT_TRUE(WaitHandled(1));
  EXPECT_FALSE(Wait().IsWindowShown());
  EXPECT_EQ(Wait().GetSendOpCode(), OperationCode::None);

  // A request without declared replies shows nothing.
  e->SendData(OperationCode::CARD_USE);
  EXPECT_FALSE(Wait().IsWindowShown());
}

TEST_F(GPacketWaitUiMgrTest, EndsTheWaitOfARequestByAnyOfItsDeclaredReplies) {
  KavraEngine* e = KavraEngine::Get();
  // Each round sends the same request and ends it with a different declared reply. The replies are
  // handed straight to OnReceived, so no server is needed.
  for (OperationCode reply : {OperationCode::PLAYER_CREATE, OperationCode::PLAYER_DELETE}) {
    e->SendData(OperationCode::PLAYER_SELECT);
    EXPECT_TRUE(Wait().IsWindowShown());
    // A reply with the request's own code does not end the wait, because only the declared codes
    // count. It arrives in each round before the request is sent again; in
    // ShowsNothingForARequestTheGuardRefuses it is absent, and the second send shows nothing.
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
}

TEST_F(GPacketWaitUiMgrTest, LetsASecondWaitedRequestReplaceTheFirst) {
  EnableLog();
  KavraEngine* e = KavraEngine::Get();
  e->SendData(OperationCode::PLAYER_LIST);
  e->SendData(OperationCode::PLAYER_SELECT);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning,
                                  "show already waitpacketui.! Old OpCode[PLAYER_LIST] NewOpCode:[PLAYER_SELECT]"));
  EXPECT_EQ(Wait().GetWindowLabel(), "PLAYER_SELECT");
  // The wait now belongs to PLAYER_SELECT, whose declared replies are PLAYER_CREATE and
  // PLAYER_DELETE. The late PLAYER_LIST reply must therefore leave the window up, and
  // PLAYER_CREATE takes it down.
  e->OnReceived(KavraResponse(OperationCode::PLAYER_LIST, "", 0));
  EXPECT_TRUE(Wait().IsWindowShown());
  e->OnReceived(KavraResponse(OperationCode::PLAYER_CREATE, "", 0));
  EXPECT_FALSE(Wait().IsWindowShown());
}

TEST_F(GPacketWaitUiMgrTest, ForgetsTheWaitAndRemovesTheIndicatorOnALostConnectionOrATimeOut) {
  EnableLog();
  KavraEngine* e = KavraEngine::Get();
  for (StatusCode status : {StatusCode::DisconnectByServer, StatusCode::TimeoutDisConnect}) {
    e->SendData(OperationCode::PLAYER_LIST);
    ASSERT_TRUE(Wait().IsWindowShown());
    e->OnStatusChanged(status);
    // The expected text includes the status, so the warning of the first round cannot satisfy the
    // check in the second.
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning,
                                    "Hide is OnStatusChanged! SendOpCode:PLAYER_LIST StatusCode:" + ToString(status)));
    EXPECT_EQ(Wait().GetSendOpCode(), OperationCode::None);
    EXPECT_FALSE(Wait().IsWindowShown());
    // The late reply of the forgotten request ends nothing.
    e->OnReceived(KavraResponse(OperationCode::PLAYER_LIST, "", 0));
    EXPECT_FALSE(Wait().IsWindowShown());
  }
  // The native indicator of the login mode goes the same way.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::Login));
  e->SendData(OperationCode::PLAYER_LIST);
  ASSERT_TRUE(engine::Handheld::IsActivityIndicatorRunning());
  // A third status, Disconnect, is used here, and the indicator must stop without any reply having
  // arrived.
  e->OnStatusChanged(StatusCode::Disconnect);
  EXPECT_FALSE(engine::Handheld::IsActivityIndicatorRunning());
}

TEST_F(GPacketWaitUiMgrTest, ShowsNothingForARequestTheGuardRefuses) {
  KavraEngine* e = KavraEngine::Get();
  e->SendData(OperationCode::PLAYER_SELECT);
  e->OnReceived(KavraResponse(OperationCode::PLAYER_CREATE, "", 0));  // ends the wait, not the guard
  ASSERT_FALSE(Wait().IsWindowShown());
  // The window is already hidden by the PLAYER_CREATE reply, so a window seen after this send
  // could only come from the refused request. A refused request must not start a wait, since no
  // reply to it would come.
  e->SendData(OperationCode::PLAYER_SELECT);
  EXPECT_FALSE(Wait().IsWindowShown());
}

TEST_F(GPacketWaitUiMgrTest, WarnsOfAHideWithNothingAwaited) {
  EnableLog();
  // Nothing has been sent, so there is no set of awaited replies. Hide then only warns, naming the
  // code it was given, and the window stays hidden.
  Wait().Hide(OperationCode::PLAYER_LIST);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Hide m_RecvOpCodes is null!!. PLAYER_LIST"));
  EXPECT_FALSE(Wait().IsWindowShown());
}

}  // namespace

namespace {

// A modal wait for an answer that never comes would block every touch for
// good: after its time-out the wait ends and the window goes.
TEST_F(GPacketWaitUiMgrTest, AnAnswerThatNeverComesEndsTheWaitAfterItsTimeOut) {
  StandInGameServer server;  // answers nothing
  KavraEngine* e = ConnectEngine(server);
  // The time-out is a static value shared by all tests in the process, so it is saved here and put
  // back at the end. The checks in between are EXPECTs, which let the test run on after a failure
  // and still reach the restore.
  const float before = GPacketWaitUiMgr::TimeOutSeconds;
  GPacketWaitUiMgr::TimeOutSeconds = 1.0f;
  e->SendData(OperationCode::PLAYER_LIST);
  EXPECT_TRUE(Wait().IsWindowShown());
  // Frames last 1/30 s, so 15 of them make 0.5 s, below the 1.0 s limit. The next 30 bring the
  // total to 1.5 s, well past it, so the result does not depend on the exact frame in which the
  // limit is reached.
  Step(15);  // half a second
  EXPECT_TRUE(Wait().IsWindowShown());
  Step(30);
  EXPECT_FALSE(Wait().IsWindowShown());
  // The awaited code must be cleared together with the window, the same end state that a declared
  // reply leaves.
  EXPECT_EQ(Wait().GetSendOpCode(), OperationCode::None);
  GPacketWaitUiMgr::TimeOutSeconds = before;
}

}  // namespace
