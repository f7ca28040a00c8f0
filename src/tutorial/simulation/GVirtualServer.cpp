/*
 * Links the client's network engine with the simulation in both directions. Requests wait in a
 * queue that Update drains from the front, while answers go straight into the engine's receive
 * path. SetEnable must have run before Update does anything.
 */
#include "tutorial/simulation/GVirtualServer.h"

#include "core/GSingletoneMgr.h"
#include "net/KavraEngine.h"
#include "net/KavraResponse.h"
#include "tutorial/simulation/GVirtualServerLauncher.h"
#include "tutorial/simulation/GVirtualWorld.h"
#include "tutorial/simulation/SpellFactory.h"

// IsSafe comes first, so Current is not dereferenced when no server exists.
bool GVirtualServer::IsServerOn() { return IsSafe() && Current()->m_IsEnable; }

void GVirtualServer::SetEnable(bool enable) {
  m_IsEnable = enable;
  // Switching off keeps the world and the queued requests; only Destroy takes the world down.
  if (!enable) return;
  if (GVirtualWorld* world = GVirtualWorld::Get()) world->Create(this);
  if (SpellFactory* factory = SpellFactory::Get()) factory->Init();
}

void GVirtualServer::ClientToServer(OperationCode opCode, std::string json) {
  if (const auto& capture = GetKnobs().captureRequests) {
    capture(opCode, json);
    return;
  }
  m_Packets.emplace_back(opCode, std::move(json));
}

void GVirtualServer::Deliver(OperationCode opCode, std::string text) {
  KavraEngine* engine = KavraEngine::Current();
  if (!engine) return;
  engine->OnReceived(KavraResponse(opCode, std::move(text), 0));
}

void GVirtualServer::Update() {
  if (!m_IsEnable) return;
  if (!m_Packets.empty()) {
    // Taken off the queue before it is handled, so a request the handler causes lines up behind
    // and waits for a later frame.
    std::pair<OperationCode, std::string> packet = std::move(m_Packets.front());
    m_Packets.pop_front();
    m_Content.OnRecv(packet.first, packet.second);
  }
  if (GVirtualWorld* world = GVirtualWorld::Get()) world->Update();
}

void GVirtualServer::Destroy() {
  m_IsEnable = false;
  // The IsSafe checks keep Get from making a world or factory only to remove it.
  if (GVirtualWorld::IsSafe()) {
    GVirtualWorld::Get()->Destroy();
    GSingletoneMgr::Get()->Remove(GVirtualWorld::Get());
  }
  if (SpellFactory::IsSafe()) {
    SpellFactory::Get()->Destroy();
    GSingletoneMgr::Get()->Remove(SpellFactory::Get());
  }
}

void GVirtualServer::OnDestroyInstance() {
  GSingletoneByComponent<GVirtualServer>::OnDestroyInstance();
  Destroy();
}

void GVirtualServerLauncher::Start() {
  if (GVirtualServer* server = GVirtualServer::Get()) server->SetEnable(true);
}
