/*
 * Holds the raid rows and the server's raid record for the raid menu. OpenMenuUI goes through
 * Send_ClearInfo, which stores a pair of callbacks, and Recv_ClearInfo stores the record and then
 * runs the one that fits, ending in OpenUI or OpenUIFaield. GetRemainTime draws on the player's
 * stage record and level instead of that raid record.
 */
#include "stage/entry/GEntryRaidMgr.h"

#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "masterdata/tables/DBC_Mode_Raid.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "stage/GStageWindows.h"
#include "world/avatar/GAvatar.h"

GEntryRaidMgr::GEntryRaidMgr() : TableInfos(DBC_Mode_Raid::Select()) {}

// Takes a position in TableInfos, unlike GetRemainTime, which takes a row ID.
const DBC_Mode_Raid* GEntryRaidMgr::GetTableInfo(int32_t idx) const {
  if (idx < 0 || idx >= static_cast<int32_t>(TableInfos.size())) return nullptr;
  return TableInfos[static_cast<size_t>(idx)];
}

std::optional<engine::TimeSpan> GEntryRaidMgr::GetRemainTime(int32_t index) const {
  const DBC_Mode_Raid* row = DBC_Mode_Raid::GetById(index);
  if (!row) {
    GLog::LogWarning("Wrong Key DBC: {0}", index);
    return std::nullopt;
  }
  GUserDataMgr* user = GUserDataMgr::Get();
  std::shared_ptr<GStageClearInfo> clear = user ? user->GetStageClearInfo(row->FieldID) : nullptr;
  if (clear && clear->EntryTime) {
    GTimeScheduler* clock = GTimeScheduler::Get();
    const engine::DateTime now = clock ? clock->Now() : engine::DateTime::Now();
    // This is time elapsed, not time left: an entry at 10:00 seen at 12:30 gives two and a half
    // hours. The level is not looked at once an entry exists.
    return now - clear->EntryTime->ToDateTime();
  }
  std::shared_ptr<GPlayerData> avatar = GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerData() : nullptr;
  if (avatar && avatar->Level >= row->ReqLevel) return engine::TimeSpan::Zero();
  return std::nullopt;
}

void GEntryRaidMgr::Send_ClearInfo(std::function<void()> success, std::function<void(int32_t)> faield) {
  GTCPSender::RaidInfo();
  m_Success = std::move(success);
  m_Failed = std::move(faield);
}

bool GEntryRaidMgr::Recv_ClearInfo(const NDStageModeRaid* data, int32_t resCode) {
  // Both callbacks leave the members before either runs, so one that sends a new request keeps its
  // new pair. They are set to null because a moved-from std::function has no specified content.
  std::function<void()> success = std::move(m_Success);
  std::function<void(int32_t)> failed = std::move(m_Failed);
  m_Success = nullptr;
  m_Failed = nullptr;
  if (!data || resCode != 0) {
    if (failed) failed(resCode);
    return false;
  }
  m_InfoData = *data;
  if (success) success();
  return true;
}

void GEntryRaidMgr::OpenMenuUI() {
  // The answer comes later, so the callbacks look the singleton up again instead of holding this.
  Send_ClearInfo(
      [] {
        if (GEntryRaidMgr* raids = GEntryRaidMgr::Get()) raids->OpenUI();
      },
      [](int32_t code) {
        if (GEntryRaidMgr* raids = GEntryRaidMgr::Get()) raids->OpenUIFaield(code);
      });
}

void GEntryRaidMgr::OpenUI() { GStageWindows::Get().FadeRaidMenu(); }

void GEntryRaidMgr::OpenUIFaield(int32_t resCode) { GLog::LogWarning("resCode : {0}", resCode); }
