#pragma once
// What the server last said about the arena: the player's arena state and the
// prepared opponent, and the one refresh callback of the open arena window.
// Filled by the handlers of STAGE_MODE_ARENA and STAGE_MODE_ARENA_PREPARE; read
// by the arena windows, the arena loading page and the opponent's names. It
// sends nothing. Lives for the whole run.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/GSingletoneByClass.h"
#include "net/protocol/records/StageMessages.h"

class GArenaMgr : public GSingletoneByClass<GArenaMgr> {
 public:
  // The player's arena state, none until the first arena info.
  void SetData(const NDStageModeArena& data) { m_Data = data; }
  const std::optional<NDStageModeArena>& GetData() const { return m_Data; }
  // League of the stored state, 1 (the lowest) before any; its score, 0.
  int32_t GetMyLeague() const { return m_Data ? m_Data->League : 1; }
  int32_t GetMyLeagueScore() const { return m_Data ? m_Data->Score : 0; }

  // The prepared opponent; null clears it.
  void SetTargetData(const NDStageModeArenaPrepare* target);
  const std::optional<NDStageModeArenaPrepare>& GetTarget() const { return m_TargetData; }
  // Makes an empty opponent record when there is none, then names it.
  void SetTargetName(const std::string& name);
  // The opponent's name; "[T]ERROR" without an opponent record.
  std::string GetTargetName() const;
  // The opponent's level, job, player id and arena score; 0 without one.
  int32_t GetTargetLevel() const { return m_TargetData ? m_TargetData->Level : 0; }
  int32_t GetTargetJob() const { return m_TargetData ? m_TargetData->Job : 0; }
  uint32_t GetTargetPlayerId() const { return m_TargetData ? m_TargetData->PlayerId : 0; }
  int32_t GetTargetScore() const { return m_TargetData ? m_TargetData->ArenaScore : 0; }

  // The open arena window's one refresh callback: replaced, cleared, run when set.
  void SetRefreshUI(std::function<void()> refresh) { m_Refresh = std::move(refresh); }
  void ClearRefreshUI() { m_Refresh = nullptr; }
  void RefreshUI() const;

 private:
  std::function<void()> m_Refresh;
  std::optional<NDStageModeArenaPrepare> m_TargetData;
  std::optional<NDStageModeArena> m_Data;
};
