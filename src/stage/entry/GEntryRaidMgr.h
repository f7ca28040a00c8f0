#pragma once
// What the raid menu needs before a raid lobby opens: the rows of the raid
// table and the server's raid record (STAGE_RAID_INFO). Opening the menu
// always asks the server first and shows the menu when the answer comes.
// The raid lobby itself is GEntryCommonStageMgr set up for RaidField.
//
// Contract: a class singleton for the whole run, loading the raid rows when
// made. One request is pending at a time: a second send replaces its pair of
// callbacks; an answer runs one of them and forgets both. A failed answer
// keeps the last record. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/DateTime.h"
#include "net/protocol/records/StageMessages.h"

class DBC_Mode_Raid;

// One raid row of a raid slot.
class GEntryRaid_SlotInfo {
 public:
  const DBC_Mode_Raid* TableData = nullptr;
};

class GEntryRaidMgr : public GSingletoneByClass<GEntryRaidMgr> {
 public:
  std::vector<const DBC_Mode_Raid*> TableInfos;

  // The row at that position, or null.
  const DBC_Mode_Raid* GetTableInfo(int32_t idx) const;
  // For the raid row of that ID: the time since the last entry; without an
  // entry a zero span when the avatar's level allows the raid, else none.
  std::optional<engine::TimeSpan> GetRemainTime(int32_t index) const;

  void Send_ClearInfo(std::function<void()> success, std::function<void(int32_t)> faield);
  bool Recv_ClearInfo(const NDStageModeRaid* data, int32_t resCode);
  const NDStageModeRaid* GetInfo() const { return m_InfoData ? &*m_InfoData : nullptr; }

  // Asks the server, then shows the menu (or logs the failure).
  void OpenMenuUI();
  void OpenUI();
  void OpenUIFaield(int32_t resCode);

 private:
  friend class GSingletoneByClass<GEntryRaidMgr>;
  GEntryRaidMgr();

  std::function<void()> m_Success;
  std::function<void(int32_t)> m_Failed;
  std::optional<NDStageModeRaid> m_InfoData;
};
