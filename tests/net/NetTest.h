#pragma once
// Shared pieces of the network tests: a listener that records what reaches it
// and on which thread, and a fixture that steps frames until a condition holds.
// The fixture turns the transport's testing knobs on: the game connection is
// read on the main thread in the frame's PostedActions phase and HTTP requests
// run inline, so no thread races the frames; between frames it waits on the
// socket or the main-thread queue, never by sleeping.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/GHeadlessMessageBoxPresenter.h"
#include "core/GLog.h"
#include "core/GSeams.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/MainThreadQueue.h"
#include "engine/NativeDialog.h"
#include "engine/WebRequest.h"
#include "net/GConnectStatus.h"
#include "net/GNetConnetUrl.h"
#include "net/GNetPlayMgr.h"
#include "net/IKavraClientListener.h"
#include "net/KavraClient.h"
#include "net/KavraEngine.h"
#include "net/KavraResponse.h"
#include "support/EngineTest.h"
#include "support/StandInGameServer.h"

namespace nettest {

struct RecordingListener : IKavraClientListener {
  void OnReceived(const KavraResponse& response) override {
    received.push_back(response);
    threads.push_back(std::this_thread::get_id());
    events.push_back("recv " + std::to_string(static_cast<int>(response.Opcode)));
    if (onReceived) onReceived(response);
  }
  void OnStatusChanged(StatusCode statusCode) override {
    statuses.push_back(statusCode);
    threads.push_back(std::this_thread::get_id());
    events.push_back("status " + ToString(statusCode));
    if (onStatus) onStatus(statusCode);
  }
  std::vector<KavraResponse> received;
  std::vector<StatusCode> statuses;
  std::vector<std::thread::id> threads;
  std::vector<std::string> events;
  std::function<void(StatusCode)> onStatus;
  std::function<void(const KavraResponse&)> onReceived;
};

// A status no connection reports: what GConnectStatus::Current().CurStatus holds until
// the next status arrives, once a test forgot the last one.
inline constexpr StatusCode kNoStatus = static_cast<StatusCode>(-1);

// How many message boxes and native alerts had been shown at some moment.
struct ShownMark {
  size_t boxes = 0;
  size_t alerts = 0;
};

class NetTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    KavraClient::GetKnobs().readOnMainThread = true;
    engine::WebRequest::GetKnobs().runInline = true;
    ResetSessionState();
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetSessionState();
  }

  static void ResetSessionState() {
    GConnectStatus::Current().CurStatus = kNoStatus;
    GNetConnetUrl::QueryUrl = GNetConnetUrl::kDefaultQueryUrl;
    GNetPlayMgr::ConnectTimeoutSeconds = 10.0f;
    GNetPlayMgr::TimeoutSeconds = 30.0f;
  }

  // The last status forgotten: the next one shows in GConnectStatus::Current().CurStatus.
  void ForgetStatus() { GConnectStatus::Current().CurStatus = kNoStatus; }
  // Steps frames until a status arrives; false after the time-out.
  bool WaitForAnyStatus() {
    return StepUntil([] { return GConnectStatus::Current().CurStatus != kNoStatus; });
  }
  bool WaitForStatus(StatusCode status) {
    return StepUntil([=] { return GConnectStatus::Current().CurStatus == status; });
  }

  // The texts of the message boxes and native alerts shown since `mark` (all
  // of them by default), boxes first: "box <message>", "alert <title> / <text>".
  ShownMark Mark() const { return {boxes->History().size(), engine::NativeDialog::History().size()}; }
  std::vector<std::string> Shown(ShownMark mark = {}) const {
    std::vector<std::string> out;
    const auto& b = boxes->History();
    for (size_t i = mark.boxes; i < b.size(); ++i) out.push_back("box " + b[i].message);
    const auto d = engine::NativeDialog::History();
    for (size_t i = mark.alerts; i < d.size(); ++i) out.push_back("alert " + d[i].title + " / " + d[i].text);
    return out;
  }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;

  // The log's master switch on, with the network category.
  void EnableNetworkLog() {
    EnableLog();
    if (GLog* log = GLog::Get()) log->AddType(eGLog::Network);
  }

  // Steps frames until `done` holds; false after `timeout` of real time. With a
  // count of frames instead of a time, the engine fixture's bounded steps.
  using EngineTest::StepUntil;
  bool StepUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) {
    auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      Step();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      WaitForWork(std::chrono::milliseconds(20));
    }
  }

  // Waits (at most `timeout`) for something the next frame handles: work
  // another thread queued for the main thread, or, for a connection read on
  // the main thread, bytes on its socket. `watched` names the client to watch;
  // by default the network engine's.
  void WaitForWork(std::chrono::milliseconds timeout) {
    engine::MainThreadQueue& queue = *m_engine->mainThreadQueue();
    if (queue.Size() > 0) return;
    KavraClient* peer = watched;
    if (!peer && KavraEngine::Current()) peer = KavraEngine::Current()->Peer.get();
    if (peer && peer->IsConnected() && KavraClient::GetKnobs().readOnMainThread)
      peer->WaitReadable(timeout);
    else
      queue.WaitForWork(timeout);
  }
  KavraClient* watched = nullptr;
};

}  // namespace nettest
