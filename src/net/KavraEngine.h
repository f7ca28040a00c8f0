#pragma once
// The network engine: the one object through which the client talks to the game
// server. It owns the TCP client (Peer), the handler table (HandlerDispatcher)
// and the duplicate-request guard (PacketRelation), and it is the client's
// listener.
//
// Life: created by the first Get (main thread) as a component on a scene object
// "KavraNetworkEngine" that survives scene loads, and kept for the whole run.
// Peer, the handler table and every handler instance live as long as it does.
// Current() returns it without creating it (null before the first Get, or once
// its engine has ended).
//
// Sending (main thread): `SendData(op)` for a request without body (the 14-byte
// header alone), `SendData(op, record)` for one with a record, written as its
// JSON body. Requests are fire-and-forget: nothing is returned, and the reply
// arrives later through the handler bound to its op code. A guarded request
// (PLAYER_SELECT, PLAYER_CREATE, PLAYER_DELETE, CARD_USE) still unanswered makes
// a second one a silent no-op. Requests whose replies are declared show the wait
// indicator until one of them arrives.
//
// Receiving: every message reaches OnReceived on the main thread, in the
// engine's PostedActions phase, then the handler of its op code. Every
// status change of the connection reaches OnStatusChanged the same way, which
// stores it in GConnectStatus and runs its reaction there (or, for a status
// without one, shows the network-error box).
//
// Handlers: built once, from `HandlerSource` (by default `HandlerCatalog`, the
// client's list of handler classes that the handlers bind at start-up), before
// the first Get. The table receives them in reverse order: where two handlers declare one
// op code, the one listed later keeps it.
//
// The tutorial's simulated server, built later, is reached through
// the seam ledger (core/GSeams.h).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "net/IKavraClientListener.h"
#include "net/KavraClient.h"
#include "net/KavraHandlerList.h"
#include "net/PacketRelationMgr.h"
#include "core/codec/ProtoJson.h"

class KavraEngine : public engine::Behaviour, public IKavraClientListener {
 public:
  using HandlerSet = std::vector<std::unique_ptr<KavraHandler>>;

  // Makes one instance of every handler class, in the order of their classes.
  static inline std::function<HandlerSet()> HandlerSource;
  // The client's list of handler classes (handlers/KavraHandlerCatalog.h),
  // bound by RegisterHandlerHooks; the default of HandlerSource. Unbound, the
  // engine handles no message.
  static inline HandlerSet (*HandlerCatalog)() = nullptr;
  // Hears every message the engine receives (from the game server or the
  // battle tutorial's simulated one), just before its handler runs: a run's
  // report that follows what the server still owes the client (main thread).
  static inline std::function<void(const KavraResponse&)> ReceivedObserver;

  static KavraEngine* Get();
  static KavraEngine* Current() { return _instance.Get(); }
  static bool IsSafe() { return Current() != nullptr; }

  void Awake() override;
  // Ends a wait indicator whose answer never came (GPacketWaitUiMgr::Tick).
  void Update() override;
  void OnApplicationQuit() override;

  // Connects to the game server with the address, port and session key of the
  // web login; blocks until the connection is made or fails, and the outcome
  // arrives as a status.
  void Connect(const std::string& ip, int port, const std::string& sessionKey);
  // Closes the connection; no status follows. Guarded requests in flight are
  // forgotten.
  void Disconnect();
  // Moves to another server node (SWITCH_SERVER_READY): disconnects, connects to
  // the node and, once connected, sends SWITCH_SERVER with the authorisation code.
  void ServerChange(const std::string& ipaddress, int port, const std::string& authCode);

  bool IsConnected() const;
  int32_t Latency() const { return Peer ? Peer->Latency() : 0; }

  void SendData(OperationCode opCode);
  // The record form: the record's JSON text as body (see core/codec/ProtoJson.h).
  template <class T>
  void SendData(OperationCode opCode, const T& record);
  // The same with a body already written as JSON text.
  void SendJson(OperationCode opCode, std::string_view jsonText);

  void OnReceived(const KavraResponse& response) override;
  void OnStatusChanged(StatusCode statusCode) override;

  PacketRelationMgr PacketRelation;
  std::unique_ptr<KavraHandlerList> HandlerDispatcher;
  std::unique_ptr<KavraClient> Peer;

  // While a message's handler runs: the request whose wait indicator that
  // message ended, None when it ended none (and between messages).
  OperationCode GetEndedWait() const { return m_EndedWait; }

  const std::string& GetIp() const { return m_Ip; }
  int GetPort() const { return m_Port; }
  bool IsChanging() const { return m_IsChanging; }
  bool UseWebAuth() const { return m_UseWebAuth; }

 private:
  void Init();
  // The guard and the wait indicator before a request; false when it must not go out.
  bool BeforeSend(OperationCode opCode);
  void SendSwitchServer();

  static inline engine::Ref<KavraEngine> _instance;
  std::string m_Ip = "127.0.0.1";
  int m_Port = 9798;
  std::string m_SessionKey;
  bool m_UseWebAuth = false;
  bool m_IsChanging = false;
  std::string m_AuthCode;
  OperationCode m_EndedWait = OperationCode::None;
};

template <class T>
void KavraEngine::SendData(OperationCode opCode, const T& record) {
  if (!BeforeSend(opCode)) return;
  Peer->SendData(opCode, record, 0);
}
