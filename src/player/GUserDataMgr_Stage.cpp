// Stage records and the open-field reward ladders of the store.

#include <algorithm>
#include <any>

#include "player/GUtil_Content.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_Field.h"
#include "net/protocol/GOpenFieldAreaReward.h"
#include "net/protocol/GOpenFieldRewardInfo.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "player/badges/GNewMarkMgr.h"

namespace {

// The cast gives the plain integer form in which field rows and reward entries store their
// scenario.
int32_t ScenarioOf(int32_t fieldId) { return static_cast<int32_t>(GUtil::GetScenarioTypeByFieldId(fieldId)); }

// The field of the record; null when the record or its field row is missing.
const DBC_Field* FieldOf(const std::shared_ptr<GStageClearInfo>& info) {
  return info ? DBC_Field::GetById(info->FieldId) : nullptr;
}

}  // namespace

void GUserDataMgr::UpdateStageClearInfo(std::shared_ptr<GStageClearInfo> updateInfo) {
  if (!updateInfo) return;
  // The id is copied out first because updateInfo is moved from before the id is last needed.
  const int32_t fieldId = updateInfo->FieldId;
  auto found = m_StageClearInfo.find(fieldId);
  // A known stage just gets its newer record and can raise no badge.
  if (found != m_StageClearInfo.end()) {
    found->second = std::move(updateInfo);
    return;
  }

  // A monster counts as newly cleared with the first record among its three
  // stages: later first records of its other difficulties raise no badge.
  const DBC_Npc* normal = DBC_Npc::First([&](const DBC_Npc& r) { return r.FieldNormal == fieldId; });
  const DBC_Npc* hard = DBC_Npc::First([&](const DBC_Npc& r) { return r.FieldHard == fieldId; });
  const DBC_Npc* hell = DBC_Npc::First([&](const DBC_Npc& r) { return r.FieldHell == fieldId; });
  // The normal stage takes precedence over hard, and hard over hell. A field that belongs to no
  // monster leaves this null, and the record is stored without a badge.
  const DBC_Npc* monster = normal ? normal : (hard ? hard : hell);
  bool firstOfMonster = monster != nullptr;
  if (monster) {
    // This has to run before the insertion below, or the new record would count as an earlier one.
    // With stages 11, 12 and 13, a first record for 12 raises the badge and a later one for 11
    // finds 12 and does not. A stage id of 0 is skipped.
    for (int32_t stage : {monster->FieldNormal, monster->FieldHard, monster->FieldHell})
      if (stage != 0 && m_StageClearInfo.count(stage)) firstOfMonster = false;
  }
  m_StageClearInfo.emplace(fieldId, std::move(updateInfo));
  GNewMarkMgr* marks = GNewMarkMgr::Get();
  if (firstOfMonster && marks) marks->OnAddNewData(NewMarkType::MonsterBook, std::any(monster->ID));
}

std::shared_ptr<GStageClearInfo> GUserDataMgr::GetStageClearInfo(int32_t fieldIndex) const {
  auto it = m_StageClearInfo.find(fieldIndex);
  return it == m_StageClearInfo.end() ? nullptr : it->second;
}

int32_t GUserDataMgr::GetScenarioFieldClearStars(Type_ScenarioField field) const {
  int32_t stars = 0;
  // FieldOf returns null for a null record too, so info->Score is read only when the record
  // exists.
  for (const auto& [id, info] : m_StageClearInfo)
    if (const DBC_Field* row = FieldOf(info); row && row->ScenarioField == static_cast<int32_t>(field))
      stars += info->Score;
  return stars;
}

int32_t GUserDataMgr::GetTrainClearStars() const {
  int32_t stars = 0;
  // Only records whose field row has the type TrainField count here, whatever their scenario.
  for (const auto& [id, info] : m_StageClearInfo)
    if (const DBC_Field* row = FieldOf(info); row && row->FieldType == static_cast<int32_t>(Type_Field::TrainField))
      stars += info->Score;
  return stars;
}

int32_t GUserDataMgr::GetTrainClearScore() const {
  int32_t score = 0;
  for (const auto& [id, info] : m_StageClearInfo) {
    if (!info) continue;
    // Each record gives five points per Score plus the ClearTrainPoint of its field: Score 3 with
    // 10 points makes 25. No field type is checked, and a record without a field row still gives
    // its Score part.
    score += info->Score * 5;
    if (const DBC_Field* row = FieldOf(info)) score += row->ClearTrainPoint;
  }
  return score;
}

int32_t GUserDataMgr::GetTrainMaxClearField() const {
  int32_t maxField = 0;
  for (const auto& [id, info] : m_StageClearInfo)
    if (info) maxField = std::max(maxField, info->FieldId);
  const DBC_Field* row = DBC_Field::GetById(maxField);
  return row ? row->TrainNumber : 0;
}

// Last means the largest field id, not the most recent clear. The scenario comes from
// m_CurrentField, so the result changes with SetCurrentField; 0 means no record matches.
int32_t GUserDataMgr::GetLastClearFieldByCurField(Type_DifficultyBattle diff) const {
  const int32_t scenario = ScenarioOf(m_CurrentField);
  int32_t last = 0;
  for (const auto& [id, info] : m_StageClearInfo) {
    const DBC_Field* row = FieldOf(info);
    if (row && row->Difficulty == static_cast<int32_t>(diff) && row->ScenarioField == scenario)
      last = std::max(last, info->FieldId);
  }
  return last;
}

// --- Reward ladders ----------------------------------------------------------

void GUserDataMgr::UpdateStageRewardInfo(std::shared_ptr<GOpenFieldRewardInfo> data) {
  if (!data) return;
  // The list keeps at most one entry per pair of RewardType and ScenarioType: the old one is taken
  // out and the new one goes to the end, so the order runs from oldest to newest update.
  for (auto it = m_StageRewards.rbegin(); it != m_StageRewards.rend(); ++it) {
    if (*it && (*it)->RewardType == data->RewardType && (*it)->ScenarioType == data->ScenarioType) {
      // A reverse iterator's base lies one element further on, so the step by one is needed to
      // erase the matched entry itself. The erase invalidates the iterator, hence the break.
      m_StageRewards.erase(std::next(it).base());
      break;
    }
  }
  m_StageRewards.push_back(std::move(data));
}

namespace {

// The last entry of the list that the predicate accepts; null when none.
template <class Pred>
const GOpenFieldRewardInfo* LastReward(const std::vector<std::shared_ptr<GOpenFieldRewardInfo>>& list, Pred pred) {
  // Walking backwards makes the most recently updated entry win when several match. The pointer is
  // borrowed from the list and must not be kept across UpdateStageRewardInfo.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (*it && pred(**it)) return it->get();
  return nullptr;
}

}  // namespace

int32_t GUserDataMgr::GetTrainRewardIndex() const {
  // The scenario is not compared, so among several Train entries the latest update decides.
  const auto* e = LastReward(m_StageRewards, [](const auto& r) { return r.RewardType == RewardCategoryType::Train; });
  return e ? e->RewardIndex : 0;
}

int32_t GUserDataMgr::GetOpenfieldRewardIndex(RewardCategoryType type, int32_t fieldId) const {
  // The caller passes a field id, and every field of one scenario shares the same entry. The enter
  // getters below take the scenario directly.
  const int32_t scenario = ScenarioOf(fieldId);
  for (const auto& e : m_StageRewards)
    if (e && e->RewardType == type && e->ScenarioType == scenario) return e->RewardIndex;
  return 0;
}

int32_t GUserDataMgr::GetOpenfieldStageEnterCount(Type_ScenarioField scenarioField) const {
  // This entry also supplies GetScenarioFieldEnterIndex, so one update changes both results.
  // Without an entry both are 0.
  const auto* e = LastReward(m_StageRewards, [&](const auto& r) {
    return r.RewardType == RewardCategoryType::StageStar && r.ScenarioType == static_cast<int32_t>(scenarioField);
  });
  return e ? e->EnterCount : 0;
}

int32_t GUserDataMgr::GetScenarioFieldEnterIndex(Type_ScenarioField field) const {
  const auto* e = LastReward(m_StageRewards, [&](const auto& r) {
    return r.RewardType == RewardCategoryType::StageStar && r.ScenarioType == static_cast<int32_t>(field);
  });
  return e ? e->EnterIndex : 0;
}

int32_t GUserDataMgr::GetArenaEnterCount() const {
  const auto* e =
      LastReward(m_StageRewards, [](const auto& r) { return r.RewardType == RewardCategoryType::ArenaEnter; });
  return e ? e->EnterCount : 0;
}

int32_t GUserDataMgr::GetArenaRewardIndex() const {
  const auto* e =
      LastReward(m_StageRewards, [](const auto& r) { return r.RewardType == RewardCategoryType::ArenaEnter; });
  return e ? e->EnterIndex : 0;
}

// --- Area rewards --------------------------------------------------------------

void GUserDataMgr::UpdateStageAreaRewardInfo(std::shared_ptr<GOpenFieldAreaReward> data) {
  if (!data) return;
  // AreaID alone is compared, so the list holds at most one entry per area and a newer one
  // replaces it whatever its Difficulty.
  auto it = std::find_if(m_OpenFieldStageAreaRewards.begin(), m_OpenFieldStageAreaRewards.end(),
                         [&](const auto& e) { return e && e->AreaID == data->AreaID; });
  if (it != m_OpenFieldStageAreaRewards.end()) m_OpenFieldStageAreaRewards.erase(it);
  m_OpenFieldStageAreaRewards.push_back(std::move(data));
}

bool GUserDataMgr::IsCanGetReward(int32_t areaID, int32_t diff) const {
  // A stored entry with this area and difficulty is what blocks the reward; an empty list or an
  // unknown area gives true.
  return std::none_of(m_OpenFieldStageAreaRewards.begin(), m_OpenFieldStageAreaRewards.end(),
                      [&](const auto& e) { return e && e->AreaID == areaID && e->Difficulty == diff; });
}
