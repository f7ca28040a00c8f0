#pragma once
// Watching the battle's other living players through the game camera while
// the own character is dead: each OnObserver moves on to the next one; the
// watched player's death moves on after the death window's wait unless it is
// revived within it, and its removal moves on at once.
//
// Contract: the watched player is kept by its object id (an index into a list
// that changes with every death would name another player). m_ObserverIndex
// is its place in the list of all other players, the object manager's order;
// the next one watched is the first living player after that place, wrapping
// round. With no living other player watching stays on and the camera stays
// where it is. Nothing drives the observer yet. Main thread only.

#include <cstdint>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "engine/Routine.h"

class GOtherPlayer;
class GPlayer;

class GBattleObserver : public GSingletoneByComponent<GBattleObserver> {
 public:
  static constexpr float kCameraChangeTime = 0.15f;
  static constexpr float kGrayScaleFadeTime = 0.5f;

  int32_t m_ObserverIndex = -1;
  int32_t m_ObserverMaxIndex = -1;
  bool m_IsObserver = false;

  void OnObserver();
  void End();
  void EndWin();
  void OnDead(GPlayer* target);
  void OnRevive(GPlayer* target);
  void OnDespawn(GPlayer* target);
  bool OnCheckMineTarget(GPlayer* target) const;
  std::vector<GOtherPlayer*> GetCanObserverPlayerList() const;
  std::vector<GOtherPlayer*> GetPlayerList() const;
  int32_t GetOtherPlayersCount();
  bool GetCanObserver() { return GetOtherPlayersCount() > 0; }
  bool GetIsObserver() const { return m_IsObserver; }
  // The watched player's object id, 0 for none.
  uint64_t GetObserverTargetId() const { return m_ObserverTargetId; }

  engine::Routine WaitTargetBehavior();

 private:
  bool IsWatched(const GPlayer* target) const;
  void StopWait();

  uint64_t m_ObserverTargetId = 0;
  engine::Coroutine m_WaitTarget;
};
