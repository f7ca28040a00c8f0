#pragma once
// The battle tutorial's server inside the client. While it is on, the network
// engine hands it every request instead of writing it to the socket; it queues
// them, handles at most one per frame (then advances the simulated world by one
// step), and what the simulation tells the client goes back as ordinary replies
// (return code 0) into the network engine's receive path, handled before
// ServerToClient returns. It owns the life of the simulated world and of the
// spell factory: SetEnable(true) binds the world and initialises the factory;
// Destroy removes both. A component singleton made on first Get; asking
// whether it is on never makes it. Main thread only.

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "core/GSingletoneByComponent.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "tutorial/simulation/GVirtualServerContent.h"

class GVirtualServer : public GSingletoneByComponent<GVirtualServer> {
 public:
  // Testing knob: while `captureRequests` is set, a request handed to the
  // server goes to it instead of the queue (tests record what the client sent
  // while the server is on). Dropped by the seam ledger's Reset.
  struct Knobs {
    std::function<void(OperationCode, const std::string&)> captureRequests;
  };
  static Knobs& GetKnobs() {
    static Knobs knobs;
    return knobs;
  }

  void SetEnable(bool enable);
  bool IsEnable() const { return m_IsEnable; }
  // True while the server exists, is not being destroyed and is enabled.
  static bool IsServerOn();
  void ClientToServer(OperationCode opCode, std::string json);
  template <class T>
  void ServerToClient(OperationCode opCode, const T& record) {
    Deliver(opCode, protojson::Write(record));
  }
  // ServerToClient on the server when it exists; nothing otherwise.
  template <class T>
  static void Send(OperationCode opCode, const T& record) {
    if (IsSafe()) Get()->ServerToClient(opCode, record);
  }
  GVirtualServerContent* GetContent() { return &m_Content; }
  void Destroy();
  void OnDestroyInstance() override;
  void Update() override;
  size_t QueuedCount() const { return m_Packets.size(); }

 private:
  void Deliver(OperationCode opCode, std::string text);

  bool m_IsEnable = false;
  GVirtualServerContent m_Content;
  std::deque<std::pair<OperationCode, std::string>> m_Packets;
};
