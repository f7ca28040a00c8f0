#pragma once
// The status of the running battle: PlayerWait from the game's start, then
// Battle and Move with each phase's start and end. One status for the run,
// None until the first game start. Main thread only.

#include "combat/battle/eBattleStatus.h"
#include "core/GSingletoneByClass.h"

class GBattleStatusManager : public GSingletoneByClass<GBattleStatusManager> {
 public:
  void SetStatus(eBattleStatus status) { m_BattleStatus = status; }
  eBattleStatus GetCurrentStatus() const { return m_BattleStatus; }

 private:
  friend class GSingletoneByClass<GBattleStatusManager>;
  GBattleStatusManager() = default;

  eBattleStatus m_BattleStatus = eBattleStatus::None;
};
