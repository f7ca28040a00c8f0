#pragma once
// The one TCP connection to the game server.
//
// Threads: the main thread connects (blocking until the connection is made or
// has failed), disconnects and sends requests. Each connection adds a read
// thread, which reads whole frames into the receive buffer, and a ping thread,
// which writes a ping every ping interval (1000 ms) and whose pongs give the
// latency. Frames from the main thread and the ping thread reach the socket
// whole, one after the other, under one send lock. The listener hears of every
// received message and every status change only on the main thread: the read
// thread hands them to the engine's main-thread queue, which the engine drains
// in the PostedActions phase of each frame (or, with the knob readOnMainThread,
// the socket is read in that phase itself).
//
// Failures become statuses: a failed connect ExceptionOnConnect, a failed write
// Exception, a close or reset by the server DisconnectByServer, any other receive
// failure, an oversized or malformed frame ExceptionOnReceive. A server that
// falls silent is a receive failure too: once a ping has gone unanswered and
// nothing at all (no pong, no message) has arrived for the silence limit (30 s
// of real time), the ping thread reports ExceptionOnReceive, which asks the
// player whether to reconnect. One failure
// reports one status: the first thread to find a failure while the connection is
// up reports it, queues the status and then a Disconnect, and the rest stay quiet.
// After that the client is Disconnected with no socket and no threads; its
// receive buffer, sequence counter, latency and server address survive, and a
// new Connect starts over. Disconnect is idempotent and raises no status.
//
// The sequence counter starts at 0 and is never reset: the first frame a client
// ever writes carries 1, pings included, across reconnects.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "net/IKavraClientListener.h"

namespace engine {
class MainThreadQueue;
}
#include "net/KavraFrameReader.h"
#include "net/KavraResponse.h"
#include "net/LinearBuffer.h"
#include "net/StatusCode.h"

class KavraClient {
 public:
  // Testing knobs of the connections made while an engine runs: the running
  // engine's own values, so every engine (every test) starts from the defaults.
  struct Knobs {
    // Read the socket on the main thread, in the engine's PostedActions phase of
    // every frame, instead of on a read thread: what the server sent by then is
    // handled in that frame, in order, after the statuses queued before it (a
    // frame whose first bytes have arrived is read whole, waiting for its rest).
    // For tests that step frames, so that no thread races them; a device reads
    // on the thread. Read by Connect.
    bool readOnMainThread = false;
    // How long a connection may receive nothing while a ping waits for its
    // pong before it counts as lost (real time; zero: never). Read by Connect.
    std::chrono::milliseconds silenceLimit{30000};
  };
  static Knobs& GetKnobs();

  explicit KavraClient(IKavraClientListener* listener);
  ~KavraClient();
  KavraClient(const KavraClient&) = delete;
  KavraClient& operator=(const KavraClient&) = delete;

  // Connects to ServerAddress:ServerPort, blocking the calling (main) thread.
  // The outcome arrives as a status in the next frame: Connected or
  // ExceptionOnConnect. A host name is resolved to its first IPv4 address; a
  // name without one is a connect failure.
  void Connect();
  void Connect(const std::string& ip, int port);
  // Closes the connection and ends its threads; no status follows.
  void Disconnect();

  // A request without body: the 14-byte header alone.
  void SendData(OperationCode opCode, int returnCode = 0);
  // A request whose body is the JSON text of its record. While the tutorial's
  // simulated server is on, the op code and text go to it and nothing is written.
  void SendText(OperationCode opCode, std::string_view jsonText);
  // The record written as its JSON body (core/codec/ProtoJson.h); the same path.
  template <class T>
  void SendData(OperationCode opCode, const T& record, int /*returnCode*/) {
    SendText(opCode, protojson::Write(record));
  }
  // The byte range as the body of one message frame with the given flag.
  void SendOperation(OperationCode opCode, uint8_t flag, int returnCode, std::span<const uint8_t> body);
  void Write(int opCode, std::span<const uint8_t> body);

  // True while a socket exists and its connection is up.
  bool IsConnected() const;
  // Half the time from the last ping to its pong, in milliseconds; 0 until the
  // first pong.
  int32_t Latency() const { return m_Latency.load(std::memory_order_relaxed); }
  KavraSocketState State() const { return m_State.load(); }
  // The sequence number of the last frame written.
  int32_t LastSequenceNumber() const { return m_OutSequenceNum.load(); }

  IKavraClientListener* Listener() const { return m_Listener; }

  // Testing knob: the time between pings of the next connections (1000 ms).
  void SetPingInterval(std::chrono::milliseconds interval) { m_PingInterval = interval; }
  // With readOnMainThread: blocks until the socket has something to read (or
  // the time-out passes); true when it has. For tests that step frames while
  // the server answers: they wait on the socket, never by sleeping.
  bool WaitReadable(std::chrono::milliseconds timeout) const;

  std::string ServerAddress;
  int32_t ServerPort = 0;

 private:
  void ReadLoop(int fd);
  // Reads one frame from the socket and hands it on (queued for the main
  // thread, or at once when `onMainThread`); false once a failure has ended
  // the connection.
  bool ReadOne(int fd, bool onMainThread);
  // The PostedActions-phase work of a connection read on the main thread.
  void ReadAvailable();
  void DeliverNow(const KavraResponse& response);
  void StopMainThreadRead();
  void PingLoop(std::chrono::milliseconds interval);
  void StopPingTimer();
  void SignalPingStop();
  void WriteFrame(SystemOperationCode sysOp, uint8_t flag, int16_t opCode, std::span<const uint8_t> body);
  void OnPong();
  // Reports `code` when this call is the one that ends a live connection; the
  // warning goes to the log first (empty: none).
  bool RaiseFailure(StatusCode code, std::string warning);
  // Runs `action` on the main thread in the next frame, unless this client is gone.
  template <class F>
  void Queue(F&& action);

  IKavraClientListener* m_Listener;
  std::shared_ptr<int> m_Life = std::make_shared<int>(0);  // queued actions check it
  std::shared_ptr<engine::MainThreadQueue> m_Queue;       // the engine's, taken when made
  int m_MainThreadRead = 0;  // the id of the phase work reading the socket; 0 for none

  int m_Socket = -1;
  std::atomic<bool> m_SocketConnected{false};
  LinearBuffer m_RecvBuffer;
  KavraFrameReader m_Reader;
  std::atomic<KavraSocketState> m_State{KavraSocketState::Disconnected};
  std::atomic<int> m_Generation{0};  // counts connects; a queued Disconnect acts only on its own connection
  // The last connection the client closed itself: statuses it queued before and
  // that are still waiting for the drain are stale and dropped.
  std::atomic<int> m_ClosedGeneration{0};

  std::thread m_ReadThread;
  std::thread m_PingThread;
  std::mutex m_PingMutex;
  std::condition_variable m_PingWake;
  bool m_PingStop = false;
  std::chrono::milliseconds m_PingInterval{1000};
  std::atomic<int64_t> m_SendPingTime{0};  // steady-clock nanoseconds; 0 before the first ping
  std::atomic<int64_t> m_LastReceiveTime{0};  // steady-clock nanoseconds of the last frame read (or the connect)
  std::chrono::milliseconds m_SilenceLimit{0};  // the knob's value when the connection was made

  std::mutex m_SendLock;
  std::atomic<int32_t> m_OutSequenceNum{0};
  std::atomic<int32_t> m_Latency{0};
};
