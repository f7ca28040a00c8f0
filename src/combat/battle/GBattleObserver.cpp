/*
 * Chooses which living player the camera follows. OnObserver is the one step that picks a player,
 * and it is reached directly, on the watched player's removal, or through the coroutine that
 * OnDead starts. The watched object id decides whether an event concerns the observer at all, and
 * m_WaitTarget holds the one pending move, which a revival or End cancels.
 */
#include "combat/battle/GBattleObserver.h"

#include "presentation/camera/GGameCameraManager.h"
#include "world/GWorldWindows.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"
#include "world/players/GPlayerAnimName.h"

namespace {

void CameraOnto(GObject* target) {
  if (target) GGameCameraManager::Get()->ChangeTarget(target, GBattleObserver::kCameraChangeTime);
}

// A null player counts as dead.
bool IsAlive(const GOtherPlayer* player) { return player && player->GetHp() >= 1; }

}  // namespace

std::vector<GOtherPlayer*> GBattleObserver::GetPlayerList() const {
  GObjectMgr* objects = GObjectMgr::Get();
  return objects ? objects->FindOtherPlayers() : std::vector<GOtherPlayer*>{};
}

std::vector<GOtherPlayer*> GBattleObserver::GetCanObserverPlayerList() const {
  std::vector<GOtherPlayer*> list;
  for (GOtherPlayer* player : GetPlayerList())
    if (IsAlive(player)) list.push_back(player);
  return list;
}

int32_t GBattleObserver::GetOtherPlayersCount() {
  // Counts the living players, not all the others, and stores the result in m_ObserverMaxIndex as
  // a side effect.
  m_ObserverMaxIndex = static_cast<int32_t>(GetCanObserverPlayerList().size());
  return m_ObserverMaxIndex;
}

void GBattleObserver::OnObserver() {
  // The gray scale is faded out on entering the mode; later moves to another player skip this.
  if (!m_IsObserver) GGameCameraManager::Get()->EndGrayScale(kGrayScaleFadeTime);
  m_IsObserver = true;
  // With nobody alive, the index and id keep their values, so a later call resumes from the same
  // place.
  if (GetOtherPlayersCount() == 0) return;
  const std::vector<GOtherPlayer*> all = GetPlayerList();
  const int32_t count = static_cast<int32_t>(all.size());
  // The watched player's place now; a removed one leaves its followers one
  // place earlier, so the search starts just before its old place.
  int32_t from = m_ObserverIndex < 0 ? -1 : m_ObserverIndex - 1;
  for (int32_t i = 0; i < count; ++i)
    if (all[static_cast<size_t>(i)]->GetObjectID() == m_ObserverTargetId) from = i;
  for (int32_t step = 1; step <= count; ++step) {
    // With 4 players and from at 3, step 1 wraps to index 0. The last step comes back to from
    // itself, so a sole survivor who is already watched is picked again.
    const int32_t index = ((from + step) % count + count) % count;
    GOtherPlayer* player = all[static_cast<size_t>(index)];
    if (!IsAlive(player)) continue;
    m_ObserverIndex = index;
    m_ObserverTargetId = player->GetObjectID();
    CameraOnto(player);
    return;
  }
}

bool GBattleObserver::IsWatched(const GPlayer* target) const {
  // An id of 0 stands for nobody, so it must not match a target.
  return target && m_ObserverTargetId != 0 && target->GetObjectID() == m_ObserverTargetId;
}

// The flag is checked too, because End leaves the watched id in place.
bool GBattleObserver::OnCheckMineTarget(GPlayer* target) const { return m_IsObserver && IsWatched(target); }

void GBattleObserver::OnDead(GPlayer* target) {
  if (!IsWatched(target)) return;
  // Stopping the old wait first means a repeated death report restarts the wait instead of leaving
  // two running.
  StopWait();
  m_WaitTarget = StartCoroutine(WaitTargetBehavior());
}

void GBattleObserver::OnRevive(GPlayer* target) {
  if (IsWatched(target)) StopWait();
}

void GBattleObserver::OnDespawn(GPlayer* target) {
  if (IsWatched(target)) OnObserver();
}

engine::Routine GBattleObserver::WaitTargetBehavior() {
  co_await engine::WaitForSeconds{static_cast<float>(GWorldWindows::Get().DeathWaitTime())};
  // The search starts from the dead player's place if he is still listed, and passes over him
  // unless he lives again.
  OnObserver();
}

void GBattleObserver::End() {
  // A wait still running would turn watching on again after the end.
  StopWait();
  m_IsObserver = false;
  if (GAvatar::IsCreated()) CameraOnto(GAvatar::Get());
}

void GBattleObserver::EndWin() {
  // The list holds living players, so a watched player who is dead plays no win emotion.
  for (GOtherPlayer* player : GetCanObserverPlayerList()) {
    if (!IsWatched(player)) continue;
    // The player is halted at his present position before the emotion starts.
    player->MoveStop(player->GetPos(), true);
    player->EmotionAction(GPlayerAnimName::eAnim::Battle_Emotion_Win, true, false);
    return;
  }
}

void GBattleObserver::StopWait() {
  if (m_WaitTarget && !m_WaitTarget.IsDone()) StopCoroutine(m_WaitTarget);
  m_WaitTarget = {};
}
