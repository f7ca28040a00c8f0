// The game stand-in's send delay over real loopback TCP: every frame it
// writes reaches the client no sooner than the delay after it was sent and in
// the order sent, whichever call sent it; a close or a reset comes after the
// frames sent before it; no delay writes at once; a server going away with
// frames queued neither waits them out nor hangs on a client that reads nothing.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/StandInGameServer.h"
#include "support/TimeBound.h"
#include "tools/WorldClient.h"

namespace {

using namespace std::chrono_literals;
using testsupport::ServerReply;
using testsupport::StandInGameServer;
using Clock = std::chrono::steady_clock;

// One frame as the client read it, and when.
struct Arrival {
  uint32_t length = 0;
  uint8_t sysOp = 0;
  int16_t opCode = 0;
  std::string body;
  Clock::time_point at;
};

// A raw client of one connection; it reads what comes, with a bound.
class Peer {
 public:
  enum class End { None, Eof, Reset, Silence };

  // `receiveBuffer` > 0 fixes the socket's receive buffer at about that size
  // (else it grows as the kernel sees fit).
  explicit Peer(int port, int receiveBuffer = 0) {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0) ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    EXPECT_TRUE(standintest::ConnectLoopback(m_fd, port));
  }
  // Connected once the server has accepted.
  explicit Peer(StandInGameServer& server, int receiveBuffer = 0) : Peer(server.port(), receiveBuffer) {
    EXPECT_TRUE(server.WaitForConnections(1));
  }
  // Waits until bytes have come to be read, reading none of them.
  bool WaitForBytes(std::chrono::milliseconds wait = StandInGameServer::kWait) {
    pollfd in{m_fd, POLLIN, 0};
    return ::poll(&in, 1, static_cast<int>(wait.count())) == 1;
  }
  ~Peer() {
    if (m_fd >= 0) ::close(m_fd);
  }

  // The next frame (a header that announces less than itself comes with its
  // header alone); nothing when the stream ended or stayed silent for `wait`,
  // with how it ended in end().
  std::optional<Arrival> Next(std::chrono::milliseconds wait = StandInGameServer::kWait) {
    uint8_t head[14];
    if (!Read(head, sizeof(head), wait)) return std::nullopt;
    Arrival a;
    a.at = Clock::now();
    a.length = head[0] | head[1] << 8 | head[2] << 16 | uint32_t(head[3]) << 24;
    a.sysOp = head[4];
    a.opCode = static_cast<int16_t>(head[10] | head[11] << 8);
    if (a.length > 14) {
      a.body.resize(a.length - 14);
      if (!Read(reinterpret_cast<uint8_t*>(a.body.data()), a.body.size(), wait)) return std::nullopt;
      a.at = Clock::now();
    }
    return a;
  }
  // How the stream ended, with when.
  End Finish(std::chrono::milliseconds wait = StandInGameServer::kWait) {
    uint8_t byte;
    if (Read(&byte, 1, wait)) return End::None;
    return m_end;
  }
  Clock::time_point endedAt() const { return m_endedAt; }
  void Write(const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }
  // Ends the connection with a reset of the client's own.
  void Abort() {
    linger l{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
    ::close(m_fd);
    m_fd = -1;
  }

 private:
  bool Read(uint8_t* p, size_t n, std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    while (n > 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      pollfd in{m_fd, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&in, 1, static_cast<int>(left.count())) == 0) {
        m_end = End::Silence;
        return false;
      }
      const ssize_t r = ::recv(m_fd, p, n, 0);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) {
        m_end = r == 0 ? End::Eof : errno == ECONNRESET ? End::Reset : End::None;
        m_endedAt = Clock::now();
        return false;
      }
      p += r;
      n -= static_cast<size_t>(r);
    }
    return true;
  }
  int m_fd = -1;
  End m_end = End::None;
  Clock::time_point m_endedAt;
};

std::vector<uint8_t> Frame(int16_t op, const std::string& body = "") { return StandInGameServer::Frame(0, op, 0, body); }

// Every way of sending, mixed on one connection: each frame arrives no sooner
// than the delay after its call began, and in the order of the calls (the
// broken frame of a dropped connection last, as the world sends it).
TEST(StandInSendDelayTest, EveryFrameArrivesNoSoonerThanTheDelayAndInTheOrderSent) {
  constexpr auto kDelay = 60ms;
  StandInGameServer server;
  server.SetSendDelay(kDelay);
  Peer peer(server);
  struct Case {
    const char* how;
    std::chrono::milliseconds pause;  // before the call
    int16_t op;
    uint32_t length;
    std::function<bool(int16_t)> send;
  };
  const std::vector<Case> cases = {
      {"Send", 0ms, 11, 21, [&](int16_t op) { return server.Send(op, 0, "{\"a\":1}"); }},
      {"SendRaw", 0ms, 12, 14, [&](int16_t op) { return server.SendRaw(Frame(op)); }},
      {"SendTo", 0ms, 13, 16, [&](int16_t op) { return server.SendTo(0, op, 0, "{}"); }},
      {"SendRawTo after a pause", 20ms, 14, 15, [&](int16_t op) { return server.SendRawTo(0, Frame(op, "x")); }},
      {"SendBytewise", 0ms, 15, 19, [&](int16_t op) { return server.SendBytewise(Frame(op, "bytes"), 200us); }},
      {"Send once more", 0ms, 16, 14, [&](int16_t op) { return server.Send(op, 0, ""); }},
      {"the broken frame", 0ms, 0, 4,
       [&](int16_t) { return server.SendRawTo(0, StandInGameServer::FrameWithLength(4, 0)); }},
  };
  std::vector<Clock::time_point> sent;
  for (const Case& c : cases) {
    std::this_thread::sleep_for(c.pause);
    sent.push_back(Clock::now());
    EXPECT_TRUE(c.send(c.op)) << c.how;
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].how);
    const auto got = peer.Next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->opCode, cases[i].op);
    EXPECT_EQ(got->length, cases[i].length);
    EXPECT_GE(got->at - sent[i], kDelay);
  }
  EXPECT_FALSE(peer.Next(100ms));
}

// What the server writes by itself, the scripted replies and the pongs, waits too.
TEST(StandInSendDelayTest, RepliesAndPongsAreHeldLikeEverythingElse) {
  constexpr auto kDelay = 50ms;
  StandInGameServer server;
  server.SetSendDelay(kDelay);
  server.Script(100, {ServerReply{101, 0, "{\"first\":1}"}, ServerReply{102, 0, "{}"}});
  Peer peer(server);
  const Clock::time_point asked = Clock::now();
  peer.Write(StandInGameServer::Frame(1, 0, 0, ""));  // a ping
  peer.Write(Frame(100));
  const std::vector<std::pair<uint8_t, int16_t>> expected = {{2, 0}, {0, 101}, {0, 102}};
  for (const auto& [sysOp, op] : expected) {
    const auto got = peer.Next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->sysOp, sysOp);
    EXPECT_EQ(got->opCode, op);
    EXPECT_GE(got->at - asked, kDelay);
  }
  EXPECT_EQ(server.PongsSent(), 1u);
}

// A close or a reset sent after frames ends the connection only once those
// frames are written: the client reads every one, then the end; what is sent
// after the end is dropped.
TEST(StandInSendDelayTest, AConnectionsEndComesAfterTheFramesSentBeforeIt) {
  constexpr auto kDelay = 50ms;
  struct Case {
    const char* how;
    std::function<void(StandInGameServer&)> end;
    Peer::End seen;
  };
  const std::vector<Case> cases = {
      {"Close", [](StandInGameServer& s) { s.Close(); }, Peer::End::Eof},
      {"Reset", [](StandInGameServer& s) { s.Reset(); }, Peer::End::Reset},
      {"ResetConnection", [](StandInGameServer& s) { s.ResetConnection(0); }, Peer::End::Reset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    StandInGameServer server;
    server.SetSendDelay(kDelay);
    Peer peer(server);
    const Clock::time_point sent = Clock::now();
    for (int16_t op = 1; op <= 3; ++op) EXPECT_TRUE(server.Send(op, 0, std::string(1000, 'b')));
    c.end(server);
    EXPECT_FALSE(server.Send(4, 0, "")) << "sent after the end";
    for (int16_t op = 1; op <= 3; ++op) {
      const auto got = peer.Next();
      ASSERT_TRUE(got) << "frame " << op;
      EXPECT_EQ(got->opCode, op);
    }
    EXPECT_EQ(peer.Finish(), c.seen);
    EXPECT_GE(peer.endedAt() - sent, kDelay);
  }
}

// No delay writes in the sending call. A delay taken back keeps what is
// queued in front: later frames wait behind it, then go at once again.
TEST(StandInSendDelayTest, NoDelayWritesAtOnceAndALoweredDelayOvertakesNothing) {
  constexpr auto kDelay = 200ms;
  StandInGameServer server;
  Peer peer(server);
  Clock::time_point sent = Clock::now();
  ASSERT_TRUE(server.Send(1, 0, ""));
  auto got = peer.Next();
  ASSERT_TRUE(got);
  EXPECT_LT(got->at - sent, kDelay);

  server.SetSendDelay(kDelay);
  sent = Clock::now();
  ASSERT_TRUE(server.Send(2, 0, ""));
  server.SetSendDelay(0ms);
  ASSERT_TRUE(server.Send(3, 0, ""));
  ASSERT_TRUE(server.SendRaw(Frame(4)));
  for (int16_t op = 2; op <= 4; ++op) {
    got = peer.Next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->opCode, op);
    EXPECT_GE(got->at - sent, kDelay) << "frame " << op;
  }

  sent = Clock::now();
  ASSERT_TRUE(server.Send(5, 0, ""));
  got = peer.Next();
  ASSERT_TRUE(got);
  EXPECT_LT(got->at - sent, kDelay);
}

// A delay taken back while the queue's writer is still writing a frame: a
// frame sent then waits for that write rather than going into the middle of
// it, and the sending call does not wait for it. The client reads nothing
// until both are sent, and its buffer is small, so the large frame stays
// under way (its writer waiting for room) for as long as it likes.
TEST(StandInSendDelayTest, AFrameSentAtOnceWaitsForTheFrameTheQueueIsWriting) {
  testsupport::TimeBound bound(std::chrono::seconds(30));
  // Far more than the server's send buffer and the client's receive buffer hold.
  constexpr size_t kLarge = 16 * 1024 * 1024;
  StandInGameServer server;
  server.SetSendDelay(1ms);
  Peer peer(server, 64 * 1024);
  // Zeros: read as a header, a piece of it announces no body, so a stream
  // broken by a frame inside it reads on into a wrong frame, not a huge one.
  ASSERT_TRUE(server.Send(1, 0, std::string(kLarge, '\0')));
  ASSERT_TRUE(peer.WaitForBytes()) << "the writer began the large frame";
  server.SetSendDelay(0ms);
  // Sent from a thread of its own: a send that waited for the client's reading
  // would otherwise wait for ever.
  auto small = std::async(std::launch::async, [&server] { return server.Send(2, 0, "{\"small\":1}"); });
  EXPECT_EQ(small.wait_for(StandInGameServer::kWait), std::future_status::ready)
      << "the send waited for the frame under way";
  const auto large = peer.Next();
  ASSERT_TRUE(large);
  EXPECT_EQ(large->opCode, 1);
  ASSERT_EQ(large->body.size(), kLarge);
  EXPECT_EQ(large->body.find_first_not_of('\0'), std::string::npos) << "another frame inside the large one";
  EXPECT_TRUE(small.get());
  const auto next = peer.Next();
  ASSERT_TRUE(next) << "the stream stays whole";
  EXPECT_EQ(next->opCode, 2);
  EXPECT_EQ(next->body, "{\"small\":1}");
  EXPECT_FALSE(peer.Next(100ms));
}

// A connection the client ends while frames wait: a write at once reports
// its failure in the call; a queued send cannot, and reports the ended
// connection from the first write that fails on.
TEST(StandInSendDelayTest, AConnectionThatEndsWhileFramesWaitReportsItOnceAWriteFails) {
  for (const auto delay : {0ms, 150ms}) {
    SCOPED_TRACE(delay.count());
    StandInGameServer server;
    server.SetSendDelay(delay);
    auto peer = std::make_unique<Peer>(server);
    if (delay.count() > 0) {
      for (int16_t op = 1; op <= 3; ++op) EXPECT_TRUE(server.Send(op, 0, ""));
    }
    peer->Abort();
    ASSERT_TRUE(server.WaitForClientClose());
    if (delay.count() == 0) {
      EXPECT_FALSE(server.Send(9, 0, ""));
      continue;
    }
    EXPECT_TRUE(server.Send(9, 0, "")) << "queued behind the frames; their writes are still to come";
    const Clock::time_point deadline = Clock::now() + StandInGameServer::kWait;
    bool reported = false;
    while (!reported && Clock::now() < deadline) {
      reported = !server.Send(9, 0, "");
      std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(reported);
  }
}

// A reset made at once, with no delay, ends the connection in the server's
// own hands (nothing of it was queued): a send queued after it, once a delay
// is set, knows the connection has ended and drops its frame.
TEST(StandInSendDelayTest, ASendQueuedAfterAResetMadeAtOnceReportsTheEndedConnection) {
  StandInGameServer server;
  Peer peer(server);
  server.Reset();
  EXPECT_EQ(peer.Finish(), Peer::End::Reset);
  ASSERT_TRUE(server.WaitForClientClose());
  server.SetSendDelay(50ms);
  EXPECT_FALSE(server.Send(1, 0, "")) << "queued on a connection that was reset";
}

// Silence drops what is sent while it lasts; what was sent before it is
// already on its way and arrives.
TEST(StandInSendDelayTest, SilenceDropsWhatIsSentDuringItNotWhatWasSentBefore) {
  StandInGameServer server;
  server.SetSendDelay(40ms);
  Peer peer(server);
  ASSERT_TRUE(server.Send(1, 0, ""));
  server.SetSilent(true);
  EXPECT_TRUE(server.Send(2, 0, ""));
  server.SetSilent(false);
  ASSERT_TRUE(server.Send(3, 0, ""));
  for (int16_t op : {1, 3}) {
    const auto got = peer.Next();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->opCode, op);
  }
}

// Senders on several threads: every frame arrives, each thread's in its order.
TEST(StandInSendDelayTest, SendersOnSeveralThreadsKeepTheirOwnOrder) {
  constexpr int kThreads = 4;
  constexpr int kEach = 25;
  StandInGameServer server;
  server.SetSendDelay(20ms);
  Peer peer(server);
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t)
    senders.emplace_back([&server, t] {
      for (int i = 0; i < kEach; ++i) {
        if (i % 2) server.Send(static_cast<int16_t>(t), 0, std::to_string(i));
        else server.SendRaw(Frame(static_cast<int16_t>(t), std::to_string(i)));
        if (i == kEach / 2) server.SetSendDelay(t % 2 ? 5ms : 20ms);
      }
    });
  for (std::thread& s : senders) s.join();
  std::vector<int> next(kThreads, 0);
  for (int n = 0; n < kThreads * kEach; ++n) {
    const auto got = peer.Next();
    ASSERT_TRUE(got) << n << " frames arrived";
    ASSERT_TRUE(got->opCode >= 0 && got->opCode < kThreads);
    EXPECT_EQ(got->body, std::to_string(next[static_cast<size_t>(got->opCode)]++));
  }
}

// The server going away with frames still queued drops them at once: frames
// not yet due, and a client that reads nothing while the queue waits for room.
TEST(StandInSendDelayTest, DestructionDropsWhatIsQueuedWithoutWaitingForIt) {
  testsupport::TimeBound bound(std::chrono::seconds(30));
  struct Case {
    const char* how;
    std::chrono::milliseconds delay;
    size_t frames;
    size_t bytes;
  };
  const std::vector<Case> cases = {
      {"frames not yet due", 10s, 5, 100},
      {"a client that reads nothing", 1ms, 64, 512 * 1024},  // more than both sockets' buffers take
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    auto server = std::make_unique<StandInGameServer>();
    server->SetSendDelay(c.delay);
    Peer peer(*server);
    for (size_t i = 0; i < c.frames; ++i) EXPECT_TRUE(server->Send(1, 0, std::string(c.bytes, 'q')));
    std::this_thread::sleep_for(100ms);  // the second case's writer fills the buffers
    const Clock::time_point before = Clock::now();
    server.reset();
    EXPECT_LT(Clock::now() - before, 2s);
  }
}

// The program's option: a value that is no delay stops its start; a delay
// holds what the running program writes.
TEST(StandInSendDelayTest, TheProgramsFrameDelay) {
  for (const char* bad : {"-5", "1.5", "soon", "60001", ""}) {
    SCOPED_TRACE(bad);
    const std::string command = std::string("STANDIN_SESSION_SECRET=s '" STANDIN_GAME_SERVER "' --quiet --frame-delay '") +
                                bad + "' 2>&1 < /dev/null";
    const auto [status, text] = standintest::RunCommand(command);
    EXPECT_EQ(status, 2) << text;
    EXPECT_NE(text.find("--frame-delay needs"), std::string::npos) << text;
    EXPECT_NE(text.rfind("game server:", 0), 0u) << text;
  }

  constexpr auto kDelay = 150ms;
  // The shell's pid is the program's once it execs it.
  const std::string command = "echo $$; STANDIN_SESSION_SECRET=s exec '" STANDIN_GAME_SERVER
                              "' --quiet --frame-delay 150 2> /dev/null < /dev/null";
  FILE* out = ::popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  char line[256];
  ASSERT_TRUE(std::fgets(line, sizeof line, out));
  const pid_t pid = static_cast<pid_t>(std::stol(line));
  std::string address;
  if (std::fgets(line, sizeof line, out)) address = line;
  const size_t space = address.rfind(' ');
  if (address.rfind("game server: 127.0.0.1 ", 0) == 0 && space != std::string::npos) {
    Peer peer(std::stoi(address.substr(space + 1)));
    const Clock::time_point asked = Clock::now();
    peer.Write(StandInGameServer::Frame(1, 0, 0, ""));  // a ping
    const auto pong = peer.Next();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->sysOp, 2);
    EXPECT_GE(pong->at - asked, kDelay);
  } else {
    ADD_FAILURE() << "no address: " << address;
  }
  ::kill(pid, SIGTERM);
  std::string rest;  // "game server: stopped", read before the pipe closes
  while (std::fgets(line, sizeof line, out)) rest += line;
  const int status = ::pclose(out);
  ASSERT_TRUE(WIFEXITED(status)) << rest;
  EXPECT_EQ(WEXITSTATUS(status), 0) << rest;
}

}  // namespace
