#include "net/KavraClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "core/Debug.h"
#include "core/GLog.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/MainThreadQueue.h"
#include "net/GFrameDetour.h"

namespace {

std::string ErrnoText(int err) { return std::string(std::strerror(err)); }

int64_t SteadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Resolves a dotted address or a host name to its first IPv4 address.
bool ResolveIPv4(const std::string& host, in_addr& out, std::string& error) {
  if (inet_pton(AF_INET, host.c_str(), &out) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* result = nullptr;
  int rc = getaddrinfo(host.c_str(), nullptr, &hints, &result);
  if (rc != 0 || !result) {
    error = "No IPv4 address for host " + host + ": " + gai_strerror(rc);
    if (result) freeaddrinfo(result);
    return false;
  }
  out = reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr;
  freeaddrinfo(result);
  return true;
}

}  // namespace

KavraClient::Knobs& KavraClient::GetKnobs() { return engine::Engine::CurrentServiceState<Knobs>(); }

KavraClient::KavraClient(IKavraClientListener* listener) : m_Listener(listener) {
  if (engine::Engine* e = engine::Engine::Current()) m_Queue = e->mainThreadQueue();
}

KavraClient::~KavraClient() {
  // The threads read m_Life while they queue: they end first, then whatever
  // they queued is disowned.
  Disconnect();
  m_Life.reset();
}

template <class F>
void KavraClient::Queue(F&& action) {
  // Without an engine (or once it is gone) nothing reaches the main thread.
  if (!m_Queue) return;
  m_Queue->Post([life = std::weak_ptr<int>(m_Life), action = std::forward<F>(action)]() mutable {
    if (life.lock()) action();
  });
}

void KavraClient::Connect(const std::string& ip, int port) {
  ServerAddress = ip;
  ServerPort = port;
  Connect();
}

void KavraClient::Connect() {
  // A socket of an earlier connection (a failed one whose Disconnect has not run
  // yet, or a live one) is closed first: a POSIX socket cannot connect twice.
  if (m_Socket >= 0 || m_ReadThread.joinable() || m_PingThread.joinable()) Disconnect();
  ++m_Generation;

  std::string error;
  m_Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (m_Socket < 0) error = "socket: " + ErrnoText(errno);
  if (error.empty()) {
    int one = 1;
    ::setsockopt(m_Socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
  }
  m_State = KavraSocketState::Connecting;

  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  if (error.empty() && ServerPort >= 0 && ServerPort <= 65535 && ResolveIPv4(ServerAddress, addr.sin_addr, error)) {
    addr.sin_port = htons(static_cast<uint16_t>(ServerPort));
    int rc;
    do {
      rc = ::connect(m_Socket, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) error = "connect " + ServerAddress + ":" + std::to_string(ServerPort) + ": " + ErrnoText(errno);
  } else if (error.empty()) {
    error = "invalid port " + std::to_string(ServerPort);
  }

  if (!error.empty()) {
    RaiseFailure(StatusCode::ExceptionOnConnect, error);
    return;
  }

  // The listener hears of the connection at the next drain, before any message,
  // unless the client has closed it by then.
  Queue([this, generation = m_Generation.load()] {
    if (generation > m_ClosedGeneration) m_Listener->OnStatusChanged(StatusCode::Connected);
  });
  m_RecvBuffer.Clear();
  m_SocketConnected = true;
  m_State = KavraSocketState::Connected;
  engine::Engine* engine = engine::Engine::Current();
  if (GetKnobs().readOnMainThread && engine) {
    m_MainThreadRead =
        engine->AddPhaseWork(engine::FramePhase::PostedActions, "KavraClient socket read", [this] { ReadAvailable(); });
  } else {
    m_ReadThread = std::thread(&KavraClient::ReadLoop, this, m_Socket);
  }
  {
    std::lock_guard lock(m_PingMutex);
    m_PingStop = false;
  }
  m_SilenceLimit = GetKnobs().silenceLimit;
  m_LastReceiveTime = SteadyNowNs();
  m_PingThread = std::thread(&KavraClient::PingLoop, this, m_PingInterval);
}

void KavraClient::StopMainThreadRead() {
  if (m_MainThreadRead == 0) return;
  if (engine::Engine* e = engine::Engine::Current()) e->RemovePhaseWork(m_MainThreadRead);
  m_MainThreadRead = 0;
}

void KavraClient::Disconnect() {
  StopMainThreadRead();
  m_ClosedGeneration = m_Generation.load();
  m_State = KavraSocketState::Disconnecting;
  m_SocketConnected = false;
  SignalPingStop();
  // Shutting the socket down ends a receive or a send blocked on it; the threads
  // then find the state no longer Connected and end without a report.
  if (m_Socket >= 0) ::shutdown(m_Socket, SHUT_RDWR);
  const auto self = std::this_thread::get_id();
  if (m_PingThread.joinable() && m_PingThread.get_id() != self) m_PingThread.join();
  if (m_ReadThread.joinable() && m_ReadThread.get_id() != self) m_ReadThread.join();
  if (m_Socket >= 0) {
    ::close(m_Socket);
    m_Socket = -1;
  }
  m_State = KavraSocketState::Disconnected;
}

bool KavraClient::IsConnected() const { return m_Socket >= 0 && m_SocketConnected.load(); }

// No body and an empty body are one frame: the header alone.
void KavraClient::SendData(OperationCode opCode, int /*returnCode*/) { SendText(opCode, {}); }

void KavraClient::SendText(OperationCode opCode, std::string_view jsonText) {
  if (GFrameDetour::TrySend(opCode, jsonText)) return;
  WriteFrame(SystemOperationCode::CustomOperation, 0, static_cast<int16_t>(opCode),
             std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(jsonText.data()), jsonText.size()));
}

void KavraClient::SendOperation(OperationCode opCode, uint8_t flag, int /*returnCode*/,
                                std::span<const uint8_t> body) {
  WriteFrame(SystemOperationCode::CustomOperation, flag, static_cast<int16_t>(opCode), body);
}

void KavraClient::Write(int opCode, std::span<const uint8_t> body) {
  WriteFrame(SystemOperationCode::CustomOperation, 0, static_cast<int16_t>(opCode), body);
}

void KavraClient::WriteFrame(SystemOperationCode sysOp, uint8_t flag, int16_t opCode,
                             std::span<const uint8_t> body) {
  if (!IsConnected()) return;
  std::vector<uint8_t> frame;
  AppendKavraFrame(frame, sysOp, flag, 0, opCode, 0, body);
  int err = 0;
  {
    std::lock_guard lock(m_SendLock);
    if (!m_SocketConnected) return;
    // The number is taken under the send lock, so frames leave in their order.
    SetKavraFrameSequence(frame, ++m_OutSequenceNum);
    size_t sent = 0;
    while (sent < frame.size()) {
      ssize_t n = ::send(m_Socket, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
      if (n < 0) {
        if (errno == EINTR) continue;
        err = errno;
        break;
      }
      sent += static_cast<size_t>(n);
    }
  }
  if (err != 0) RaiseFailure(StatusCode::Exception, "send: " + ErrnoText(err));
}

// What the engine does with a posted action that throws: report, go on.
void KavraClient::DeliverNow(const KavraResponse& response) {
  try {
    m_Listener->OnReceived(response);
  } catch (const std::exception& e) {
    engine::Console::Error(std::string("network message: ") + e.what());
  } catch (...) {
    engine::Console::Error("network message: unknown exception");
  }
}

void KavraClient::ReadLoop(int fd) {
  pthread_setname_np(pthread_self(), "KavraReadThread");
  while (m_State == KavraSocketState::Connected)
    if (!ReadOne(fd, false)) return;
}

void KavraClient::ReadAvailable() {
  const int generation = m_Generation;
  // A handler may close the connection (or open a new one) while it runs.
  while (m_State == KavraSocketState::Connected && m_Generation == generation && m_Socket >= 0) {
    pollfd p{m_Socket, POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return;
    if (!ReadOne(m_Socket, true)) return;
  }
}

bool KavraClient::WaitReadable(std::chrono::milliseconds timeout) const {
  if (m_Socket < 0) return false;
  pollfd p{m_Socket, POLLIN, 0};
  return ::poll(&p, 1, static_cast<int>(timeout.count())) > 0;
}

bool KavraClient::ReadOne(int fd, bool onMainThread) {
  auto receive = [fd](uint8_t* dst, int count) -> int {
    for (;;) {
      ssize_t n = ::recv(fd, dst, static_cast<size_t>(count), 0);
      if (n >= 0) return static_cast<int>(n);
      if (errno != EINTR) return -errno;
    }
  };
  KavraFrame frame;
  switch (m_Reader.ReadFrame(m_RecvBuffer, receive, frame)) {
    case KavraFrameReader::Result::Frame:
      m_LastReceiveTime = SteadyNowNs();
      break;
    case KavraFrameReader::Result::Closed:
      RaiseFailure(StatusCode::DisconnectByServer, {});
      return false;
    case KavraFrameReader::Result::ReceiveError: {
      int err = m_Reader.Error();
      if (err == ECONNRESET || err == ECONNABORTED)
        RaiseFailure(StatusCode::DisconnectByServer, {});
      else
        RaiseFailure(StatusCode::ExceptionOnReceive, "recv: " + ErrnoText(err));
      return false;
    }
    case KavraFrameReader::Result::Overflow: {
      int64_t data = m_Reader.DataSize();
      int freeSize = m_Reader.FreeSize();
      if (m_State == KavraSocketState::Connected) {
        Queue([data, freeSize] {
          engine::Console::Error(GFormat::Format("Packet data is overflow.Data:{0} Free:{1}", data, freeSize));
        });
      }
      RaiseFailure(StatusCode::ExceptionOnReceive, {});
      return false;
    }
    case KavraFrameReader::Result::Malformed:
      RaiseFailure(StatusCode::ExceptionOnReceive, GFormat::Format("Malformed packet. Length:{0}", m_Reader.Length()));
      return false;
  }
  switch (frame.SysOp) {
    case SystemOperationCode::CustomOperation: {
      KavraResponse response(static_cast<OperationCode>(frame.OpCode), std::move(frame.Body), frame.ReturnCode);
      if (onMainThread)
        DeliverNow(response);
      else
        Queue([this, response = std::move(response)] { m_Listener->OnReceived(response); });
      break;
    }
    case SystemOperationCode::Pong:
      OnPong();
      break;
    default:  // a ping of the server, or an unknown operation: dropped, never answered
      break;
  }
  return true;
}

void KavraClient::OnPong() {
  int64_t sent = m_SendPingTime.load();
  if (sent == 0) return;  // no ping went out yet: an unasked pong measures nothing
  int64_t elapsedMs = (SteadyNowNs() - sent) / 1000000;
  m_Latency = static_cast<int32_t>(elapsedMs / 2);
}

void KavraClient::PingLoop(std::chrono::milliseconds interval) {
  auto next = std::chrono::steady_clock::now() + interval;
  std::unique_lock lock(m_PingMutex);
  while (!m_PingStop) {
    if (m_PingWake.wait_until(lock, next, [this] { return m_PingStop; })) break;
    lock.unlock();
    // A ping went out after the last frame that came, and nothing has come for
    // the silence limit: the server is gone, whatever the socket says.
    const int64_t sentAt = SteadyNowNs();
    const int64_t last = m_LastReceiveTime.load();
    const int64_t limit = std::chrono::duration_cast<std::chrono::nanoseconds>(m_SilenceLimit).count();
    if (limit > 0 && m_SendPingTime.load() > last && sentAt - last >= limit) {
      RaiseFailure(StatusCode::ExceptionOnReceive,
                   GFormat::Format("No answer from the server for {0} s: the connection is lost.",
                                   (sentAt - last) / 1000000000));
      return;
    }
    m_SendPingTime = sentAt;
    WriteFrame(SystemOperationCode::Ping, 0, 0, {});
    lock.lock();
    next += interval;
    auto now = std::chrono::steady_clock::now();
    if (next < now) next = now + interval;
  }
}

void KavraClient::SignalPingStop() {
  {
    std::lock_guard lock(m_PingMutex);
    m_PingStop = true;
  }
  m_PingWake.notify_all();
}

bool KavraClient::RaiseFailure(StatusCode code, std::string warning) {
  KavraSocketState s = m_State.load();
  bool won = false;
  while (s == KavraSocketState::Connected || s == KavraSocketState::Connecting) {
    if (m_State.compare_exchange_weak(s, KavraSocketState::Disconnecting)) {
      won = true;
      break;
    }
  }
  if (!won) return false;  // one failure, one status
  m_SocketConnected = false;
  SignalPingStop();  // the ping thread ends; it is joined by the Disconnect below
  // One action: the listener handles the status while the socket still exists,
  // and the socket is closed right after it, in the same drain.
  Queue([this, code, generation = m_Generation.load(), w = std::move(warning)] {
    if (!w.empty()) GLog::LogWarning("{0}", w);
    // A failure of a connection the client has closed meanwhile (a handler that
    // disconnects to log in again, say) is no longer news.
    if (generation <= m_ClosedGeneration) return;
    struct CloseAfter {
      KavraClient* self;
      int generation;
      ~CloseAfter() {
        if (generation == self->m_Generation) self->Disconnect();
      }
    } closeAfter{this, generation};
    m_Listener->OnStatusChanged(code);
  });
  return true;
}
