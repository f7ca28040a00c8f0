/*
 * Steers the connection by combining Peer, HandlerDispatcher and PacketRelation. SendData and
 * SendJson pass through BeforeSend, which may refuse a request, before Peer gets it. OnReceived
 * undoes that preparation, the guard and the wait indicator, and then runs the handler. Connect
 * and ServerChange only store what the login needs and open the connection; OnStatusChanged sends
 * the first request once Connected arrives.
 */
#include "net/KavraEngine.h"

#include <algorithm>

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "net/GFrameDetour.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/GConnectStatus.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/LoginMessages.h"

KavraEngine* KavraEngine::Get() {
  if (KavraEngine* e = _instance.Get()) return e;
  engine::GameObject* go = engine::GameObject::Create("KavraNetworkEngine");
  KavraEngine* created = go->AddComponent<KavraEngine>();
  // Registered before Init, so a handler constructor that calls Get during Init finds this object
  // instead of creating a second engine.
  _instance.Reset(created);
  created->Init();
  return created;
}

void KavraEngine::Init() {
  Peer = std::make_unique<KavraClient>(this);
  // The table takes the handlers last-registered first.
  HandlerSet handlers = HandlerSource ? HandlerSource() : HandlerCatalog ? HandlerCatalog() : HandlerSet{};
  std::reverse(handlers.begin(), handlers.end());
  HandlerDispatcher = std::make_unique<KavraHandlerList>(std::move(handlers));
  // Each request is paired with itself: a reply carrying PLAYER_SELECT is what frees a pending
  // PLAYER_SELECT.
  for (OperationCode op : {OperationCode::PLAYER_SELECT, OperationCode::PLAYER_CREATE, OperationCode::PLAYER_DELETE,
                           OperationCode::CARD_USE})
    PacketRelation.AssignRelation(op, op, 30);
}

void KavraEngine::Awake() {
  // Kept across scene loads from the start: a load asked for before the first
  // frame must not take the engine with it.
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().DontDestroyOnLoad(gameObject());
  engine::Application::SetRunInBackground(true);
}

void KavraEngine::Update() {
  if (GPacketWaitUiMgr::IsSafe()) GPacketWaitUiMgr::Get()->Tick();
}

void KavraEngine::OnApplicationQuit() {
  GLog::LogNetwork("Shutdown by ApplicationQuit");
  if (Peer) Peer->Disconnect();
}

void KavraEngine::Connect(const std::string& ip, int port, const std::string& sessionKey) {
  m_Ip = ip;
  m_Port = port;
  // The flag and the key must be in place before Peer connects, because OnStatusChanged reads both
  // to log in.
  m_UseWebAuth = true;
  m_SessionKey = sessionKey;
  Peer->ServerAddress = ip;
  Peer->ServerPort = port;
  PacketRelation.ReleaseAll();  // a new connection has nothing in flight
  Peer->Connect();
}

void KavraEngine::Disconnect() {
  if (Peer) Peer->Disconnect();
  // No status follows this close, so the release in OnStatusChanged cannot be relied on here.
  PacketRelation.ReleaseAll();
}

void KavraEngine::ServerChange(const std::string& ipaddress, int port, const std::string& authCode) {
  if (!Peer || !Peer->IsConnected()) {
    GLog::LogNetwork("Could not change server. Peer is null or Peer already was disconnected.");
    return;
  }
  // Set before the old connection closes, so that a Disconnect status during the move is not
  // reported as a loss and the next Connected sends m_AuthCode.
  m_IsChanging = true;
  m_AuthCode = authCode;
  Peer->Disconnect();
  PacketRelation.ReleaseAll();
  Peer->ServerAddress = ipaddress;
  Peer->ServerPort = port;
  Peer->Connect();
}

bool KavraEngine::IsConnected() const { return Peer && Peer->IsConnected(); }

bool KavraEngine::BeforeSend(OperationCode opCode) {
  // The guard comes first, so a refused duplicate neither shows the indicator nor logs a send.
  // With GFrameDetour on, Push is not called and repeats go out.
  if (!GFrameDetour::IsOn() && !PacketRelation.Push(opCode)) return false;
  if (const auto* recv = HandlerDispatcher->GetRecvOpCodes(opCode)) {
    if (GPacketWaitUiMgr* wait = GPacketWaitUiMgr::Get()) wait->Show(opCode, *recv);
    GLog::LogNetwork("WaitProtocol Send Op:{0}", opCode);
  } else {
    GLog::LogNetwork("Protocol Send Op:{0}", opCode);
  }
  return true;
}

void KavraEngine::SendData(OperationCode opCode) {
  if (!BeforeSend(opCode)) return;
  Peer->SendData(opCode, 0);
}

void KavraEngine::SendJson(OperationCode opCode, std::string_view jsonText) {
  if (!BeforeSend(opCode)) return;
  Peer->SendText(opCode, jsonText);
}

void KavraEngine::SendSwitchServer() {
  NDSwitchServer record;
  record.AuthCode = m_AuthCode;
  SendData(OperationCode::SWITCH_SERVER, record);
}

void KavraEngine::OnReceived(const KavraResponse& response) {
  // Mirrors BeforeSend: nothing is released while GFrameDetour is on, as nothing is pushed then.
  if (!GFrameDetour::IsOn()) PacketRelation.Release(response.Opcode);
  // Cleared up front too, since an exception leaving the previous handler skips the reset at the
  // end.
  m_EndedWait = OperationCode::None;
  GPacketWaitUiMgr* wait = GPacketWaitUiMgr::Get();
  if (wait && HandlerDispatcher->IsWaitProtocol(wait->GetSendOpCode(), response.Opcode)) {
    // Taken before Hide ends the wait, so the handler can still learn through GetEndedWait which
    // request was answered.
    m_EndedWait = wait->GetSendOpCode();
    wait->Hide(response.Opcode, response.ReturnCode);
    GLog::LogNetwork("WaitProtocol Recv Op:{0}", response.Opcode);
  } else {
    GLog::LogNetwork("Protocol Recv Op:{0}", response.Opcode);
  }
  if (ReceivedObserver) ReceivedObserver(response);
  HandlerDispatcher->HandleMessage(Peer.get(), response);
  m_EndedWait = OperationCode::None;
}

void KavraEngine::OnStatusChanged(StatusCode statusCode) {
  if (GPacketWaitUiMgr* wait = GPacketWaitUiMgr::Get()) wait->Hide(statusCode);
  // A connection that is not up answers nothing: what was in flight may go again.
  if (statusCode != StatusCode::Connected) PacketRelation.ReleaseAll();
  // Stored before the switch, so the reactions below already see the new status.
  GConnectStatus::Current().CurStatus = statusCode;
  switch (statusCode) {
    case StatusCode::Connected:
      // Tested before m_UseWebAuth, which stays true after Connect: on a server change both flags
      // are set, and the new node must get SWITCH_SERVER, not a second web login.
      if (m_IsChanging) {
        m_IsChanging = false;
        SendSwitchServer();
      } else if (m_UseWebAuth) {
        GTCPSender::LoginAuth(GConnectStatus::Current().LoginID, m_SessionKey);
      } else {
        GConnectStatus::OnConnect();
      }
      break;
    case StatusCode::Disconnect:
      if (!m_IsChanging) GConnectStatus::OnDisconnect();
      break;
    case StatusCode::ExceptionOnReceive:
      GConnectStatus::OnDisconnect();
      break;
    case StatusCode::DisconnectByServer:
      GConnectStatus::OnDisconnectByServer();
      break;
    case StatusCode::DisconnectByServerUserLimit:
      GConnectStatus::OnDisconnectByServerUserLimit();
      break;
    case StatusCode::ExceptionOnConnect:
      GConnectStatus::OnConnectFail();
      break;
    default:
      if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
        box->Show(MessageBoxType::Only_OK, "Network Error", GFormat::Format("Unknown network error. {0}", statusCode));
      break;
  }
}
