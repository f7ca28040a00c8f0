/*
 * Decides which challenges count as new from what the character has already entered, kept in a
 * record file per character. OnAddNewData marks a challenge as entered and saves; IsNewChallenge
 * weighs the marks with the player's level. Open fields are remembered by id without a date, modes
 * by the day of the last entry. Record, OnAddNewData and IsNewChallenge first call
 * LoadIfOtherCharacter, so the record in memory belongs to the selected character.
 */
#include "player/badges/GNewMarkInfo_Challenge.h"

#include <algorithm>

#include "core/GTimeScheduler.h"
#include "masterdata/tables/DBC_Map_Challenge.h"
#include "masterdata/types/Type_Challenge.h"
#include "masterdata/types/Type_Field.h"
#include "core/codec/ProtoJsonImpl.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkLocalPlayer.h"

PROTO_JSON_RECORD(GNewMarkInfo_Challenge::GChallengeMarkInfo)

namespace {

uint64_t SelectedPlayer() {
  GUserDataMgr* users = GUserDataMgr::Get();
  return users ? users->GetPlayerId() : 0;
}

// Today's midnight on the server-adjusted clock.
engine::DateTime Today() {
  GTimeScheduler* clock = GTimeScheduler::Get();
  return clock ? clock->Today() : engine::DeviceClock::LocalNow().Date();
}

std::string FieldKey(int32_t modeType) { return ToString(static_cast<Type_Field>(modeType)); }

}  // namespace

void GNewMarkInfo_Challenge::Reload() {
  // The id is noted even if no file loads, so a character without a file gets an empty record once
  // instead of a load attempt at every query.
  m_LoadedFor = SelectedPlayer();
  localData = Load<GChallengeMarkInfo>(kFileName).value_or(GChallengeMarkInfo{});
}

void GNewMarkInfo_Challenge::LoadIfOtherCharacter() {
  if (SelectedPlayer() != m_LoadedFor) Reload();
}

const GNewMarkInfo_Challenge::GChallengeMarkInfo& GNewMarkInfo_Challenge::Record() {
  LoadIfOtherCharacter();
  return localData;
}

void GNewMarkInfo_Challenge::OnAddNewData(const std::any& customData) {
  const auto* row = std::any_cast<const DBC_Map_Challenge*>(&customData);
  if (!row || !*row) return;
  // Must precede the change: Save names the file by the selected player, so a stale record would
  // be written over the new character's marks.
  LoadIfOtherCharacter();
  switch (static_cast<Type_Challenge>((*row)->Type)) {
    case Type_Challenge::OpenField: {
      auto& visited = localData.m_hashVisitField;
      if (std::find(visited.begin(), visited.end(), (*row)->OpenFieldID) == visited.end())
        visited.push_back((*row)->OpenFieldID);
      break;
    }
    case Type_Challenge::Mode:
      // Overwrites the earlier date, so one entry per mode is kept.
      localData.m_mapChallengeInfo[FieldKey((*row)->ModeType)] = GDateTime::FromDateTime(Today(), GDateTime::Kind::Local);
      break;
    default: break;
  }
  Save(kFileName, localData);
}

bool GNewMarkInfo_Challenge::IsNewChallenge(const DBC_Map_Challenge& tblData) {
  LoadIfOtherCharacter();
  const GPlayerData* player = GNewMarkLocalPlayer::Data();
  const int32_t level = player ? player->Level : 0;
  switch (static_cast<Type_Challenge>(tblData.Type)) {
    case Type_Challenge::OpenField: {
      const auto& visited = localData.m_hashVisitField;
      const bool entered = std::find(visited.begin(), visited.end(), tblData.OpenFieldID) != visited.end();
      return tblData.IsNewAt(level, entered);
    }
    case Type_Challenge::Mode: {
      // An entry made yesterday no longer equals today's date, so the mode counts as not entered
      // again after midnight.
      auto it = localData.m_mapChallengeInfo.find(FieldKey(tblData.ModeType));
      const bool enteredToday =
          it != localData.m_mapChallengeInfo.end() && it->second.ToLocalTime().ToDateTime().Date() == Today();
      return tblData.IsNewAt(level, enteredToday);
    }
    default: return false;
  }
}

bool GNewMarkInfo_Challenge::IsNew() {
  for (const DBC_Map_Challenge* row : DBC_Map_Challenge::Select())
    if (IsNewChallenge(*row)) return true;
  return false;
}
