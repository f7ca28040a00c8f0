/*
 * Announces the loaded field, then checks once a frame until the own character arrives or the time
 * is up. Derived starts extend OnCreated, which runs only on arrival.
 */
#include "startup/modes/GTask_FieldStart.h"

#include "core/GLog.h"
#include "engine/Time.h"
#include "net/GConnectStatus.h"
#include "net/GTCPSender.h"
#include "net/KavraEngine.h"
#include "player/GUserDataMgr.h"
#include "world/avatar/GAvatar.h"

void GTask_FieldStart::OnCreated() { GAvatar::Get()->OnModeChange(); }

engine::Routine GTask_FieldStart::_DoTask() {
  m_TimedOut = false;
  GUserDataMgr* user = GUserDataMgr::Get();
  GTCPSender::LoadFieldOK(user ? user->GetCurrentField() : 0);
  GAvatar* avatar = GAvatar::Get();
  // Set before the loop, which would otherwise find nothing to wait for.
  avatar->SetWaitCreatePacket();
  // Unscaled time keeps the limit the same when the game's time scale is slowed or zero.
  const double start = engine::Time::unscaledTime();
  while (avatar->IsWaitCreatePacket()) {
    if (engine::Time::unscaledTime() - start >= kWaitCreateSeconds) {
      m_TimedOut = true;
      break;
    }
    co_await engine::NextFrame{};
  }
  if (m_TimedOut) {
    GLog::LogWarning("{0}: the own character did not arrive within {1} s", DebugString(), kWaitCreateSeconds);
    if (KavraEngine* net = KavraEngine::Current()) net->Disconnect();
    GConnectStatus::OnDisconnect();
    co_return;
  }
  OnCreated();
  co_await engine::NextFrame{};
}
