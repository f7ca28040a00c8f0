/*
 * Prepares a leader's stage entry from an NPC or portal row and collects who may be invited.
 * InitLeader checks the rows before it clears anything, so a refused call leaves the earlier entry
 * intact. SetDifficulty then turns the stored row into a field id, and therefore needs a
 * successful InitLeader first. Candidates gather in m_OwnerSelectableMembers, while the entry's
 * members are in m_OwnerStageInfo.
 */
#include "stage/entry/GEntryCommonForLeader.h"

#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Map_Area.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "masterdata/tables/DBC_System_GmCharacter.h"
#include "masterdata/types/Type_EntryMember.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/GUserDataMgr.h"
#include "player/social/GPartyMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr const char* kNoField = "DBC_Field does not exist Id : {0}";
// Compared with a field's ScenarioField; a match allows GM characters at any hour.
constexpr int32_t kLostCastle = 6;

GStageEntryMember Candidate(uint32_t id, const std::string& name, int32_t job, int32_t armor, Type_EntryMember type) {
  GStageEntryMember m;
  m.MemberId = id;
  m.MemberName = name;
  m.MemberJob = job;
  m.MemberArmor = armor;
  m.MemberType = static_cast<int32_t>(type);
  return m;
}

// Null without a manager or a party. The pointer does not own the record, so callers use it at
// once and do not store it.
const NDGroupUpdate* Party() {
  GPartyMgr* party = GPartyMgr::GetIfSafe();
  return party ? party->MyParty().get() : nullptr;
}

// The field of the row for a difficulty (Normal, Hard, Hell), or 0.
template <class Row>
int32_t FieldOf(const Row& row, Type_DifficultyBattle difficulty) {
  switch (difficulty) {
    case Type_DifficultyBattle::Normal: return row.FieldNormal;
    case Type_DifficultyBattle::Hard: return row.FieldHard;
    case Type_DifficultyBattle::Hell: return row.FieldHell;
    default: return 0;
  }
}

// The rows of a stage entry: a raid needs its Normal field, any other mode the
// area of the row's open field and the field of every difficulty it offers.
template <class Row>
bool StageRowsExist(const Row& row, int32_t openField, eModeType entryMode) {
  if (entryMode == eModeType::RaidField) {
    if (DBC_Field::GetById(row.FieldNormal)) return true;
    GLog::LogWarning(kNoField, row.FieldNormal);
    return false;
  }
  const DBC_Map_Area* area = DBC_Map_Area::FirstOfField(openField);
  if (!area) {
    GLog::LogWarning("DBC_Map_Area does not exist Id : {0}", openField);
    return false;
  }
  // An area that allows no difficulty passes, since there is no field to look up.
  for (Type_DifficultyBattle d : area->AllowedDifficulties())
    if (!DBC_Field::GetById(FieldOf(row, d))) {
      GLog::LogWarning(kNoField, FieldOf(row, d));
      return false;
    }
  return true;
}

}  // namespace

void GEntryCommonForLeader::InitLeader(const DBC_Npc* npc, eModeType entryMode) {
  if (!npc || !StageRowsExist(*npc, npc->OpenFiedID, entryMode)) return;
  // Must precede the assignments below, which it would otherwise wipe. It also resets Potal, so
  // Npc and Potal are not both set.
  DataClear();
  Npc = npc;
  m_OwnerStageInfo.Leader = GAvatar::IsCreated() ? GAvatar::Get()->GetObjectID() : 0;
  EntryMode = entryMode;
  // CurField stays on the Normal field; SetDifficulty changes only the ids in m_OwnerStageInfo.
  CurField = DBC_Field::GetById(npc->FieldNormal);
  GetInvitableMembers();
}

void GEntryCommonForLeader::InitLeader(const DBC_Npc_Portal* portal, eModeType entryMode) {
  if (!portal || !StageRowsExist(*portal, portal->OpenFieldID, entryMode)) return;
  DataClear();
  Potal = portal;
  m_OwnerStageInfo.Leader = GAvatar::IsCreated() ? GAvatar::Get()->GetObjectID() : 0;
  EntryMode = entryMode;
  CurField = DBC_Field::GetById(portal->FieldNormal);
  // Comes last because the candidate list depends on EntryMode and CurField.
  GetInvitableMembers();
}

void GEntryCommonForLeader::SetDifficulty(Type_DifficultyBattle difficulty) {
  m_OwnerStageInfo.Difficulty = static_cast<int32_t>(difficulty);
  auto fieldOf = [&](int32_t id) {
    const DBC_Field* field = DBC_Field::GetById(id);
    // Without a field row the id keeps its earlier value, which is -1 right after InitLeader.
    if (field) m_OwnerStageInfo.FieldId = field->ID;
  };
  if (Npc) fieldOf(FieldOf(*Npc, difficulty));
  if (Potal) fieldOf(FieldOf(*Potal, difficulty));
}

// Rebuilds the whole list in a fixed order: party members, the account's other characters, then
// two GM characters.
void GEntryCommonForLeader::GetInvitableMembers() {
  m_OwnerSelectableMembers.clear();
  const uint32_t me = GAvatar::FindPlayerId();
  if (const NDGroupUpdate* party = Party())
    for (const NDGroupMemberInfo& member : party->Members)
      if (member.PlayerId != me)
        m_OwnerSelectableMembers.push_back(
            Candidate(member.PlayerId, member.Name, member.Job, member.AvatarArmor, Type_EntryMember::Group));
  // A raid takes party members only.
  if (EntryMode == eModeType::RaidField) return;
  if (GUserDataMgr* user = GUserDataMgr::Get())
    for (const auto& character : user->GetPlayerList())
      if (character && !character->DeletedTime && character->PlayerId != me)
        m_OwnerSelectableMembers.push_back(Candidate(character->PlayerId, character->Name, character->Job,
                                                     character->AvatarArmor, Type_EntryMember::Account));
  if (!CanUseGMCharacter()) return;
  std::shared_ptr<GPlayerData> avatar = GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerData() : nullptr;
  const int32_t level = avatar ? avatar->Level : 0;
  const int32_t job = avatar ? avatar->Job : 0;
  // Picks two GM rows of the avatar's level whose jobs differ from the avatar's and from each
  // other. For an avatar of job 1 and rows with jobs 1, 2, 2, 3 at that level, the result is 2 and
  // 3.
  const DBC_System_GmCharacter* first = DBC_System_GmCharacter::First(
      [&](const DBC_System_GmCharacter& r) { return r.Level == level && r.Job != job; });
  const DBC_System_GmCharacter* second = first ? DBC_System_GmCharacter::First([&](const DBC_System_GmCharacter& r) {
    return r.Level == level && r.Job != job && r.Job != first->Job;
  })
                                               : nullptr;
  // Both or none: a single match adds no GM character.
  if (!first || !second) {
    GLog::LogWarning("DBC_System_GmCharacter is wrong");
    return;
  }
  // MemberId holds a table id here, not a player id; the GM type tells them apart.
  for (const DBC_System_GmCharacter* gm : {first, second})
    m_OwnerSelectableMembers.push_back(
        Candidate(static_cast<uint32_t>(gm->ID), gm->CharacterName(), gm->Job, 0, Type_EntryMember::GM));
}

// Copies the current armor to entry members still in the party; the others stay in the entry
// unchanged.
void GEntryCommonForLeader::ResetMember() {
  if (const NDGroupUpdate* party = Party())
    for (GStageEntryMember& m : m_OwnerStageInfo.Members)
      for (const NDGroupMemberInfo& member : party->Members)
        if (member.PlayerId == m.MemberId) m.MemberArmor = member.AvatarArmor;
  GetInvitableMembers();
}

bool GEntryCommonForLeader::CanUseGMCharacter() const {
  if (CurField && CurField->ScenarioField == kLostCastle) return true;
  if (m_IsEvent) return true;
  GTimeScheduler* clock = GTimeScheduler::Get();
  if (!clock) return false;
  const int hour = clock->Now().Hour();
  // Both bounds are excluded: with bounds of 10 and 14, hours 11 to 13 would pass.
  return hour > GM_STARTTIME && hour < GM_ENDTIME;
}

// Party members are left out, so only account and GM characters are remembered.
void GEntryCommonForLeader::SaveLastMembers() {
  m_LastMembers.clear();
  for (const GStageEntryMember& m : m_OwnerStageInfo.Members) {
    const auto type = static_cast<Type_EntryMember>(m.MemberType);
    if (type == Type_EntryMember::Account || type == Type_EntryMember::GM) m_LastMembers.push_back(m);
  }
}

// Leaves the candidates, the remembered members and m_IsEvent alone, so the last members survive a
// new InitLeader.
void GEntryCommonForLeader::DataClear() {
  m_Ready = false;
  CurField = nullptr;
  Potal = nullptr;
  Npc = nullptr;
  Difficulty = Type_DifficultyBattle::None;
  EntryMode = eModeType::None;
  m_OwnerStageInfo.Difficulty = -1;
  m_OwnerStageInfo.FieldId = -1;
  m_OwnerStageInfo.Leader = 0;
  m_OwnerStageInfo.Members.clear();
}

// Unlike DataClear, this also forgets the remembered members.
void GEntryCommonForLeader::Destroy() {
  m_OwnerSelectableMembers.clear();
  m_LastMembers.clear();
  DataClear();
}
