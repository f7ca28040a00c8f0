/*
 * Drives battle status, phase steps, the entry lobby, clear records and stage results from the
 * server's messages. Lobby replies follow two paths: those with only a return code go through a
 * null-checked helper, those with a record through the shared PassOnTo. Most results are wrapped
 * for the current game mode, whereas the duel's goes straight to the result window. Where a
 * manager holds data for windows, it is stored first and the refresh follows.
 */
#include "handlers/StageHandlers.h"

#include <any>
#include <memory>

#include "combat/GCombatWindows.h"
#include "combat/battle/GBattleStatusManager.h"
#include "core/GLog.h"
#include "handlers/GHandlerWindows.h"
#include "handlers/HandlerSupport.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "masterdata/types/Type_Field.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/StageMessages.h"
#include "player/GUserDataMgr.h"
#include "stage/entry/GArenaMgr.h"
#include "stage/entry/GDailyDungeonMgr.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "startup/GMainModeMgr.h"

namespace {

// The lobby's answers without a record; not handled while there is no lobby.
bool ToEntry(bool (GEntryCommonStageMgr::*recv)(int32_t), int32_t code) {
  // The lobby may be absent, so the pointer is tested before the member function is called through
  // it. Only functions that take nothing but the code fit this helper.
  GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get();
  return entry && (entry->*recv)(code);
}

// A stage's result for the current mode: the record, or nothing when the body
// is empty (the mode takes that for a failed stage).
template <class Record>
bool ToMode(const KavraResponse& response) {
  auto data = response.Parsing<Record>();
  // The record is moved into a std::any, which remembers its exact type: a mode can take it out
  // only by naming the same record type. An empty std::any stands for a missing body, and the
  // handler answers true in both cases.
  GMainModeMgr::Get()->OnGameResult(data ? std::any(std::move(*data)) : std::any());
  return true;
}

// The common box of a refused mode request: "확인" over the code's text.
void ShowCodeBox(int32_t code) { handlers::ShowOkBox("확인", GUtil::FindErrorMsg(code)); }

}  // namespace

bool Handler_PhaseStart::OnHandle(KavraClient*, const KavraResponse&) {
  // Paired with the phase end, which sets Move: the status changes on the arrival of the message
  // alone, and neither body nor return code is read.
  GBattleStatusManager::Get()->SetStatus(eBattleStatus::Battle);
  return true;
}

bool Handler_PhaseNext::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_PhaseEnd::OnHandle(KavraClient*, const KavraResponse&) {
  GBattleStatusManager::Get()->SetStatus(eBattleStatus::Move);
  return true;
}

bool Handler_PhaseCamera::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_PhaseStartSequence::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDPhaseStartSequence>();
  if (!data) return false;
  // The Id from the server picks the step, so without a record there is nothing to move to and the
  // handler answers false.
  Phase::GPhaseFrameMgr::Get()->SequenceTransition(data->Id);
  return true;
}

bool Handler_LeaveBattleField::OnHandle(KavraClient*, const KavraResponse& response) {
  // The result window reads the answer from the wait it ended.
  if (response.ReturnCode != 0)
    GLog::LogWarning("LEAVE_BATTLE_FIELD refused: {0}", static_cast<ErrorCode>(response.ReturnCode));
  return true;
}

bool Handler_CommonEntryReady::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToEntry(&GEntryCommonStageMgr::Recv_Ready, response.ReturnCode);
}

bool Handler_CommonEntryUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  // This reply carries a record, which ToEntry could not pass on, so it goes through PassOnTo, as
  // do the start and the join request.
  return handlers::PassOnTo<NDStageEntryUpdate>(response, &GEntryCommonStageMgr::Recv_Update);
}

bool Handler_CommonEntryStart::OnHandle(KavraClient*, const KavraResponse& response) {
  return handlers::PassOnTo<NDStageEntryStart>(response, &GEntryCommonStageMgr::Recv_Start);
}

bool Handler_CommonEntryCancel::OnHandle(KavraClient*, const KavraResponse& response) {
  // A refused cancel stops here with false, so the lobby hears only of cancels that took effect,
  // and the code passed on is always 0.
  if (response.ReturnCode != 0) return false;
  return ToEntry(&GEntryCommonStageMgr::Recv_Cancel, 0);
}

bool Handler_CommonEntryJoinRequest::OnHandle(KavraClient*, const KavraResponse& response) {
  return handlers::PassOnTo<NDStageJoinRequest>(response, &GEntryCommonStageMgr::Recv_JoinRequest);
}

bool Handler_CommonEntryJoinAccept::OnHandle(KavraClient*, const KavraResponse& response) {
  // Unlike the two cancels, a refusal is passed on as well, so the lobby has to judge the code
  // itself.
  return ToEntry(&GEntryCommonStageMgr::Recv_JoinAccept, response.ReturnCode);
}

bool Handler_CommonEntryJoinCancel::OnHandle(KavraClient*, const KavraResponse& response) {
  // The same rule as for the entry cancel: a refusal leaves the lobby untouched.
  if (response.ReturnCode != 0) return false;
  return ToEntry(&GEntryCommonStageMgr::Recv_JoinCancel, 0);
}

bool Handler_StageLog::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDStageClear>();
  if (!data) return false;
  // Each clear record is moved into its own shared object and stored separately, so the parsed
  // list must not be read afterwards. An empty list changes nothing and is still handled.
  for (GStageClearInfo& log : data->Logs)
    GUserDataMgr::Get()->UpdateStageClearInfo(std::make_shared<GStageClearInfo>(std::move(log)));
  return true;
}

bool Handler_StageLogUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDStageClearUpdate>();
  if (!data) {
    GLog::LogWarning("NDStageClearUpdate packet is null");
    return false;
  }
  // The update carries at most one record. A message that parses but has no Info is handled
  // without touching the store.
  if (data->Info) GUserDataMgr::Get()->UpdateStageClearInfo(std::make_shared<GStageClearInfo>(*data->Info));
  return true;
}

// Its arrival only ends the wait of the training request.
bool Handler_ModeTrainStart::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_ModePveInfo::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDStageModeArena>();
  if (!data) return false;
  // Stored before the refresh, so the windows redraw from the new data.
  GArenaMgr::Get()->SetData(*data);
  GArenaMgr::Get()->RefreshUI();
  return true;
}

// The opponent found, or none: stored either way, and the arena windows refreshed.
bool Handler_ModePvePrepare::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDStageModeArenaPrepare>();
  // Only this one code brings up a box, and it does not end the handler: the target is still set
  // and the windows are still refreshed.
  if (response.ReturnCode == static_cast<int32_t>(ErrorCode::Arena_Error)) ShowCodeBox(response.ReturnCode);
  // The pointer leads into the local optional and is valid only for this call; null says that no
  // opponent was found.
  GArenaMgr::Get()->SetTargetData(data ? &*data : nullptr);
  GArenaMgr::Get()->RefreshUI();
  return true;
}

bool Handler_ModeTrainResult::OnHandle(KavraClient*, const KavraResponse& response) {
  // The template argument decides which type the mode finds in the std::any, so it has to match
  // the result that the mode expects.
  return ToMode<NDTrainResult>(response);
}

bool Handler_ModeRaidResult::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToMode<NDRaidResult>(response);
}

// The duel's result window, whatever mode is current; a result without its
// record opens nothing.
bool Handler_ModePVPResult::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDPvpResult>();
  if (!data) {
    GLog::LogWarning("NDPvpResult packet is null");
    return false;
  }
  // The field type is fixed here and not asked of the current mode, and the record is moved into
  // the window call, so it must not be used after it.
  GCombatWindows::Get().ShowBattleResult(Type_Field::PVPField, std::move(*data));
  return true;
}

bool Handler_ModePveResult::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToMode<NDArenaResult>(response);
}

// A refusal closes the weekday-dungeon window and keeps the day and count.
bool Handler_ModeWeekDay::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDWeekDayInfo>();
  if (!data) return false;
  if (response.ReturnCode != 0) {
    // The return below keeps a refusal from reaching the setters, so the day and count in its body
    // are never stored.
    ShowCodeBox(response.ReturnCode);
    GHandlerWindows::Get().CloseDailyDungeon();
    return true;
  }
  GDailyDungeonMgr* dungeon = GDailyDungeonMgr::Get();
  // Both values are set before the single refresh, so the window never shows a new day beside an
  // old count.
  dungeon->SetDay(data->Day);
  dungeon->SetEntranceCount(data->EnterCount);
  dungeon->RefreshUI();
  return true;
}

bool Handler_ModeWeekDayResult::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToMode<NDWeekDayResult>(response);
}

bool Handler_RaidInfo::OnHandle(KavraClient*, const KavraResponse& response) {
  // The member pointer belongs to GEntryRaidMgr, so this record goes to the raid entry and not to
  // the common lobby.
  return handlers::PassOnTo<NDStageModeRaid>(response, &GEntryRaidMgr::Recv_ClearInfo);
}
