// The duplicate-request guard, through the engine's send and receive paths.

#include "net/PacketRelationMgr.h"

#include "KavraEngineTest.h"
#include "support/SimulatedServerCapture.h"

using namespace std::chrono_literals;
using testsupport::ServerFrame;
using testsupport::StandInGameServer;

namespace {

// The guard is judged mostly by what reaches the server: a test sends, calls Flush, then counts
// with SentWith.
class PacketRelationMgrTest : public nettest::KavraEngineTest {
 protected:
  // Counts what the server has received so far, over all its connections. Without a Flush before
  // it, a request still on its way would be missed and look like a dropped one.
  size_t SentWith(const StandInGameServer& server, OperationCode op) {
    size_t n = 0;
    for (const auto& f : server.Messages()) n += f.opCode == static_cast<int16_t>(op);
    return n;
  }
  // Sends a marker request and waits for it, so that everything sent before it
  // has reached the server.
  void Flush(StandInGameServer& server) {
    // The marker travels on the same connection, which keeps the order, so its arrival proves that
    // the earlier requests are in. The wait is for one more marker than the last time, as an older
    // one would otherwise satisfy it at once.
    KavraEngine::Get()->SendData(OperationCode::Test);
    ASSERT_TRUE(server.WaitForMessages(static_cast<int16_t>(OperationCode::Test), ++markers));
  }
  size_t markers = 0;
};

TEST_F(PacketRelationMgrTest, DropsASecondGuardedRequestUntilAMessageOfItsOpCodeArrives) {
  EnableNetworkLog();
  StandInGameServer server;
  KavraEngine* e = ConnectEngine(server);
  for (OperationCode op : {OperationCode::PLAYER_SELECT, OperationCode::PLAYER_CREATE, OperationCode::PLAYER_DELETE,
                           OperationCode::CARD_USE}) {
    SCOPED_TRACE(ToString(op));
    e->SendJson(op, "{}");
    e->SendJson(op, "{}");
    Flush(server);
    EXPECT_EQ(SentWith(server, op), 1u);
    EXPECT_TRUE(m_console->Contains("Cannot Duplicate Op:" + ToString(op)));
    EXPECT_TRUE(e->PacketRelation.IsInFlight(op));

    // The answer releases it, whatever its return code.
    server.Send(static_cast<int16_t>(op), 852, "");
    // The answer is read on the main thread during a frame, so frames must be stepped before the
    // release can show.
    ASSERT_TRUE(StepUntil([&] { return !e->PacketRelation.IsInFlight(op); }));
    e->SendJson(op, "{}");
    Flush(server);
    EXPECT_EQ(SentWith(server, op), 2u);
  }
  // An unguarded request goes out every time.
  e->SendData(OperationCode::PLAYER_LIST);
  e->SendData(OperationCode::PLAYER_LIST);
  Flush(server);
  EXPECT_EQ(SentWith(server, OperationCode::PLAYER_LIST), 2u);
}

TEST_F(PacketRelationMgrTest, KeepsCardUseGuardedWhileOnlyOtherMessagesArrive) {
  StandInGameServer server;
  KavraEngine* e = ConnectEngine(server);
  e->SendJson(OperationCode::CARD_USE, "{}");
  server.Send(static_cast<int16_t>(OperationCode::PLAYER_LIST), 0, "");
  // Waits until the other message has been handled. Without this the second request might be
  // dropped simply because nothing had arrived yet, which would prove nothing.
  ASSERT_TRUE(WaitHandled(1));
  e->SendJson(OperationCode::CARD_USE, "{}");
  Flush(server);
  EXPECT_EQ(SentWith(server, OperationCode::CARD_USE), 1u);
}

TEST_F(PacketRelationMgrTest, ReleasesTheRequestsInFlightWhenTheConnectionEnds) {
  StandInGameServer server;
  KavraEngine* e = ConnectEngine(server);
  e->SendData(OperationCode::PLAYER_SELECT);
  Flush(server);
  server.Close();
  // The server never answered, so only the end of the connection can have released the request.
  ASSERT_TRUE(WaitForStatus(StatusCode::DisconnectByServer));
  EXPECT_FALSE(e->PacketRelation.IsInFlight(OperationCode::PLAYER_SELECT));

  ConnectEngine(server);
  e->SendData(OperationCode::PLAYER_SELECT);
  Flush(server);
  // The server's record spans both connections: one request from before the close and one from
  // after it.
  EXPECT_EQ(SentWith(server, OperationCode::PLAYER_SELECT), 2u);

  // An explicit disconnect releases too.
  e->Disconnect();
  EXPECT_FALSE(e->PacketRelation.IsInFlight(OperationCode::PLAYER_SELECT));
}

TEST_F(PacketRelationMgrTest, IsSkippedWhileTheSimulatedServerIsOn) {
  StandInGameServer server;
  KavraEngine* e = ConnectEngine(server);
  // This request stays unanswered to the end of the test, and the last check depends on that.
  e->SendData(OperationCode::PLAYER_SELECT);  // in flight on the real server
  Flush(server);

  std::vector<std::pair<OperationCode, std::string>> toSimulated;
  testsupport::SimulatedServerCapture simulated(
      [&](OperationCode op, const std::string& text) { toSimulated.emplace_back(op, text); });
  // Both requests reach the simulated server although the same op code is in flight on the real
  // one.
  e->SendData(OperationCode::PLAYER_SELECT);
  e->SendJson(OperationCode::PLAYER_SELECT, R"({"Slot":1})");
  EXPECT_EQ(toSimulated, (std::vector<std::pair<OperationCode, std::string>>{
                             {OperationCode::PLAYER_SELECT, ""}, {OperationCode::PLAYER_SELECT, R"({"Slot":1})"}}));
  // The simulated server's reply does not release the real one.
  e->OnReceived(KavraResponse(OperationCode::PLAYER_SELECT, "", 0));
  simulated.SetOn(false);
  // Dropped, because the first request is still held, so the real server's count stays at 1.
  e->SendData(OperationCode::PLAYER_SELECT);
  Flush(server);
  EXPECT_EQ(SentWith(server, OperationCode::PLAYER_SELECT), 1u);
}

TEST(PacketRelationMgr, KeepsTheFirstRegistrationOfARequest) {
  PacketRelationMgr mgr;
  EXPECT_TRUE(mgr.Push(OperationCode::PLAYER_SELECT));  // not guarded: passes and is not held
  EXPECT_TRUE(mgr.Push(OperationCode::PLAYER_SELECT));
  mgr.AssignRelation(OperationCode::PLAYER_SELECT, OperationCode::PLAYER_SELECT, 30);
  // The second registration is ignored as a whole: neither its response op code nor its time-out
  // replaces the first one's.
  mgr.AssignRelation(OperationCode::PLAYER_SELECT, OperationCode::PLAYER_LIST, 5);
  const Relation* kept = mgr.GetRelation(OperationCode::PLAYER_SELECT);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->RequestOpcode, OperationCode::PLAYER_SELECT);
  EXPECT_EQ(kept->ResponseOpcode, OperationCode::PLAYER_SELECT);
  EXPECT_EQ(kept->TimeOut, 30);
  // Relations are looked up by request, so an op code named only as a response has none.
  EXPECT_EQ(mgr.GetRelation(OperationCode::PLAYER_LIST), nullptr);
  // Passes because the two pushes before the registration left nothing in flight. From here on the
  // request is held and the next push is refused.
  EXPECT_TRUE(mgr.Push(OperationCode::PLAYER_SELECT));
  EXPECT_FALSE(mgr.Push(OperationCode::PLAYER_SELECT));
  // The response op code of the ignored registration releases nothing.
  mgr.Release(OperationCode::PLAYER_LIST);
  EXPECT_TRUE(mgr.IsInFlight(OperationCode::PLAYER_SELECT));
  mgr.Release(OperationCode::PLAYER_SELECT);
  EXPECT_FALSE(mgr.IsInFlight(OperationCode::PLAYER_SELECT));
}

}  // namespace
