/*
 * Plays a game server on a loopback TCP port, with an accept thread, a reader thread per
 * connection and a writer thread for connections whose sends are queued. Readers cut the stream
 * into frames, store them in m_frames and answer pings or run scripts, while the Wait methods
 * sleep on m_changed. Sends, Close and Reset pass through Deliver, which acts at once or queues
 * for WriteLoop. m_mutex guards connections, frames and scripts; queueMutex guards a connection's
 * queue and sendMutex its writes. Deliver takes queueMutex before sendMutex, an order to keep.
 */
#include "support/StandInGameServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace testsupport {

namespace {

// Writes the low byte first: 300 becomes 2C 01 00 00. The vector must already reach past at + 3.
void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = static_cast<uint8_t>(x >> (8 * i));
}
void Put16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
  v[at] = static_cast<uint8_t>(x);
  v[at + 1] = static_cast<uint8_t>(x >> 8);
}
// The top byte is widened to unsigned before its shift, since a value of 128 or more would
// otherwise reach the sign bit of an int.
uint32_t Get32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// recv may return fewer bytes than asked, hence the loop. False means the stream ended or failed
// before n bytes arrived.
bool ReadExactly(int fd, uint8_t* dst, size_t n) {
  size_t got = 0;
  while (got < n) {
    ssize_t r = ::recv(fd, dst + got, n - got, 0);
    if (r == 0) return false;
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    got += static_cast<size_t>(r);
  }
  return true;
}

}  // namespace

StandInGameServer::StandInGameServer() {
  m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_listenFd < 0) throw std::runtime_error("stand-in server: socket failed");
  int one = 1;
  ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname reads back below, so servers can
  // run side by side.
  addr.sin_port = 0;
  if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(m_listenFd, 16) != 0)
    throw std::runtime_error("stand-in server: bind/listen failed");
  socklen_t len = sizeof(addr);
  ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
  m_port = ntohs(addr.sin_port);
  // Started last, once the listening socket and port are settled.
  m_acceptThread = std::thread(&StandInGameServer::AcceptLoop, this);
}

// The order matters: stop accepting so the list cannot grow, stop the writers, wake the readers by
// shutting the sockets down, join them, and close the descriptors last. Closing earlier could let
// a descriptor number be reused while a reader still receives on it.
StandInGameServer::~StandInGameServer() {
  m_stopping = true;
  StopListening();
  // The pointers are copied out so that the joins run without m_mutex, which each reader takes on
  // its way out.
  std::vector<Connection*> conns;
  {
    std::lock_guard lock(m_mutex);
    for (auto& c : m_connections) conns.push_back(c.get());
  }
  // What is still queued goes with the server.
  for (Connection* c : conns) StopWriter(c);
  for (Connection* c : conns) {
    // Under the send lock: a reader closing its socket after a reset writes the fd.
    std::lock_guard sendLock(c->sendMutex);
    if (c->fd >= 0) ::shutdown(c->fd, SHUT_RDWR);
  }
  for (Connection* c : conns)
    if (c->reader.joinable()) c->reader.join();
  for (Connection* c : conns)
    if (c->fd >= 0) ::close(c->fd);
}

// Swapping in -1 makes a second call do nothing. Shutting the socket down wakes a blocked accept4,
// and the join comes before the close so that the thread is done with the descriptor. It also runs
// outside the lock, which AcceptLoop needs. Connections already accepted stay open.
void StandInGameServer::StopListening() {
  int fd = -1;
  {
    std::lock_guard lock(m_mutex);
    std::swap(fd, m_listenFd);
  }
  if (fd >= 0) {
    ::shutdown(fd, SHUT_RDWR);
    if (m_acceptThread.joinable()) m_acceptThread.join();
    ::close(fd);
  }
}

std::vector<uint8_t> StandInGameServer::Frame(uint8_t sysOp, int16_t opCode, int16_t returnCode,
                                              std::string_view body, int32_t sequence, uint8_t flag) {
  // The header takes 14 bytes: length at 0, sysOp at 4, flag at 5, sequence at 6, opCode at 10 and
  // returnCode at 12. The length counts the header too, so the body "abc" gives 17.
  std::vector<uint8_t> v(14 + body.size());
  Put32(v, 0, static_cast<uint32_t>(v.size()));
  v[4] = sysOp;
  v[5] = flag;
  Put32(v, 6, static_cast<uint32_t>(sequence));
  Put16(v, 10, static_cast<uint16_t>(opCode));
  Put16(v, 12, static_cast<uint16_t>(returnCode));
  std::copy(body.begin(), body.end(), v.begin() + 14);
  return v;
}

// The length field holds what the caller says, whatever really follows: a length of 100 with 4
// body bytes makes 18 bytes that claim to be 100.
std::vector<uint8_t> StandInGameServer::FrameWithLength(int32_t length, size_t bodyBytes, int16_t opCode) {
  std::vector<uint8_t> v(14 + bodyBytes, 'x');
  Put32(v, 0, static_cast<uint32_t>(length));
  v[4] = 0;
  v[5] = 0;
  Put32(v, 6, 0);
  Put16(v, 10, static_cast<uint16_t>(opCode));
  Put16(v, 12, 0);
  return v;
}

void StandInGameServer::Script(int16_t opCode, std::vector<ServerReply> replies) {
  // The wrapper returns a copy of the list each time, so every matching frame gets the same
  // replies.
  Script(opCode, [replies = std::move(replies)](const ServerFrame&) { return replies; });
}

// A second script for an opCode replaces the first. Frames that were already handled are not
// answered again.
void StandInGameServer::Script(int16_t opCode, std::function<std::vector<ServerReply>(const ServerFrame&)> reply) {
  std::lock_guard lock(m_mutex);
  m_script[opCode] = std::move(reply);
}

std::function<std::vector<ServerReply>(const ServerFrame&)> StandInGameServer::ScriptOf(int16_t opCode) const {
  std::lock_guard lock(m_mutex);
  auto it = m_script.find(opCode);
  // The caller gets a copy, empty when there is no script, which later Script calls do not change.
  return it == m_script.end() ? nullptr : it->second;
}

void StandInGameServer::AcceptLoop() {
  for (;;) {
    int listenFd;
    {
      std::lock_guard lock(m_mutex);
      listenFd = m_listenFd;
    }
    if (listenFd < 0) return;
    int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
      // A signal, or a client that gave up before being accepted, does not end the loop.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    // Turns off Nagle's algorithm, which could gather the single bytes of SendBytewise into larger
    // segments.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    std::lock_guard lock(m_mutex);
    // A connection accepted while the server is going down is closed here and gets no reader.
    if (m_stopping) {
      ::close(fd);
      return;
    }
    auto c = std::make_unique<Connection>();
    // The index is the place in m_connections. Entries are not removed while the server runs, so
    // it keeps naming the same connection.
    c->index = static_cast<int>(m_connections.size());
    c->fd = fd;
    Connection* raw = c.get();
    m_connections.push_back(std::move(c));
    raw->reader = std::thread(&StandInGameServer::ReadLoop, this, raw);
    m_changed.notify_all();
  }
}

void StandInGameServer::ReadLoop(Connection* c) {
  for (;;) {
    uint8_t head[14];
    // The first byte is read alone to tell an end between frames from one inside a header. The
    // former leaves m_trailing as it is; a cut header adds 1, and a forbidden length or cut body
    // adds 14.
    ssize_t first = ::recv(c->fd, head, 1, 0);
    if (first <= 0) break;
    if (!ReadExactly(c->fd, head + 1, 13)) {
      m_trailing += 1;
      break;
    }
    ServerFrame f;
    f.connection = c->index;
    f.length = static_cast<int32_t>(Get32(head));
    f.sysOp = head[4];
    f.flag = head[5];
    f.sequence = static_cast<int32_t>(Get32(head + 6));
    f.opCode = static_cast<int16_t>(Get16(head + 10));
    f.returnCode = static_cast<int16_t>(Get16(head + 12));
    if (f.length < 14 || f.length > 409600) {  // a client frame the protocol forbids
      m_trailing += 14;
      break;
    }
    // The range check above must come first: with a length of 10 the subtraction would wrap to a
    // huge size.
    f.body.resize(static_cast<size_t>(f.length) - 14);
    if (!f.body.empty() && !ReadExactly(c->fd, reinterpret_cast<uint8_t*>(f.body.data()), f.body.size())) {
      m_trailing += 14;
      break;
    }
    f.raw.assign(head, head + 14);
    f.raw.insert(f.raw.end(), f.body.begin(), f.body.end());

    // The script is copied under the lock but called without it, so it may itself use methods that
    // take m_mutex.
    std::function<std::vector<ServerReply>(const ServerFrame&)> script;
    {
      std::lock_guard lock(m_mutex);
      // Stored before it is answered, so a waiting test can see the frame before the reply has
      // gone out.
      m_frames.push_back(f);
      if (f.sysOp == 0) {
        auto it = m_script.find(f.opCode);
        if (it != m_script.end()) script = it->second;
      }
    }
    m_changed.notify_all();

    if (f.sysOp == 1 && m_answerPings) {
      // Sleeps on the reader thread, so later frames of this connection wait as well.
      if (int delay = m_pongDelayMs.load(); delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      auto pong = Frame(2, 0, 0, {});
      // Deliver also returns true for a frame dropped by silence, hence the separate m_silent test
      // before counting the pong.
      if (!m_silent && Deliver(c, Act::Bytes, pong)) ++m_pongs;
    } else if (script) {
      // Replies go out in list order and carry their own opCode, which may differ from the
      // request's.
      for (const ServerReply& r : script(f)) Deliver(c, Act::Bytes, Frame(0, r.opCode, r.returnCode, r.body));
    }
  }
  if (c->resetRequested) {
    std::lock_guard sendLock(c->sendMutex);
    linger l{1, 0};
    ::setsockopt(c->fd, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
    ::close(c->fd);
    // Tells the write paths, under the same lock, that the socket is gone. Without a reset the
    // descriptor stays open until the destructor closes it.
    c->fd = -1;
  }
  std::lock_guard lock(m_mutex);
  // Set however the loop ended, so also after a reset or a forbidden frame.
  c->closedByPeer = true;
  m_changed.notify_all();
}

void StandInGameServer::SetSendDelay(std::chrono::milliseconds delay) {
  // A negative delay counts as zero. Entries already queued keep their due time.
  m_sendDelayMs = std::max<int64_t>(0, delay.count());
}

// True means written, queued or dropped by silence, so it does not prove that the client got the
// bytes.
bool StandInGameServer::Deliver(Connection* c, Act act, std::span<const uint8_t> bytes) {
  const int64_t delay = m_sendDelayMs.load();
  {
    std::lock_guard queueLock(c->queueMutex);
    // Once anything is queued, what follows queues behind it, whatever the delay now.
    const bool queued = delay > 0 || !c->queue.empty() || c->inFlight;
    // Set once a Close or Reset has been queued, or a queued write has failed; bytes sent after
    // that are refused.
    if (act == Act::Bytes && c->ended) return false;
    if (queued) {
      if (c->writerStopped) return false;
      if (act == Act::Bytes) {
        {
          std::lock_guard sendLock(c->sendMutex);
          if (c->fd < 0) return false;
        }
        if (m_silent) return true;  // dropped on purpose, as a write at once would be
      } else {
        c->ended = true;
      }
      // Entries leave in queue order, not by due time. One queued at 0 ms with a delay of 100 is
      // due at 100; if the delay then drops to 0, one sent at 20 ms is due at 20 but still leaves
      // after the first.
      c->queue.push_back(Pending{Clock::now() + std::chrono::milliseconds(delay), act, {bytes.begin(), bytes.end()}});
      if (!c->writer.joinable()) c->writer = std::thread(&StandInGameServer::WriteLoop, this, c);
      c->queueChanged.notify_all();
      return true;
    }
  }
  // Runs after queueMutex is released, so a send that blocks does not hold up the queue.
  return Perform(c, act, bytes, false);
}

bool StandInGameServer::Perform(Connection* c, Act act, std::span<const uint8_t> bytes, bool queued) {
  switch (act) {
    case Act::Bytes:
      // WriteAll may block the calling thread; WriteQueued runs on the writer thread, which must
      // stay stoppable.
      return queued ? WriteQueued(c, bytes) : WriteAll(c, bytes);
    case Act::Close:
      CloseOne(c);
      return true;
    case Act::Reset:
      ResetOne(c);
      return true;
  }
  return false;
}

void StandInGameServer::WriteLoop(Connection* c) {
  std::unique_lock queueLock(c->queueMutex);
  for (;;) {
    c->queueChanged.wait(queueLock, [&] { return c->writerStopped || !c->queue.empty(); });
    if (c->writerStopped) return;
    // A copy: stopping clears the queue while this waits.
    const Clock::time_point due = c->queue.front().due;
    // Returns true when the writer is stopped and false once the due time is reached. A new entry
    // wakes the wait, but the condition stays false and the wait goes on.
    if (c->queueChanged.wait_until(queueLock, due, [&] { return c->writerStopped.load(); })) return;
    Pending next = std::move(c->queue.front());
    c->queue.pop_front();
    // While the lock is released the queue may look empty. This flag makes Deliver queue behind
    // the entry being written instead of overtaking it.
    c->inFlight = true;
    queueLock.unlock();
    const bool written = Perform(c, next.act, next.bytes, true);
    queueLock.lock();
    c->inFlight = false;
    if (!written) c->ended = true;
  }
}

void StandInGameServer::StopWriter(Connection* c) {
  std::thread writer;
  {
    std::lock_guard queueLock(c->queueMutex);
    c->writerStopped = true;
    c->queue.clear();
    // The thread is moved out under the lock and joined outside it, because WriteLoop needs
    // queueMutex to return.
    writer = std::move(c->writer);
  }
  c->queueChanged.notify_all();
  if (writer.joinable()) writer.join();
}

bool StandInGameServer::WriteQueued(Connection* c, std::span<const uint8_t> bytes) {
  // A client that stops reading must not keep the queue's writer (and the
  // server's destruction) waiting: it waits for room outside the lock and
  // gives up once the server is going. Silence was heeded as the frame was sent.
  size_t sent = 0;
  while (sent < bytes.size()) {
    int fd = -1;
    {
      std::lock_guard lock(c->sendMutex);
      if (c->fd < 0) return false;
      fd = c->fd;
      // Sends what fits without blocking. The lock is dropped between attempts, so a reset can get
      // in, and the descriptor is checked afresh each round.
      ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (n >= 0) {
        sent += static_cast<size_t>(n);
        continue;
      }
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    }
    if (c->writerStopped) return false;
    // The wait ends after 50 ms at the latest, so a stopped writer is noticed even if the client
    // makes no room.
    pollfd room{fd, POLLOUT, 0};
    ::poll(&room, 1, 50);
  }
  return true;
}

bool StandInGameServer::WriteAll(Connection* c, std::span<const uint8_t> bytes) {
  // Held for the whole frame, so that frames from a script and from the test thread do not mix.
  std::lock_guard lock(c->sendMutex);
  if (c->fd < 0) return false;
  if (m_silent) return true;  // dropped on purpose: the client hears nothing
  size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error, where SIGPIPE would end the
    // test process.
    ssize_t n = ::send(c->fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    sent += static_cast<size_t>(n);
  }
  return true;
}

// The pointer stays valid after the lock is released, since connections live until the server is
// destroyed. The newest one may already be closed; there is no falling back to an older one.
StandInGameServer::Connection* StandInGameServer::Newest() const {
  std::lock_guard lock(m_mutex);
  return m_connections.empty() ? nullptr : m_connections.back().get();
}

bool StandInGameServer::Send(int16_t opCode, int16_t returnCode, std::string_view body, uint8_t sysOp) {
  return SendRaw(Frame(sysOp, opCode, returnCode, body));
}

bool StandInGameServer::SendTo(int connection, int16_t opCode, int16_t returnCode, std::string_view body) {
  Connection* c = nullptr;
  {
    std::lock_guard lock(m_mutex);
    for (const auto& each : m_connections)
      if (each->index == connection) c = each.get();
  }
  return c && Deliver(c, Act::Bytes, Frame(0, opCode, returnCode, body));
}

bool StandInGameServer::SendRaw(std::span<const uint8_t> bytes) {
  Connection* c = Newest();
  return c && Deliver(c, Act::Bytes, bytes);
}

bool StandInGameServer::SendRawTo(int connection, std::span<const uint8_t> bytes) {
  Connection* c = nullptr;
  {
    std::lock_guard lock(m_mutex);
    for (const auto& each : m_connections)
      if (each->index == connection) c = each.get();
  }
  return c && Deliver(c, Act::Bytes, bytes);
}

bool StandInGameServer::SendBytewise(std::span<const uint8_t> bytes, std::chrono::microseconds gap) {
  // Chosen once, so a client that reconnects midway does not receive the rest of the bytes.
  Connection* c = Newest();
  if (!c) return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (!Deliver(c, Act::Bytes, bytes.subspan(i, 1))) return false;
    if (gap.count() > 0) std::this_thread::sleep_for(gap);
  }
  return true;
}

void StandInGameServer::Close() {
  if (Connection* c = Newest()) Deliver(c, Act::Close);
}

void StandInGameServer::CloseOne(Connection* c) {
  std::lock_guard lock(c->sendMutex);
  // Closes the sending half alone: the client reads an end of stream, while the reader keeps
  // taking frames until the client closes too.
  if (c->fd >= 0) ::shutdown(c->fd, SHUT_WR);
}

void StandInGameServer::Reset() {
  if (Connection* c = Newest()) Deliver(c, Act::Reset);
}

void StandInGameServer::ResetConnection(int connection) {
  Connection* c = nullptr;
  {
    std::lock_guard lock(m_mutex);
    for (const auto& each : m_connections)
      if (each->index == connection) c = each.get();
  }
  if (c) Deliver(c, Act::Reset);
}

void StandInGameServer::ResetOne(Connection* c) {
  // Waking our reader with a shut-down read side sends nothing to the client;
  // the reader then closes with a zero linger time, which sends the reset.
  std::lock_guard lock(c->sendMutex);
  // Set before the shutdown, so the reader it wakes finds the flag.
  c->resetRequested = true;
  if (c->fd >= 0) ::shutdown(c->fd, SHUT_RD);
}

bool StandInGameServer::WaitForConnections(int count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_mutex);
  // Counts every connection accepted so far, closed ones included. If the count is already
  // reached, this returns at once.
  return m_changed.wait_for(lock, timeout, [&] { return static_cast<int>(m_connections.size()) >= count; });
}

bool StandInGameServer::WaitUntil(const std::function<bool(const std::vector<ServerFrame>&)>& pred,
                                  std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_mutex);
  // The predicate runs with m_mutex held, so it should look at the list it is given and not call
  // Frames() or the like. The list starts with the server's first frame, so earlier matches count.
  return m_changed.wait_for(lock, timeout, [&] { return pred(m_frames); });
}

bool StandInGameServer::WaitForFrames(size_t count, std::chrono::milliseconds timeout) const {
  // Counts pings as well; WaitForMessages counts frames with sysOp 0.
  return WaitUntil([&](const std::vector<ServerFrame>& frames) { return frames.size() >= count; }, timeout);
}

bool StandInGameServer::WaitForMessages(size_t count, std::chrono::milliseconds timeout) const {
  return WaitUntil(
      [&](const std::vector<ServerFrame>& frames) {
        return static_cast<size_t>(std::count_if(frames.begin(), frames.end(),
                                                 [](const ServerFrame& f) { return f.sysOp == 0; })) >= count;
      },
      timeout);
}

bool StandInGameServer::WaitForMessages(int16_t opCode, size_t count, std::chrono::milliseconds timeout) const {
  return WaitUntil(
      [&](const std::vector<ServerFrame>& frames) {
        return static_cast<size_t>(std::count_if(frames.begin(), frames.end(), [&](const ServerFrame& f) {
                 return f.sysOp == 0 && f.opCode == opCode;
               })) >= count;
      },
      timeout);
}

bool StandInGameServer::WaitForFrame(const std::function<bool(const ServerFrame&)>& pred,
                                     std::chrono::milliseconds timeout) const {
  return WaitUntil([&](const std::vector<ServerFrame>& frames) { return std::any_of(frames.begin(), frames.end(), pred); },
                   timeout);
}

bool StandInGameServer::WaitForClientClose(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(m_mutex);
  // Looks at the newest connection, so after a reconnect the end of the older one no longer
  // satisfies it.
  return m_changed.wait_for(lock, timeout,
                            [&] { return !m_connections.empty() && m_connections.back()->closedByPeer; });
}

std::vector<ServerFrame> StandInGameServer::Frames() const {
  std::lock_guard lock(m_mutex);
  return m_frames;
}

std::vector<ServerFrame> StandInGameServer::Messages() const {
  std::lock_guard lock(m_mutex);
  std::vector<ServerFrame> out;
  for (const auto& f : m_frames)
    if (f.sysOp == 0) out.push_back(f);
  return out;
}

std::vector<std::string> StandInGameServer::Bodies(int16_t opCode) const {
  std::lock_guard lock(m_mutex);
  std::vector<std::string> out;
  for (const auto& f : m_frames)
    if (f.opCode == opCode) out.push_back(f.body);
  return out;
}

int StandInGameServer::ConnectionCount() const {
  std::lock_guard lock(m_mutex);
  return static_cast<int>(m_connections.size());
}

}  // namespace testsupport
