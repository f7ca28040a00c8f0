#pragma once
// The state of the game-server connection as the client reacts to it: the last
// status, the account code and the account's login id, and what each status
// leads to. The network engine calls the reactions on the main thread:
//   a connection opened without a web login     OnConnect: LOGIN with LoginID
//   a lost connection                           OnDisconnect: asks to reconnect
//   the server dropped the client, the server   native alert, OK quits
//   is full, no connection could be made
// Main thread only.

#include <string>

#include "net/StatusCode.h"

class GConnectStatus {
 public:
  static constexpr const char* kDisconnectText = "접속이 종료 되었습니다. 다시 접속 하시겠습니까?";
  static constexpr const char* kErrorTitle = "에러";
  static constexpr const char* kDisconnectByServerText = "네트워크 상태가 불안정하여 게임접속이 종료됩니다.(1)";
  static constexpr const char* kUserLimitText = "네트워크 상태가 불안정하여 게임접속이 종료됩니다.(3)";
  static constexpr const char* kConnectFailText = "서버에 연결 할수 없습니다..";

  // The session of this run: the running engine's (every engine starts with
  // none), so no test sees an earlier one's login.
  struct Session {
    StatusCode CurStatus = StatusCode::Connected;
    std::string DpaCode;
    std::string LoginID;  // set by the login road (GTCPSender::WebLogin)
  };
  static Session& Current();

  static void OnConnect();
  // The common OK-Cancel box: OK reconnects, Cancel quits at once.
  static void OnDisconnect();
  static void OnDisconnectByServer();
  static void OnDisconnectByServerUserLimit();
  static void OnConnectFail();
  static void OnChangeServer() {}
  static void ApplicationStop();
  // The login page logs in again: when the engine is not connected, the user
  // data store waits for the login and a web login with LoginID starts.
  static void GameServerLoginAgain();
  // Unless the engine is connected: the user data store waits for the login
  // and a web login with LoginID starts (the login page's repeated login and
  // the duplicate-login wait).
  static void LogInAgainUnlessConnected();

 private:
  static void ShowErrorAlert(const char* text);
};
