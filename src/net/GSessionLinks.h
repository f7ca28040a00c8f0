#pragma once
// What the web login, the connection status and the reconnection reach in
// subsystems built later, bound at start-up:
//   SetFirstLogin, SetLoginWait   the user data store's first-login flag and its
//                                 waiting-for-the-login flag (GUserDataMgr)
//   InitTutorialData              the tutorials already done (GTutorialMgr)
//   GetCurrentMode, ChangeMode,   the game-mode manager (GMainModeMgr): the
//   CleanupRes                    current mode, a change of mode, and clearing
//                                 the game world
//   GameServerLoginAgain          the login page's repeated login
//                                 (GLauncherGameMgr)
//   ShowReconnectWindow,          the reconnection window GAutoBattleJoinWindow
//   CloseReconnectWindow          through the window manager
// Unbound entries do nothing (no mode is current), except GameServerLoginAgain:
// unbound, GConnectStatus logs in over HTTP again itself, as the login page does.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "startup/eModeType.h"

struct GSessionLinkSet {
  std::function<void(bool)> SetFirstLogin;
  std::function<void(bool)> SetLoginWait;
  std::function<void(const std::vector<int32_t>&)> InitTutorialData;
  std::function<eModeType()> GetCurrentMode;
  std::function<void(eModeType)> ChangeMode;
  std::function<void()> CleanupRes;
  std::function<void()> GameServerLoginAgain;
  std::function<void()> ShowReconnectWindow;
  std::function<void()> CloseReconnectWindow;
};
inline GSessionLinkSet GSessionLinks;

namespace gsession {

template <class F, class... A>
void Call(const F& link, A&&... args) {
  if (link) link(std::forward<A>(args)...);
}

}  // namespace gsession
