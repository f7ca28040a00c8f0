#pragma once
// The automatic reconnection after a lost connection: disconnect, show the
// reconnection window (GAutoBattleJoinWindow), wait five seconds of game time, log in over HTTP again,
// and after the TCP login select the same character again and return to the
// field, or return to character selection.
//
//   idle         -> Reconnect: waiting (window open), or, in the tutorial
//                   field, waiting for the tutorial's end (AutoRejoin then)
//   waiting      -> the wait's end (StartRun): logging in
//   logging in   -> ReTry (a duplicated login): waiting again;
//                   RecvPlayerList: PLAYER_SELECT, or character selection and
//                   Finish; Finish (the field loaded): idle
// The handlers of LOGIN_RESULT, PLAYER_LIST and LOAD_FIELD and the tutorial's
// end drive it through ReTry, RecvPlayerList, Finish and AutoRejoin while
// IsAutoStart() holds.
//
// Where the reconnection would leave the player with no way on, it ends instead:
// without a login id it closes the window and shows the connect-failure alert
// (OK quits); with the Login mode as its target it closes the window and hands
// the login back to the login page (GConnectStatus::GameServerLoginAgain).
//
// A component singleton kept across scene loads; main thread only.

#include <cstdint>

#include "core/GSingletoneAttribute.h"
#include "core/GExecutionOrder.h"
#include "core/GSingletoneByComponent.h"
#include "core/GTimer.h"

enum class eModeType : int32_t;  // startup/eModeType.h

class GAutoReconnectMgr : public GSingletoneByComponent<GAutoReconnectMgr> {
 public:
  static constexpr int kExecutionOrder = GExecutionOrder::Reconnection;
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", true)

 public:
  static constexpr float kWaitSeconds = 5.0f;
  static constexpr const char* kTutorialText = "튜토리얼에서는 완료 후 바로 재연결합니다.";

  void Reconnect();
  void AutoRejoin();
  void StartRun();
  void StartFail();
  void ReTry();
  void Finish();
  // The character list arrived during a reconnection; `playerId` is the
  // character that was selected before.
  void RecvPlayerList(uint32_t playerId);
  bool IsAutoStart() const { return m_IsAutoStart; }
  eModeType GetTargetMode() const { return m_TargetMode; }
  void Init() { m_IsAutoStart = false; }

  // Whether the reconnection window is on screen.
  bool IsWindowShown() const { return m_WindowShown; }
  bool IsWaiting() { return m_WaitTimer.IsStart() && !m_WaitTimer.IsFinish(); }

  void Update() override;

 private:
  void ShowWindow();
  void CloseWindow();

  bool m_IsAutoStart = false;
  eModeType m_TargetMode{};  // None
  GTimer m_WaitTimer;
  bool m_WindowShown = false;
};
