// The TCP client against the stand-in game server on loopback.

#include "net/KavraClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <set>

#include "NetTest.h"
#include "net/KavraFrame.h"

using namespace std::chrono_literals;
using testsupport::ServerFrame;
using testsupport::StandInGameServer;

namespace {

std::vector<uint8_t> Bytes(std::initializer_list<int> v) {
  std::vector<uint8_t> out;
  for (int b : v) out.push_back(static_cast<uint8_t>(b));
  return out;
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The transport as a device runs it: each connection read on its own thread.
class KavraClientTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    KavraClient::GetKnobs().readOnMainThread = false;
  }
  engine::MainThreadQueue& Queue() { return *m_engine->mainThreadQueue(); }
  void ConnectClient(KavraClient& client, StandInGameServer& server) {
    size_t before = listener.statuses.size();
    int accepted = server.ConnectionCount();
    client.Connect(server.address(), server.port());
    ASSERT_TRUE(StepUntil([&] { return listener.statuses.size() > before; }));
    ASSERT_EQ(listener.statuses.back(), StatusCode::Connected);
    ASSERT_TRUE(server.WaitForConnections(accepted + 1));
  }
  bool WaitReceived(size_t n) {
    return StepUntil([&] { return listener.received.size() >= n; });
  }
  bool WaitStatus(StatusCode code) {
    return StepUntil([&] { return std::find(listener.statuses.begin(), listener.statuses.end(), code) !=
                                  listener.statuses.end(); });
  }

  nettest::RecordingListener listener;
};

TEST_F(KavraClientTest, WritesRequestsAndPingsByteForByteWithSequenceNumbersFromOneAcrossReconnects) {
  StandInGameServer server;
  KavraClient client(&listener);
  client.SetPingInterval(40ms);
  ConnectClient(client, server);

  client.SendData(static_cast<OperationCode>(102));
  const std::string korean = "{\"Name\":\"전사\"}";  // two Hangul syllables: 6 bytes in UTF-8
  client.SendText(static_cast<OperationCode>(104), korean);
  ASSERT_TRUE(server.WaitForFrame([](const ServerFrame& f) { return f.sysOp == 1; }));

  client.Disconnect();
  ConnectClient(client, server);
  client.SendData(static_cast<OperationCode>(103));
  ASSERT_TRUE(server.WaitForFrame([](const ServerFrame& f) { return f.connection == 1 && f.opCode == 103; }));
  client.Disconnect();

  auto frames = server.Frames();
  auto messages = server.Messages();
  ASSERT_EQ(messages.size(), 3u);
  int32_t s0 = messages[0].sequence;
  EXPECT_EQ(s0, 1);
  EXPECT_EQ(messages[0].raw, Bytes({14, 0, 0, 0, 0, 0, 1, 0, 0, 0, 102, 0, 0, 0}));
  ASSERT_EQ(korean.size(), 17u);
  EXPECT_EQ(messages[1].length, 14 + 17);
  EXPECT_EQ(messages[1].raw, Concat(Bytes({31, 0, 0, 0, 0, 0, 2, 0, 0, 0, 104, 0, 0, 0}),
                                    std::vector<uint8_t>(korean.begin(), korean.end())));

  auto ping = std::find_if(frames.begin(), frames.end(), [](const ServerFrame& f) { return f.sysOp == 1; });
  ASSERT_NE(ping, frames.end());
  EXPECT_EQ(ping->length, 14);
  std::vector<uint8_t> expectedPing = Bytes({14, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  expectedPing[6] = static_cast<uint8_t>(ping->sequence);
  EXPECT_EQ(ping->raw, expectedPing);

  // Every frame, pings included, carries the next number; a reconnect goes on.
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].sequence, static_cast<int32_t>(i + 1)) << i;
  EXPECT_EQ(messages[2].connection, 1);
  EXPECT_GT(messages[2].sequence, messages[1].sequence);
  EXPECT_EQ(client.LastSequenceNumber(), static_cast<int32_t>(frames.size()));
}

TEST_F(KavraClientTest, WritesTheFlagOfAnOperationInItsFrameHeader) {
  StandInGameServer server;
  KavraClient client(&listener);
  ConnectClient(client, server);
  const std::string body = "{}";
  client.SendOperation(static_cast<OperationCode>(105), 0x5A, 0,
                       std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
  ASSERT_TRUE(server.WaitForFrame([](const ServerFrame& f) { return f.opCode == 105; }));
  auto messages = server.Messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].raw, Bytes({16, 0, 0, 0, 0, 0x5A, 1, 0, 0, 0, 105, 0, 0, 0, '{', '}'}));
  client.Disconnect();
}

struct DeliveryCase {
  const char* name;
  bool bytewise;
};

class KavraClientDeliveryTest : public KavraClientTest, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(KavraClientDeliveryTest, ReassemblesFramesHoweverTheyAreCut) {
  StandInGameServer server;
  KavraClient client(&listener);
  ConnectClient(client, server);

  std::vector<uint8_t> stream = StandInGameServer::Frame(0, 200, 0, "{\"A\":1}");
  stream = Concat(stream, StandInGameServer::Frame(0, -1, -1, ""));            // exactly 14 bytes, signs widened
  stream = Concat(stream, StandInGameServer::Frame(0, 6003, 611, "{\"B\":\"한\"}"));
  if (GetParam().bytewise)
    ASSERT_TRUE(server.SendBytewise(stream, 300us));
  else
    ASSERT_TRUE(server.SendRaw(stream));  // all three in one segment

  ASSERT_TRUE(WaitReceived(3));
  ASSERT_EQ(listener.received.size(), 3u);
  EXPECT_EQ(static_cast<int>(listener.received[0].Opcode), 200);
  EXPECT_EQ(listener.received[0].ReturnCode, 0);
  EXPECT_EQ(listener.received[0].Buffer, "{\"A\":1}");
  EXPECT_EQ(static_cast<int>(listener.received[1].Opcode), -1);
  EXPECT_EQ(listener.received[1].ReturnCode, -1);
  EXPECT_EQ(listener.received[1].Buffer, "");
  EXPECT_EQ(static_cast<int>(listener.received[2].Opcode), 6003);
  EXPECT_EQ(listener.received[2].ReturnCode, 611);
  EXPECT_EQ(listener.received[2].Buffer, "{\"B\":\"한\"}");
  EXPECT_TRUE(client.IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Cuts, KavraClientDeliveryTest,
                         ::testing::Values(DeliveryCase{"OneSegment", false}, DeliveryCase{"OneBytePerWrite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KavraClientTest, AcceptsTheLargestFrameAndRefusesLongerOrShorterOnes) {
  struct Case {
    int32_t length;
    size_t bodyBytes;  // bytes actually sent after the header
    bool accepted;
    const char* consoleError;
  };
  const Case cases[] = {
      {409600, 409600 - 14, true, nullptr},
      {409601, 0, false, "Packet data is overflow.Data:409597 Free:409596"},
      {13, 0, false, nullptr},
      {-5, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    listener = {};
    m_console->Clear();
    StandInGameServer server;
    KavraClient client(&listener);
    ConnectClient(client, server);
    server.SendRaw(StandInGameServer::FrameWithLength(c.length, c.bodyBytes, 300));
    if (c.accepted) {
      ASSERT_TRUE(WaitReceived(1));
      EXPECT_EQ(listener.received[0].Buffer.size(), 409600u - 14);
      EXPECT_TRUE(client.IsConnected());
    } else {
      ASSERT_TRUE(WaitStatus(StatusCode::ExceptionOnReceive));
      EXPECT_TRUE(listener.received.empty());
      EXPECT_EQ(client.State(), KavraSocketState::Disconnected);
      EXPECT_FALSE(client.IsConnected());
      EXPECT_TRUE(server.WaitForClientClose());
      if (c.consoleError) {
        EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, c.consoleError));
      }
    }
  }
}

TEST_F(KavraClientTest, DropsAPingOfTheServerAndNeverAnswersIt) {
  StandInGameServer server;
  KavraClient client(&listener);
  client.SetPingInterval(60s);
  ConnectClient(client, server);
  server.SendRaw(Concat(StandInGameServer::Frame(1, 0, 0, ""), StandInGameServer::Frame(0, 77, 0, "{}")));
  ASSERT_TRUE(WaitReceived(1));
  ASSERT_EQ(listener.received.size(), 1u);
  EXPECT_EQ(static_cast<int>(listener.received[0].Opcode), 77);
  client.Disconnect();
  ASSERT_TRUE(server.WaitForClientClose());
  EXPECT_TRUE(server.Frames().empty());
}

TEST_F(KavraClientTest, HandsMessagesToTheListenerOnlyOnTheMainThreadDuringTheDrain) {
  StandInGameServer server;
  KavraClient client(&listener);
  ConnectClient(client, server);
  server.Send(55, 0, "{}");
  ASSERT_TRUE(Queue().WaitForWork(StandInGameServer::kWait));
  EXPECT_TRUE(listener.received.empty());  // queued by the read thread, not delivered there
  ASSERT_TRUE(WaitReceived(1));
  for (auto id : listener.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(KavraClientTest, WithTheMainThreadKnobTheSocketIsReadInTheFramesFirstPhaseAndAFrameWhole) {
  KavraClient::GetKnobs().readOnMainThread = true;
  StandInGameServer server;
  KavraClient client(&listener);
  watched = &client;
  ConnectClient(client, server);
  server.Send(55, 0, "{}");
  ASSERT_TRUE(client.WaitReadable(StandInGameServer::kWait));
  EXPECT_TRUE(listener.received.empty());  // nothing happens between frames
  EXPECT_EQ(m_engine->mainThreadQueue()->Size(), 0u);
  Step();
  ASSERT_EQ(listener.received.size(), 1u);
  // A frame that arrives a byte at a time is read whole once it has begun.
  std::thread slow([&] { server.SendBytewise(StandInGameServer::Frame(0, 56, 7, R"({"a":1})"), 200us); });
  ASSERT_TRUE(client.WaitReadable(StandInGameServer::kWait));
  Step();
  slow.join();
  ASSERT_EQ(listener.received.size(), 2u);
  EXPECT_EQ(static_cast<int>(listener.received[1].Opcode), 56);
  EXPECT_EQ(listener.received[1].ReturnCode, 7);
  for (auto id : listener.threads) EXPECT_EQ(id, std::this_thread::get_id());
  server.Close();
  ASSERT_TRUE(WaitStatus(StatusCode::DisconnectByServer));
  EXPECT_EQ(client.State(), KavraSocketState::Disconnected);
}

TEST_F(KavraClientTest, TellsOfTheConnectionOnlyAtTheFirstDrainAfterConnect) {
  StandInGameServer server;
  KavraClient client(&listener);
  client.Connect(server.address(), server.port());
  EXPECT_TRUE(listener.statuses.empty());
  EXPECT_TRUE(client.IsConnected());
  Step();
  ASSERT_EQ(listener.statuses.size(), 1u);
  EXPECT_EQ(listener.statuses[0], StatusCode::Connected);
}

TEST_F(KavraClientTest, ReportsAnEndByTheServerOnceThenDisconnectsInTheSameDrain) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "reset" : "close");
    listener = {};
    StandInGameServer server;
    KavraClient client(&listener);
    ConnectClient(client, server);
    bool connectedDuringStatus = false;
    listener.onStatus = [&](StatusCode) { connectedDuringStatus = client.State() != KavraSocketState::Disconnected; };
    reset ? server.Reset() : server.Close();
    ASSERT_TRUE(WaitStatus(StatusCode::DisconnectByServer));
    EXPECT_TRUE(connectedDuringStatus);  // the listener ran before the client's own Disconnect
    EXPECT_EQ(client.State(), KavraSocketState::Disconnected);
    EXPECT_FALSE(client.IsConnected());
    Step(3);
    EXPECT_EQ(listener.statuses, (std::vector<StatusCode>{StatusCode::Connected, StatusCode::DisconnectByServer}));

    // A send after the loss writes nothing and reports nothing.
    int32_t seq = client.LastSequenceNumber();
    client.SendData(static_cast<OperationCode>(102));
    Step();
    EXPECT_EQ(client.LastSequenceNumber(), seq);
    EXPECT_EQ(listener.statuses.size(), 2u);
  }
}

TEST_F(KavraClientTest, ReportsAtMostOneStatusWhenTheServerClosesWhileTheClientDisconnects) {
  for (int round = 0; round < 20; ++round) {
    listener = {};
    StandInGameServer server;
    KavraClient client(&listener);
    ConnectClient(client, server);
    server.Close();
    client.Disconnect();
    client.Disconnect();  // idempotent
    Step(2);
    ASSERT_LE(listener.statuses.size(), 2u);
    if (listener.statuses.size() == 2) {
      EXPECT_EQ(listener.statuses[1], StatusCode::DisconnectByServer);
    }
    EXPECT_EQ(client.State(), KavraSocketState::Disconnected);
  }
}

TEST_F(KavraClientTest, ReportsNoEndByTheServerForAConnectionAHandlerClosedInTheSameDrain) {
  StandInGameServer server;
  KavraClient client(&listener);
  ConnectClient(client, server);
  listener.onReceived = [&](const KavraResponse&) { client.Disconnect(); };
  // The message and the end of the connection are both queued before the drain.
  server.Send(77, 611, "{}");
  server.Close();
  ASSERT_TRUE(Queue().WaitForWork(StandInGameServer::kWait, 2));
  Step(3);
  ASSERT_EQ(listener.received.size(), 1u);
  EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::Connected});
  EXPECT_EQ(client.State(), KavraSocketState::Disconnected);
  // A new connection reports again.
  ConnectClient(client, server);
}

TEST_F(KavraClientTest, AClientDestroyedWhileFramesAndACloseArriveLeavesNothingForTheDrain) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    listener = {};
    StandInGameServer server;
    auto client = std::make_unique<KavraClient>(&listener);
    ConnectClient(*client, server);
    std::vector<uint8_t> burst;
    for (int i = 0; i < 200; ++i) burst = Concat(burst, StandInGameServer::Frame(0, 77, 0, "{}"));
    std::thread sender([&] {
      server.SendRaw(burst);
      server.Close();
    });
    // The read thread is queueing messages, and perhaps the end by the server,
    // while the client goes away.
    ASSERT_TRUE(Queue().WaitForWork(StandInGameServer::kWait));
    client.reset();
    sender.join();
    size_t received = listener.received.size();
    size_t statuses = listener.statuses.size();
    Step(2);
    EXPECT_EQ(listener.received.size(), received);
    EXPECT_EQ(listener.statuses.size(), statuses);
  }
}

TEST_F(KavraClientTest, FailsToConnectToARefusedPortAndToAnAddressWithoutIPv4) {
  StandInGameServer server;  // listens on 127.0.0.1: a fallback to loopback would reach it
  // A port bound but not listening refuses connections, and stays taken while
  // the socket is open (no other test's server can get it meanwhile).
  int reserved = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(reserved, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(reserved, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
  socklen_t len = sizeof(addr);
  ASSERT_EQ(::getsockname(reserved, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  const int closedPort = ntohs(addr.sin_port);
  struct Case {
    std::string host;
    int port;
  };
  const Case cases[] = {{"127.0.0.1", closedPort}, {"::1", server.port()}, {"127.0.0.1", 70000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    listener = {};
    KavraClient client(&listener);
    client.Connect(c.host, c.port);
    EXPECT_FALSE(client.IsConnected());
    Step();
    EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::ExceptionOnConnect});
    EXPECT_EQ(client.State(), KavraSocketState::Disconnected);
  }
  EXPECT_EQ(server.ConnectionCount(), 0);
  ::close(reserved);
}

TEST_F(KavraClientTest, ResolvesAHostNameToItsIPv4Address) {
  StandInGameServer server;
  KavraClient client(&listener);
  client.Connect("localhost", server.port());
  ASSERT_TRUE(WaitStatus(StatusCode::Connected));
  EXPECT_TRUE(server.WaitForConnections(1));
}

TEST_F(KavraClientTest, TakesHalfThePingToPongTimeAsLatency) {
  StandInGameServer server;
  server.SetPongDelay(80ms);
  KavraClient client(&listener);
  client.SetPingInterval(300ms);  // well beyond the pong's delay, even on a busy machine: each pong answers the last ping
  EXPECT_EQ(client.Latency(), 0);
  ConnectClient(client, server);
  auto end = std::chrono::steady_clock::now() + StandInGameServer::kWait;
  // Each ping the server receives is a chance for the pong before it to have arrived.
  while (client.Latency() == 0 && std::chrono::steady_clock::now() < end)
    ASSERT_TRUE(server.WaitForFrames(server.Frames().size() + 1));
  EXPECT_GE(client.Latency(), 40);
  EXPECT_LT(client.Latency(), 40 + 500);
  // A missing pong changes nothing.
  server.SetAnswerPings(false);
  int32_t latency = client.Latency();
  ASSERT_TRUE(server.WaitForFrames(server.Frames().size() + 3));
  EXPECT_LE(std::abs(client.Latency() - latency), 60);
}

// A server that falls silent (no pong, no message) is a lost connection once a
// ping has gone unanswered for the silence limit; one that answers its pings,
// however quiet otherwise, is not.
TEST_F(KavraClientTest, TakesASilentServerForALostConnectionOnceTheSilenceLimitHasPassed) {
  KavraClient::GetKnobs().silenceLimit = 400ms;
  for (const bool answersPings : {true, false}) {
    SCOPED_TRACE(answersPings);
    listener = {};
    StandInGameServer server;
    server.SetAnswerPings(answersPings);
    KavraClient client(&listener);
    client.SetPingInterval(50ms);
    // Taken before the connection is made: the client counts the silence from
    // then, so no wait it keeps can be shorter than the test measures.
    const auto start = std::chrono::steady_clock::now();
    ConnectClient(client, server);
    if (answersPings) {
      // Thirty pings, well past the limit: still up.
      ASSERT_TRUE(server.WaitForFrames(30));
      Step(3);
      EXPECT_EQ(listener.statuses, std::vector<StatusCode>{StatusCode::Connected});
      EXPECT_TRUE(client.IsConnected());
    } else {
      ASSERT_TRUE(WaitStatus(StatusCode::ExceptionOnReceive));
      EXPECT_GE(std::chrono::steady_clock::now() - start, 400ms);
      EXPECT_EQ(client.State(), KavraSocketState::Disconnected);
      Step(3);
      EXPECT_EQ(listener.statuses, (std::vector<StatusCode>{StatusCode::Connected, StatusCode::ExceptionOnReceive}));
    }
  }
}

TEST_F(KavraClientTest, WritesPingsAndRequestsFromSeveralThreadsWholeAndNeverInterleaved) {
  StandInGameServer server;
  server.SetAnswerPings(false);
  KavraClient client(&listener);
  client.SetPingInterval(1ms);
  ConnectClient(client, server);

  constexpr int kPerThread = 1500;
  auto body = [](int thread, int i) {
    return "{\"T\":" + std::to_string(thread) + ",\"I\":" + std::to_string(i) + ",\"P\":\"" +
           std::string(static_cast<size_t>(i % 97) * 13, 'z') + "\"}";
  };
  std::thread other([&] {
    for (int i = 0; i < kPerThread; ++i) client.SendText(static_cast<OperationCode>(2), body(2, i));
  });
  for (int i = 0; i < kPerThread; ++i) client.SendText(static_cast<OperationCode>(1), body(1, i));
  other.join();
  ASSERT_TRUE(server.WaitForMessages(2 * kPerThread, 10000ms));
  client.Disconnect();
  ASSERT_TRUE(server.WaitForClientClose());

  auto frames = server.Frames();
  int next[3] = {0, 0, 0};
  size_t pings = 0;
  std::set<int32_t> seen;
  int32_t last = 0;
  for (const auto& f : frames) {
    EXPECT_GT(f.sequence, last);
    last = f.sequence;
    seen.insert(f.sequence);
    if (f.sysOp == 1) {
      ++pings;
      EXPECT_TRUE(f.body.empty());
      continue;
    }
    ASSERT_TRUE(f.opCode == 1 || f.opCode == 2);
    ASSERT_EQ(f.body, body(f.opCode, next[f.opCode])) << "frame " << f.sequence;
    ++next[f.opCode];
  }
  EXPECT_EQ(next[1], kPerThread);
  EXPECT_EQ(next[2], kPerThread);
  EXPECT_GT(pings, 0u);
  EXPECT_EQ(seen.size(), frames.size());
  EXPECT_EQ(server.TrailingBytes(), 0u);
}

TEST_F(KavraClientTest, EndsWithOneStatusWhateverBytesTheServerSends) {
  std::mt19937 rng(4242);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    listener = {};
    StandInGameServer server;
    KavraClient client(&listener);
    client.SetPingInterval(60s);
    ConnectClient(client, server);
    std::vector<uint8_t> junk(std::uniform_int_distribution<size_t>(1, 3000)(rng));
    for (auto& b : junk) b = static_cast<uint8_t>(rng());
    if (round % 3 == 0) PutLE32(junk.data(), static_cast<uint32_t>(std::min<size_t>(junk.size(), 4000)));
    server.SendRaw(junk);
    server.Close();
    ASSERT_TRUE(StepUntil([&] { return listener.statuses.size() == 2; }));
    EXPECT_TRUE(listener.statuses[1] == StatusCode::DisconnectByServer ||
                listener.statuses[1] == StatusCode::ExceptionOnReceive);
    EXPECT_EQ(client.State(), KavraSocketState::Disconnected);
    Step();
    EXPECT_EQ(listener.statuses.size(), 2u);
  }
}

}  // namespace
