#pragma once
// A small blocking client of the stand-in game server for the tests: frames
// written and read on one loopback connection, written from the protocol on
// its own (14-byte little-endian header, JSON body).

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "support/StandInGameServer.h"

namespace standintest {

using testsupport::StandInGameServer;

// A shell command run to its end: its exit status (-1 when it did not exit
// by itself) and what it printed.
struct CommandRun {
  int status = -1;
  std::string text;
};
inline CommandRun RunCommand(const std::string& command) {
  CommandRun run;
  FILE* out = ::popen(command.c_str(), "r");
  if (!out) return run;
  char buf[256];
  while (size_t n = std::fread(buf, 1, sizeof buf, out)) run.text.append(buf, n);
  const int status = ::pclose(out);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

struct Message {
  uint8_t sysOp = 0;
  OperationCode op = OperationCode::None;
  int16_t code = 0;
  std::string body;
};

// The op-codes of messages, in order; the first message of `op` (null when none).
inline std::vector<OperationCode> Ops(const std::vector<Message>& ms) {
  std::vector<OperationCode> out;
  for (const Message& m : ms) out.push_back(m.op);
  return out;
}
inline const Message* Find(const std::vector<Message>& ms, OperationCode op) {
  for (const Message& m : ms)
    if (m.op == op) return &m;
  return nullptr;
}

// Connects the socket to the port of 127.0.0.1; false when it cannot.
inline bool ConnectLoopback(int fd, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  return ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
}

// One connection to the server, one frame at a time.
class Client {
 public:
  explicit Client(int port) {
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    timeval tv{10, 0};  // the suite's usual bound for an answer
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    m_connected = ConnectLoopback(m_fd, port);
  }
  ~Client() { ::close(m_fd); }
  bool connected() const { return m_connected; }

  template <class T>
  void Send(OperationCode op, const T& record) {
    SendBody(op, protojson::Write(record));
  }
  void SendBody(OperationCode op, const std::string& body, uint8_t sysOp = 0) {
    auto frame = StandInGameServer::Frame(sysOp, static_cast<int16_t>(op), 0, body, ++m_sequence);
    ASSERT_EQ(::send(m_fd, frame.data(), frame.size(), 0), static_cast<ssize_t>(frame.size()));
  }
  void SendPing() { SendBody(OperationCode::None, "", 1); }
  std::optional<Message> Receive() {
    uint8_t head[14];
    if (!ReadExactly(head, 14)) return std::nullopt;
    const uint32_t length = head[0] | head[1] << 8 | head[2] << 16 | uint32_t(head[3]) << 24;
    if (length < 14) return std::nullopt;  // a frame shorter than its own header
    Message m;
    m.sysOp = head[4];
    m.op = static_cast<OperationCode>(static_cast<int16_t>(head[10] | head[11] << 8));
    m.code = static_cast<int16_t>(head[12] | head[13] << 8);
    m.body.resize(length - 14);
    if (!m.body.empty() && !ReadExactly(reinterpret_cast<uint8_t*>(m.body.data()), m.body.size())) return std::nullopt;
    return m;
  }
  // The next message when one begins to arrive within `within` (a check that
  // none comes in a window shorter than the answer bound); nullopt otherwise.
  std::optional<Message> ReceiveWithin(std::chrono::milliseconds within) {
    pollfd pfd{m_fd, POLLIN, 0};
    if (::poll(&pfd, 1, static_cast<int>(std::max<int64_t>(within.count(), 0))) <= 0) return std::nullopt;
    return Receive();
  }
  // Sends and returns the first answer (nullopt when none came).
  template <class T>
  std::optional<Message> Ask(OperationCode op, const T& record) {
    Send(op, record);
    return Receive();
  }
  std::optional<Message> AskEmpty(OperationCode op) {
    SendBody(op, "");
    return Receive();
  }
  // Messages up to and with the first `op` (all that came when it never did).
  std::vector<Message> Until(OperationCode op) {
    std::vector<Message> seen;
    while (auto m = Receive()) {
      seen.push_back(*m);
      if (m->op == op) break;
    }
    return seen;
  }

 private:
  bool ReadExactly(uint8_t* p, size_t n) {
    while (n > 0) {
      ssize_t r = ::recv(m_fd, p, n, 0);
      if (r <= 0) return false;
      p += r;
      n -= static_cast<size_t>(r);
    }
    return true;
  }
  int m_fd = -1;
  bool m_connected = false;
  int32_t m_sequence = 0;
};

}  // namespace standintest
