#pragma once
// The leader's side of the stage-entry lobby (GEntryCommonStageMgr owns one):
// the entry request that ready sends (field, difficulty, the chosen members),
// the candidates the member slots pick from (party members; for a battle
// field also the account's other characters and, in the GM window, two GM
// characters), and the account and GM members of the last start, offered
// again next time. Main thread only.

#include <cstdint>
#include <vector>

#include "masterdata/types/Type_DifficultyBattle.h"
#include "net/protocol/GStageEntryMember.h"
#include "net/protocol/records/StageMessages.h"
#include "startup/eModeType.h"

class DBC_Field;
class DBC_Npc;
class DBC_Npc_Portal;

class GEntryCommonForLeader {
 public:
  // The GM characters may join from 18:00 to 21:59 of server time.
  static constexpr int GM_STARTTIME = 17;
  static constexpr int GM_ENDTIME = 22;

  GEntryCommonForLeader() { DataClear(); }

  // Sets the lobby up for the NPC's stage: its rows checked (a missing one is
  // logged and leaves the state as it was), the request cleared and led by
  // the avatar, the candidates built.
  void InitLeader(const DBC_Npc* npc, eModeType entryMode);
  // The same for a portal's stage, from the portal's own row.
  void InitLeader(const DBC_Npc_Portal* portal, eModeType entryMode);
  // The difficulty and the NPC's (or portal's) field of it.
  void SetDifficulty(Type_DifficultyBattle difficulty);
  // The candidates afresh: the party members but the avatar; for a battle
  // field the account's other characters and the GM pair.
  void GetInvitableMembers();
  // Party members of the request take the party's current armour; then the
  // candidates afresh.
  void ResetMember();
  // The scenario-6 field, the event switch, or the GM hours.
  bool CanUseGMCharacter() const;
  // The request's account and GM members become the last members.
  void SaveLastMembers();
  // The request emptied (field and difficulty -1, no leader, no members).
  void DataClear();
  // Candidates and last members emptied, then DataClear.
  void Destroy();

  bool m_IsEvent = false;
  bool m_Ready = false;
  NDStageEntryInfo m_OwnerStageInfo;
  std::vector<GStageEntryMember> m_OwnerSelectableMembers;
  std::vector<GStageEntryMember> m_LastMembers;

  const DBC_Field* CurField = nullptr;
  const DBC_Npc_Portal* Potal = nullptr;
  const DBC_Npc* Npc = nullptr;
  Type_DifficultyBattle Difficulty = Type_DifficultyBattle::None;
  eModeType EntryMode = eModeType::None;
};
