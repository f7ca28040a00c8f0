#include "support/MainThreadConnection.h"

#include <chrono>

#include "engine/MainThreadQueue.h"
#include "net/KavraClient.h"
#include "net/KavraEngine.h"

namespace testsupport {

::testing::AssertionResult ConnectOnMainThread(engine::Engine& e, StandInGameServer& server) {
  KavraClient::GetKnobs().readOnMainThread = true;
  KavraEngine* kavra = KavraEngine::Get();
  if (!kavra || !kavra->Peer) return ::testing::AssertionFailure() << "no network engine to connect";
  kavra->Peer->SetPingInterval(std::chrono::hours(1));
  kavra->Connect(server.address(), server.port(), "session");
  if (!server.WaitForConnections(1)) return ::testing::AssertionFailure() << "the stand-in server saw no connection";
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // With reads on the main thread, the connection advances only as frames are stepped. The wait
  // between frames is at most 10 ms, which keeps the loop from spinning.
  while (!kavra->Peer->IsConnected() && std::chrono::steady_clock::now() < end) {
    e.StepFrames(1, 1.0f / 30.0f);
    e.mainThreadQueue()->WaitForWork(std::chrono::milliseconds(10));
  }
  if (!kavra->Peer->IsConnected()) return ::testing::AssertionFailure() << "the client's peer never reported connected";
  return ::testing::AssertionSuccess();
}

void EndMainThreadReads() { KavraClient::GetKnobs().readOnMainThread = false; }

}  // namespace testsupport
