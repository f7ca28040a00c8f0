#pragma once
// Waits on the client's connection to a stand-in game server for what crosses
// it, not for an amount of time.
//
// ServerHoldsAllWritten: the server has read every frame the network engine
// had written when it was called. The frames of one connection arrive in the
// order written and carry rising sequence numbers, so once the server holds
// the last one written, it holds every one before it: a request that did not
// go out by then is not on its way.
//
// SettleSent: a fixed number of frames of game time, then the wait above: for
// a request that should not come, whatever the frames would have sent is in.
// It sees only what the client writes within those frames. A request the
// client would send once an answer still on its way has arrived, or once a
// timer longer than the frames (10 of 1/30 s by default) has run out, is not
// written yet when it reads, and a check built on it passes whether or not the
// request would go: wait for that answer first (Received, or the screen it
// brings), or step the timer's time, and settle after that.
//
// Received: the messages the network engine has handed to its handlers, by op
// code, while it lives (through KavraEngine::ReceivedObserver, of which there
// is one). An answer has been handled once its count has risen.

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "net/KavraClient.h"
#include "net/KavraEngine.h"
#include "net/KavraResponse.h"
#include "net/protocol/OperationCode.h"
#include "support/StandInGameServer.h"

namespace testsupport {

// True once `server` holds every frame written so far (at once when none
// was), within `timeout` of real time.
inline bool ServerHoldsAllWritten(const StandInGameServer& server,
                                  std::chrono::milliseconds timeout = StandInGameServer::kWait) {
  KavraEngine* net = KavraEngine::Current();
  const int32_t last = net && net->Peer ? net->Peer->LastSequenceNumber() : 0;
  if (last == 0) return true;
  return server.WaitUntil(
      [last](const std::vector<ServerFrame>& frames) {
        for (auto f = frames.rbegin(); f != frames.rend(); ++f)
          if (f->sequence >= last) return true;
        return false;
      },
      timeout);
}

// Steps `frames` frames of 1/30 s, then waits until the server holds what
// the client wrote; false when that wait ran out. Blind to what the client
// would write only after an answer yet to come or a longer timer (above).
inline bool SettleSent(engine::Engine& e, const StandInGameServer& server, int frames = 10) {
  e.StepFrames(frames, 1.0f / 30.0f);
  return ServerHoldsAllWritten(server);
}

class Received {
 public:
  Received() {
    KavraEngine::ReceivedObserver = [this](const KavraResponse& r) { ++m_counts[static_cast<int32_t>(r.Opcode)]; };
  }
  ~Received() { KavraEngine::ReceivedObserver = nullptr; }
  Received(const Received&) = delete;
  Received& operator=(const Received&) = delete;

  size_t Count(OperationCode op) const {
    auto it = m_counts.find(static_cast<int32_t>(op));
    return it == m_counts.end() ? 0 : it->second;
  }

 private:
  std::map<int32_t, size_t> m_counts;
};

}  // namespace testsupport
