#pragma once
// The entry lobby through which a party enters a stage (battle field or raid)
// that an NPC offers. The player who opens the stage-entry window leads: the
// lobby builds the leader's request (GEntryCommonForLeader), sends it as
// STAGE_ENTRY_READY, keeps the server's running picture of the lobby
// (STAGE_ENTRY_UPDATE) with each member's state, lets the leader start once
// every member that has not refused is ready, and lets anybody cancel.
// Invited players get STAGE_JOIN_REQUEST; the lobby declines it itself when
// the player is busy.
//
// Contract: a class singleton for the whole run. The Recv_ operations take
// the parsed record (null when the frame had none) and the frame's return
// code, and return whether it was applied. An update is taken from the
// leader this client sent ready for, or, without one held, from any leader,
// and then only from that leader. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_Job.h"
#include "net/protocol/GStageEntryMember.h"
#include "net/protocol/records/StageMessages.h"
#include "stage/entry/GEntryCommonForLeader.h"
#include "startup/eModeType.h"

class DBC_Npc;
class DBC_Npc_Portal;

class GEntryCommonStageMgr : public GSingletoneByClass<GEntryCommonStageMgr> {
 public:
  void InitLeader(const DBC_Npc* npc, eModeType entryMode) { m_Leader.InitLeader(npc, entryMode); }
  void InitLeader(const DBC_Npc_Portal* potal, eModeType entryMode) { m_Leader.InitLeader(potal, entryMode); }
  void SetDifficulty(Type_DifficultyBattle difficulty) { m_Leader.SetDifficulty(difficulty); }
  void SetFieldID(int32_t fieldId) { m_Leader.m_OwnerStageInfo.FieldId = fieldId; }
  int32_t GetCurFieldID() const { return m_Leader.m_OwnerStageInfo.FieldId; }

  // The candidates of the member slots.
  const std::vector<GStageEntryMember>& GetMembers() const { return m_Leader.m_OwnerSelectableMembers; }
  // The request's members: one with that member id (false for an id above 32 bits).
  bool IsMember(uint64_t id) const;
  int32_t GetMemberCount() const { return static_cast<int32_t>(m_Leader.m_OwnerStageInfo.Members.size()); }
  // Appended unless one with the same member id is there.
  void AddMember(const GStageEntryMember& member);
  void RemoveMember(uint64_t id);
  void LeaderClear() { m_Leader.DataClear(); }
  // The last start's account and GM members; null for a raid.
  const std::vector<GStageEntryMember>* GetLastMember() const;
  void ClearLastMember() { m_Leader.m_LastMembers.clear(); }
  // The held update's members, else the request's.
  const std::vector<GStageEntryMember>& GetCurMembers() const;
  // The jobs to preload: ready account and party members and every GM member.
  std::vector<Type_Job> GetCurMembersJob() const;

  bool CanUseGM() const { return m_Leader.CanUseGMCharacter(); }
  void SetUseGM(bool useGM) { m_Leader.m_IsEvent = useGM; }
  // A difficulty reserved for the next entry window: read once.
  Type_DifficultyBattle ReservedLv();
  void SetReservedLv(Type_DifficultyBattle difficulty) { m_AutoLv = difficulty; }
  eModeType LeaderEntryMode() const { return m_Leader.EntryMode; }

  // A party change: the open entry window's members refreshed (no update held).
  void ForcbliyUpdate();

  void Send_Ready();
  void Send_Start();
  void Send_Cancel();

  bool AmILeader() const;
  const NDStageEntryUpdate* GetUpdateInfo() const { return UpdateStageInfo ? &*UpdateStageInfo : nullptr; }
  int32_t GetDifficylty() const { return UpdateStageInfo ? UpdateStageInfo->Difficulty : 0; }

  // Ready flag, held update and update action cleared.
  void DataClear();
  // DataClear, then the leader's state and lists emptied.
  void Destroy();

  bool Recv_Ready(int32_t resCode);
  bool Recv_Update(const NDStageEntryUpdate* packet, int32_t resCode);
  bool Recv_Start(const NDStageEntryStart* data, int32_t resCode);
  bool Recv_Cancel(int32_t resCode);
  bool Recv_JoinRequest(const NDStageJoinRequest* packet, int32_t resCode);
  bool Recv_JoinAccept(int32_t resCode);
  bool Recv_JoinCancel(int32_t resCode);

  // An invitation may be shown: no deck, entry, raid entry or training window
  // open, no auto play, no tutorial.
  bool AutoRequestCancel() const;

  GEntryCommonForLeader& Leader() { return m_Leader; }

  std::optional<NDStageEntryUpdate> UpdateStageInfo;
  // Run on each accepted update (set by the window showing the lobby).
  std::function<void()> UpdateAct;

 private:
  friend class GSingletoneByClass<GEntryCommonStageMgr>;
  GEntryCommonStageMgr() = default;

  Type_DifficultyBattle m_AutoLv = Type_DifficultyBattle::None;
  GEntryCommonForLeader m_Leader;
};
