// The network engine: creation, handler binding, the receive path, the status
// reactions and the server change, against the stand-in server.

#include "KavraEngineTest.h"

#include <random>

#include <boost/describe/class.hpp>

#include "engine/GameObject.h"
#include "net/protocol/GPosition.h"
#include "core/codec/ProtoJsonImpl.h"

// A record with members of most kinds, for the bodies of the dispatch test.
struct NDTestDispatch {
  uint64_t ObjectId = 0;
  int16_t Small = 0;
  float Speed = 0;
  std::string Name;
  std::optional<std::string> Note;
  std::vector<GPosition> Path;
  std::map<int32_t, int64_t> Counts;
};
BOOST_DESCRIBE_STRUCT(NDTestDispatch, (), (ObjectId, Small, Speed, Name, Note, Path, Counts))
PROTO_JSON_RECORD(NDTestDispatch)

using namespace std::chrono_literals;
using nettest::Handler_Test;
using nettest::HandledLog;
using testsupport::ServerFrame;
using testsupport::StandInGameServer;

namespace {

class KavraEngineTest : public nettest::KavraEngineTest {};

TEST_F(KavraEngineTest, FirstGetCreatesOneEngineWithOneClientTableAndHandlerSet) {
  KavraEngine* e = KavraEngine::Get();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(KavraEngine::Get(), e);
  EXPECT_EQ(KavraEngine::Current(), e);
  EXPECT_EQ(handlerSourceCalls, 1);
  EXPECT_EQ(e->gameObject()->GetName(), "KavraNetworkEngine");
  EXPECT_NE(e->Peer, nullptr);
  EXPECT_EQ(e->HandlerDispatcher->HandlerCount(), 6u);
  EXPECT_TRUE(engine::Application::runInBackground());
  EXPECT_EQ(e->gameObject()->scene(), m_engine->scenes().DontDestroyOnLoadScene());
  EXPECT_EQ(e->GetIp(), "127.0.0.1");
  EXPECT_EQ(e->GetPort(), 9798);
  EXPECT_EQ(e->Latency(), 0);
  EXPECT_FALSE(e->IsConnected());
}

TEST_F(KavraEngineTest, HandsReceivedMessagesToTheirHandlerOnTheMainThreadDuringTheFrame) {
  EnableNetworkLog();
  StandInGameServer server;
  KavraEngine* e = ConnectEngine(server);
  server.Send(static_cast<int16_t>(OperationCode::PLAYER_LIST), 0, R"({"List":[]})");
  server.Send(static_cast<int16_t>(OperationCode::CARD_USE), 806, "");
  server.Send(7777, 0, "{}");
  ASSERT_TRUE(e->Peer->WaitReadable(StandInGameServer::kWait));
  EXPECT_TRUE(HandledLog().empty());  // read in a frame, not when it arrives
  ASSERT_TRUE(WaitHandled(2));
  ASSERT_TRUE(StepUntil([&] { return m_console->Contains("Unknown Protocol: 7777"); }));
  ASSERT_EQ(HandledLog().size(), 2u);
  EXPECT_EQ(HandledLog()[0].op, OperationCode::PLAYER_LIST);
  EXPECT_EQ(HandledLog()[0].body, R"({"List":[]})");
  EXPECT_EQ(HandledLog()[1].op, OperationCode::CARD_USE);
  EXPECT_EQ(HandledLog()[1].returnCode, 806);
  for (const auto& m : HandledLog()) EXPECT_EQ(m.thread, std::this_thread::get_id());
  EXPECT_TRUE(m_console->Contains("Protocol Recv Op:CARD_USE"));
  EXPECT_TRUE(e->IsConnected());
}

TEST_F(KavraEngineTest, AFailingHandlerIsReportedAndTheMessagesAfterItAreHandledInTheSameFrame) {
  EnableNetworkLog();
  KavraEngine* e = KavraEngine::Get();
  nettest::TestHandler(e, OperationCode::PLAYER_CREATE).onHandle = [](const KavraResponse&) {
    throw std::runtime_error("body does not parse");
  };
  for (OperationCode op : {OperationCode::PLAYER_LIST, OperationCode::PLAYER_CREATE, OperationCode::CARD_USE})
    m_engine->Post([e, op] { e->OnReceived(KavraResponse(op, "{}", 0)); });
  Step();
  ASSERT_EQ(HandledLog().size(), 3u);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "body does not parse"));
  EXPECT_EQ(HandledLog()[2].op, OperationCode::CARD_USE);
}

TEST_F(KavraEngineTest, SurvivesArbitraryBodiesForHandlersThatParseThem) {
  KavraEngine* e = KavraEngine::Get();
  int parsed = 0;
  int empty = 0;
  auto parse = [&](const KavraResponse& r) {
    auto rec = r.Parsing<NDTestDispatch>();  // throws on a body that is not the record
    rec ? ++parsed : ++empty;
  };
  for (OperationCode op : {OperationCode::PLAYER_LIST, OperationCode::CARD_USE})
    nettest::TestHandler(e, op).onHandle = parse;

  NDTestDispatch sample;
  sample.ObjectId = 0xF160000000000001ull;
  sample.Name = "전사";
  sample.Path = {GPosition(1, 2, 3, 90)};
  sample.Counts = {{1, -5}};
  const std::string valid = protojson::Write(sample);
  std::mt19937 rng(99);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  const OperationCode ops[] = {OperationCode::PLAYER_LIST, OperationCode::CARD_USE, OperationCode::PLAYER_SELECT,
                               static_cast<OperationCode>(-7), static_cast<OperationCode>(31000)};
  constexpr int kBodies = 2000;
  for (int i = 0; i < kBodies; ++i) {
    std::string body;
    switch (pick(4)) {
      case 0:  // random bytes
        body.resize(static_cast<size_t>(pick(64)));
        for (char& c : body) c = static_cast<char>(pick(256));
        break;
      case 1:  // a valid body with a few bytes changed
        body = valid;
        for (int k = pick(4); k >= 0; --k) body[static_cast<size_t>(pick(static_cast<int>(body.size())))] = "{}[]:,\"0-9e\x80"[pick(13)];
        break;
      case 2:  // a valid body cut short
        body = valid.substr(0, static_cast<size_t>(pick(static_cast<int>(valid.size()))));
        break;
      default:
        body = pick(2) ? valid : (pick(2) ? "null" : "");
    }
    OperationCode op = ops[pick(5)];
    int32_t rc = pick(3) == 0 ? -1 : 0;
    m_engine->Post([e, op, rc, body] { e->OnReceived(KavraResponse(op, body, rc)); });
  }
  Step();
  EXPECT_EQ(m_engine->mainThreadQueue()->Size(), 0u);
  EXPECT_GT(parsed, 0);
  EXPECT_GT(empty, 0);
  EXPECT_TRUE(e->HandlerDispatcher->Find(OperationCode::PLAYER_LIST) != nullptr);
}

class HandlerBindingTest : public nettest::KavraEngineTest {
 protected:
  KavraEngine::HandlerSet MakeHandlers() override {
    KavraEngine::HandlerSet set;
    // Two classes of one op code; the later in the list keeps it.
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_LIST, true, OperationCode::None, 1>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_LIST, true, OperationCode::None, 2>>());
    // Replies that end the wait of another request.
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_CREATE, true, OperationCode::PLAYER_SELECT>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::CARD_USE, true, OperationCode::PLAYER_SELECT>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_DELETE>>());
    return set;
  }
};

TEST_F(HandlerBindingTest, BindsEachOpCodeOnceAndRecordsTheWaitRules) {
  EnableNetworkLog();
  KavraEngine* e = KavraEngine::Get();
  KavraHandlerList& table = *e->HandlerDispatcher;

  e->OnReceived(KavraResponse(OperationCode::PLAYER_LIST, "", 0));
  ASSERT_EQ(HandledLog().size(), 1u);
  EXPECT_EQ(HandledLog()[0].handler, "PLAYER_LIST#2");
  size_t already = 0;
  for (const auto& l : m_console->lines())
    already += l.text.find("Already Protocol:PLAYER_LIST was registered.") != std::string::npos;
  EXPECT_EQ(already, 1u);
  // The wait rule of the unbound duplicate is the same rule: recorded once, with a warning.
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "already wait send op code. PLAYER_LIST PLAYER_LIST"));

  EXPECT_EQ(*table.GetRecvOpCodes(OperationCode::PLAYER_LIST), std::vector<OperationCode>{OperationCode::PLAYER_LIST});
  // Reverse order of the list: CARD_USE was received before PLAYER_CREATE.
  EXPECT_EQ(*table.GetRecvOpCodes(OperationCode::PLAYER_SELECT),
            (std::vector<OperationCode>{OperationCode::CARD_USE, OperationCode::PLAYER_CREATE}));
  EXPECT_TRUE(table.IsWaitProtocol(OperationCode::PLAYER_SELECT, OperationCode::PLAYER_CREATE));
  EXPECT_FALSE(table.IsWaitProtocol(OperationCode::PLAYER_CREATE, OperationCode::PLAYER_CREATE));
  EXPECT_EQ(table.GetRecvOpCodes(OperationCode::PLAYER_DELETE), nullptr);
}

TEST(TCPCommandAttribute, DefaultsTheWaitSendOpCodeToItsOwnOpCodeOnlyWhenWaiting) {
  constexpr TCPCommandAttribute plain(OperationCode::PLAYER_LIST);
  constexpr TCPCommandAttribute waits(OperationCode::PLAYER_LIST, true);
  constexpr TCPCommandAttribute other(OperationCode::PLAYER_CREATE, true, OperationCode::PLAYER_SELECT);
  constexpr TCPCommandAttribute ignored(OperationCode::PLAYER_CREATE, false, OperationCode::PLAYER_SELECT);
  EXPECT_EQ(plain.WaitSendOpCode, OperationCode::None);
  EXPECT_EQ(waits.WaitSendOpCode, OperationCode::PLAYER_LIST);
  EXPECT_EQ(other.WaitSendOpCode, OperationCode::PLAYER_SELECT);
  EXPECT_EQ(ignored.WaitSendOpCode, OperationCode::None);
}

TEST_F(KavraEngineTest, ReactsToEachStatusAsTheConnectionStatusExpects) {
  struct Case {
    StatusCode status;
    std::string shown;  // "" for nothing
  };
  const std::string lost = std::string("box ") + GConnectStatus::kDisconnectText;
  const Case cases[] = {
      {StatusCode::Connected, ""},  // no web login yet: LOGIN (on no connection here)
      {StatusCode::Disconnect, lost},
      {StatusCode::ExceptionOnReceive, lost},
      {StatusCode::DisconnectByServer, std::string("alert 에러 / ") + GConnectStatus::kDisconnectByServerText},
      {StatusCode::DisconnectByServerUserLimit, std::string("alert 에러 / ") + GConnectStatus::kUserLimitText},
      {StatusCode::ExceptionOnConnect, std::string("alert 에러 / ") + GConnectStatus::kConnectFailText},
      {StatusCode::SendError, "box Unknown network error. SendError"},
      {StatusCode::Exception, "box Unknown network error. Exception"},
      {StatusCode::TimeoutDisConnect, "box Unknown network error. TimeoutDisConnect"},
      {static_cast<StatusCode>(42), "box Unknown network error. 42"},
  };
  KavraEngine* e = KavraEngine::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.status));
    nettest::ShownMark mark = Mark();
    e->OnStatusChanged(c.status);
    EXPECT_EQ(Shown(mark), c.shown.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.shown});
    EXPECT_EQ(GConnectStatus::Current().CurStatus, c.status);
  }
}

TEST_F(KavraEngineTest, OpensAConnectionWithoutWebLoginWithLoginAndTheLoginId) {
  StandInGameServer server;
  KavraEngine* e = KavraEngine::Get();
  e->Peer->ServerAddress = server.address();
  e->Peer->ServerPort = server.port();
  e->Peer->Connect();
  ASSERT_TRUE(WaitForStatus(StatusCode::Connected));
  ASSERT_TRUE(server.WaitForMessages(1));
  auto first = server.Messages().front();
  EXPECT_EQ(first.opCode, static_cast<int16_t>(OperationCode::LOGIN));
  EXPECT_NE(first.body.find(R"("Id":"login-7")"), std::string::npos) << first.body;
  EXPECT_FALSE(e->UseWebAuth());
}

TEST_F(KavraEngineTest, OpensEveryConnectionAfterAWebLoginWithLoginAuthAndItsSessionKey) {
  StandInGameServer server;
  KavraEngine* e = ConnectEngine(server, "s3cret");
  EXPECT_TRUE(Shown().empty());
  ASSERT_TRUE(server.WaitForMessages(1));
  auto first = server.Messages().front();
  EXPECT_EQ(first.opCode, static_cast<int16_t>(OperationCode::LOGIN_AUTH));
  EXPECT_NE(first.body.find(R"("Id":"login-7")"), std::string::npos) << first.body;
  EXPECT_NE(first.body.find(R"("SessionKey":"s3cret")"), std::string::npos) << first.body;
  EXPECT_EQ(e->GetIp(), "127.0.0.1");
  EXPECT_EQ(e->GetPort(), server.port());
  EXPECT_TRUE(e->UseWebAuth());
  EXPECT_TRUE(e->IsConnected());

  server.Close();
  ASSERT_TRUE(WaitForStatus(StatusCode::DisconnectByServer));
  EXPECT_EQ(Shown().back(), std::string("alert 에러 / ") + GConnectStatus::kDisconnectByServerText);
  EXPECT_FALSE(e->IsConnected());
}

TEST_F(KavraEngineTest, MovesToTheNewNodeAndOpensItWithSwitchServer) {
  EnableNetworkLog();
  StandInGameServer first;
  StandInGameServer second;
  KavraEngine* e = ConnectEngine(first);
  ForgetStatus();
  // Stands in for the SWITCH_SERVER_READY handler.
  nettest::TestHandler(e, OperationCode::PLAYER_LIST).onHandle = [&](const KavraResponse&) { e->ServerChange(second.address(), second.port(), "node-auth"); };
  first.Send(static_cast<int16_t>(OperationCode::PLAYER_LIST), 0, "");

  ASSERT_TRUE(WaitForStatus(StatusCode::Connected));
  ASSERT_TRUE(second.WaitForMessages(1));
  auto frames = second.Messages();
  ASSERT_EQ(frames.size(), 1u);  // SWITCH_SERVER alone, no LOGIN_AUTH
  EXPECT_EQ(frames[0].opCode, static_cast<int16_t>(OperationCode::SWITCH_SERVER));
  EXPECT_EQ(frames[0].body, R"({"AuthCode":"node-auth"})");
  EXPECT_FALSE(e->IsChanging());
  EXPECT_EQ(e->GetPort(), first.port());  // the web login's address stays
  EXPECT_TRUE(first.WaitForClientClose());
  EXPECT_FALSE(m_console->Contains("node-auth"));
  EXPECT_FALSE(m_console->Contains("key-1"));
}

TEST_F(KavraEngineTest, RefusesAServerChangeWhileNotConnectedAndIgnoresDisconnectDuringOne) {
  EnableNetworkLog();
  KavraEngine* e = KavraEngine::Get();
  e->ServerChange("127.0.0.1", 1, "code");
  EXPECT_TRUE(m_console->Contains("Could not change server. Peer is null or Peer already was disconnected."));
  EXPECT_FALSE(e->IsChanging());

  StandInGameServer first;
  StandInGameServer second;
  ConnectEngine(first);
  e->ServerChange(second.address(), second.port(), "code");
  ASSERT_TRUE(e->IsChanging());
  e->OnStatusChanged(StatusCode::Disconnect);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(GConnectStatus::Current().CurStatus, StatusCode::Disconnect);
}

TEST_F(KavraEngineTest, ShutsTheConnectionDownWhenTheApplicationQuits) {
  StandInGameServer server;
  ConnectEngine(server);
  m_engine.reset();
  EXPECT_TRUE(server.WaitForClientClose());
  EXPECT_EQ(KavraEngine::Current(), nullptr);
  m_engine = std::make_unique<engine::Engine>(MakeSettings());
}

}  // namespace

TEST_F(KavraEngineTest, EachEngineStartsWithoutTheSessionOfTheLastOne) {
  GConnectStatus::Current().LoginID = "login-7";
  GConnectStatus::Current().DpaCode = "dpa";
  RestartEngine();
  EXPECT_EQ(GConnectStatus::Current().LoginID, "");
  EXPECT_EQ(GConnectStatus::Current().DpaCode, "");
  EXPECT_EQ(GConnectStatus::Current().CurStatus, StatusCode::Connected);
}
