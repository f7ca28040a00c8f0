#pragma once
// Shared pieces of the network tests: a listener that records what reaches it
// and on which thread, and a fixture that steps frames until a condition holds,
// waiting on the action queue (never sleeping) between frames.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/GLog.h"
#include "net/Dispatcher.h"
#include "net/GVirtualServerLink.h"
#include "net/IKavraClientListener.h"
#include "net/KavraDispatcher.h"
#include "net/KavraResponse.h"
#include "support/EngineTest.h"
#include "support/StandInGameServer.h"

namespace nettest {

struct RecordingListener : IKavraClientListener {
  void OnReceived(const KavraResponse& response) override {
    received.push_back(response);
    threads.push_back(std::this_thread::get_id());
    events.push_back("recv " + std::to_string(static_cast<int>(response.Opcode)));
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
};

class NetTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GVirtualServerLink::Reset();
    Dispatcher::Singleton().Update();  // nothing of an earlier test runs here
    KavraDispatcher::Init(nullptr);
  }
  void TearDown() override {
    GVirtualServerLink::Reset();
    EngineTest::TearDown();
  }

  // The log's master switch on, with the network category.
  void EnableNetworkLog() {
    EnableLog();
    if (GLog* log = GLog::Get()) log->AddType(eGLog::Network);
  }

  // Steps frames until `done` holds; false after `timeout` of real time.
  bool StepUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) {
    auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      Step();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      Dispatcher::Singleton().WaitForAction(std::chrono::milliseconds(20));
    }
  }
};

}  // namespace nettest
