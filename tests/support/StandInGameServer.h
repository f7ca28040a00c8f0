#pragma once
// A stand-in game server on 127.0.0.1 for tests and benchmarks: a real TCP
// listener on an ephemeral port that speaks the game connection's frame
// protocol (14-byte little-endian header, JSON body), written from the protocol
// on its own so that it checks the client rather than mirroring it.
//
// It records every frame it receives (with its raw bytes), answers pings with
// pongs (optionally late), replies to requests from a script, and misbehaves on
// purpose on request: frames split into single bytes, several frames in one
// segment, oversized or malformed headers, a graceful close or a reset, or
// silence (the connection stays up and nothing reaches the client). It can
// play a slow network: with a send delay, everything written to a connection
// reaches its socket that long after it was sent, in the order sent.
//
// Accepts any number of connections; the sending calls act on the newest one.
// Every call is thread-safe. Waits are bounded by their time-outs.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

// One frame as the server read it.
struct ServerFrame {
  int connection = 0;  // index of the accepted connection, from 0
  int32_t length = 0;
  uint8_t sysOp = 0;
  uint8_t flag = 0;
  int32_t sequence = 0;
  int16_t opCode = 0;
  int16_t returnCode = 0;
  std::string body;
  std::vector<uint8_t> raw;  // the whole frame as it arrived
};

// One scripted reply.
struct ServerReply {
  int16_t opCode = 0;
  int16_t returnCode = 0;
  std::string body;
};

class StandInGameServer {
 public:
  using Clock = std::chrono::steady_clock;
  // The bound of the waits below: only a wait for what never comes runs into
  // it, so it leaves room for a loaded machine.
  static constexpr std::chrono::milliseconds kWait{10000};

  StandInGameServer();
  ~StandInGameServer();
  StandInGameServer(const StandInGameServer&) = delete;
  StandInGameServer& operator=(const StandInGameServer&) = delete;

  int port() const { return m_port; }
  std::string address() const { return "127.0.0.1"; }

  // Builds a frame the way the protocol lays it out.
  static std::vector<uint8_t> Frame(uint8_t sysOp, int16_t opCode, int16_t returnCode, std::string_view body,
                                    int32_t sequence = 0, uint8_t flag = 0);
  // A header that announces `length` bytes, followed by `bodyBytes` bytes of 'x'.
  static std::vector<uint8_t> FrameWithLength(int32_t length, size_t bodyBytes, int16_t opCode = 0);

  // Behaviour.
  void SetAnswerPings(bool answer) { m_answerPings = answer; }
  void SetPongDelay(std::chrono::milliseconds delay) { m_pongDelayMs = static_cast<int>(delay.count()); }
  // Replies sent whenever a message frame with `opCode` arrives (replacing an
  // earlier script for it). A reply may be computed from the request.
  void Script(int16_t opCode, std::vector<ServerReply> replies);
  void Script(int16_t opCode, std::function<std::vector<ServerReply>(const ServerFrame&)> reply);
  // The script for `opCode` (empty when there is none): a fault can wrap what
  // answers now, to change or withhold its replies.
  std::function<std::vector<ServerReply>(const ServerFrame&)> ScriptOf(int16_t opCode) const;
  // While silent, nothing is written to any connection (scripted replies,
  // pongs, Send and SendTo are dropped); frames are still received and recorded.
  // Under a send delay, what was sent before the silence still arrives.
  void SetSilent(bool silent) { m_silent = silent; }
  // A slow network: everything written to a connection (scripted replies,
  // pongs, the Send calls, Close and the resets) goes through one queue per
  // connection and reaches its socket `delay` after it was sent, in the order
  // sent; a close or a reset takes effect only after everything sent before it
  // has been written. Zero (the default) writes at once, in the caller's thread.
  // A lower delay never lets a later frame overtake an earlier one; a negative
  // delay counts as zero. On destruction, what is still queued is dropped.
  //
  // A queued send returns at once and cannot know how its write will go: it
  // returns true when the connection has not ended as far as the server knows
  // (no close or reset queued on it, no queued write on it failed, not reset
  // already), and false, dropping the frame, when it has. Silence drops at the
  // send, so a frame sent while silent returns true, as without a delay.
  void SetSendDelay(std::chrono::milliseconds delay);
  std::chrono::milliseconds SendDelay() const { return std::chrono::milliseconds(m_sendDelayMs.load()); }

  // Acting on the newest connection; false when there is none or the write
  // failed (under a send delay, see above).
  bool Send(int16_t opCode, int16_t returnCode, std::string_view body, uint8_t sysOp = 0);
  // The same on the connection of that index (false when it has ended).
  bool SendTo(int connection, int16_t opCode, int16_t returnCode, std::string_view body);
  bool SendRaw(std::span<const uint8_t> bytes);                                      // one write
  bool SendRawTo(int connection, std::span<const uint8_t> bytes);                    // the same on that one
  bool SendBytewise(std::span<const uint8_t> bytes, std::chrono::microseconds gap);  // one write per byte
  void Close();  // orderly close (FIN)
  void Reset();  // abortive close (RST)
  void ResetConnection(int connection);  // the same on the connection of that index
  // Stops accepting; connections already made stay.
  void StopListening();

  // Observation.
  bool WaitForConnections(int count, std::chrono::milliseconds timeout = kWait) const;
  bool WaitForFrames(size_t count, std::chrono::milliseconds timeout = kWait) const;
  bool WaitForMessages(size_t count, std::chrono::milliseconds timeout = kWait) const;
  // Waits until `pred` holds for the frames received so far (it runs under the
  // server's lock: it must not call back into the server).
  bool WaitUntil(const std::function<bool(const std::vector<ServerFrame>&)>& pred,
                 std::chrono::milliseconds timeout = kWait) const;
  // Waits for `count` message frames with that op code.
  bool WaitForMessages(int16_t opCode, size_t count, std::chrono::milliseconds timeout = kWait) const;
  // Waits for a frame matching `pred` among all received frames.
  bool WaitForFrame(const std::function<bool(const ServerFrame&)>& pred,
                    std::chrono::milliseconds timeout = kWait) const;
  // Waits until the newest connection has ended (closed by the client, or reset).
  bool WaitForClientClose(std::chrono::milliseconds timeout = kWait) const;
  std::vector<ServerFrame> Frames() const;
  // Message frames only (pings left out).
  std::vector<ServerFrame> Messages() const;
  // The bodies of the frames received with that op code, in order.
  std::vector<std::string> Bodies(int16_t opCode) const;
  size_t PongsSent() const { return m_pongs.load(); }
  int ConnectionCount() const;
  // Bytes that were not a whole frame when their connection ended.
  size_t TrailingBytes() const { return m_trailing.load(); }

 private:
  // What a connection is sent: bytes, or its end.
  enum class Act { Bytes, Close, Reset };
  struct Pending {
    Clock::time_point due;
    Act act = Act::Bytes;
    std::vector<uint8_t> bytes;
  };
  struct Connection {
    int index = 0;
    int fd = -1;
    std::mutex sendMutex;
    std::thread reader;
    bool closedByPeer = false;
    std::atomic<bool> resetRequested{false};
    // The send delay's queue, written by its own thread (started with the
    // first frame queued). Lock order: queueMutex before sendMutex.
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<Pending> queue;
    std::thread writer;
    bool inFlight = false;       // the writer is writing what it took off the queue
    bool ended = false;          // a close or reset was queued, or a queued write failed
    std::atomic<bool> writerStopped{false};  // the server is going: nothing more is queued
  };

  void AcceptLoop();
  void ReadLoop(Connection* c);
  void WriteLoop(Connection* c);
  // Sends `act` on `c` at once or through its queue (see SetSendDelay).
  bool Deliver(Connection* c, Act act, std::span<const uint8_t> bytes = {});
  // Carries `act` out on `c`: at once in the caller's thread, or (`queued`)
  // by the queue's writer.
  bool Perform(Connection* c, Act act, std::span<const uint8_t> bytes, bool queued);
  // A write at once: dropped while silent.
  bool WriteAll(Connection* c, std::span<const uint8_t> bytes);
  // The queue's write (its frame was sent before any silence, or not queued).
  bool WriteQueued(Connection* c, std::span<const uint8_t> bytes);
  void CloseOne(Connection* c);
  void ResetOne(Connection* c);
  void StopWriter(Connection* c);
  Connection* Newest() const;

  int m_listenFd = -1;
  int m_port = 0;
  std::thread m_acceptThread;
  std::atomic<bool> m_stopping{false};
  std::atomic<bool> m_answerPings{true};
  std::atomic<bool> m_silent{false};
  std::atomic<int> m_pongDelayMs{0};
  std::atomic<int64_t> m_sendDelayMs{0};
  std::atomic<size_t> m_pongs{0};
  std::atomic<size_t> m_trailing{0};

  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::vector<std::unique_ptr<Connection>> m_connections;
  std::vector<ServerFrame> m_frames;
  std::map<int16_t, std::function<std::vector<ServerReply>(const ServerFrame&)>> m_script;
};

}  // namespace testsupport
