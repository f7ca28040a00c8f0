/*
 * Files claimable mission ids under the detail found in the master table of their category, and
 * answers the menu tabs from which details are present. Add and remove both go through FindDetail,
 * so an id is looked for in the same list it was filed in. A detail stays in the map only while
 * its list holds an id; the tab questions test for presence alone and depend on that.
 */
#include "player/badges/GNewMarkInfo_Mission.h"

#include <algorithm>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Mission_Event.h"
#include "masterdata/tables/DBC_Mission_General.h"
#include "masterdata/tables/DBC_Mission_MonthlySequential.h"
#include "masterdata/tables/DBC_Mission_Period.h"
#include "masterdata/tables/DBC_Mission_Sequential.h"
#include "net/protocol/records/QuestMessages.h"

namespace {

// Shared lookup for the mission tables, which each have their own row type but all carry a
// MissionDetail. The id fills the {0} of the warning.
template <class Row>
Type_MissionDetail DetailOf(int32_t id, const char* warning) {
  if (const Row* row = Row::GetById(id)) return static_cast<Type_MissionDetail>(row->MissionDetail);
  GLog::LogWarning(warning, id);
  return Type_MissionDetail::None;
}

// Chapter details 8 to 22 and month details 23 to 34.
constexpr int32_t kChapterFirst = 8, kChapterLast = 22, kMonthFirst = 23, kMonthLast = 34;

}  // namespace

// The category picks the table, so the same id can give different details under different
// categories.
Type_MissionDetail GNewMarkInfo_Mission::FindDetail(Type_MissionCategory category, int32_t id) {
  switch (category) {
    case Type_MissionCategory::PeriodMission:
      return DetailOf<DBC_Mission_Period>(id, "Type_MissionCategory.PeriodMission: is not Corrct. id : {0}");
    case Type_MissionCategory::GeneralMission:
      return DetailOf<DBC_Mission_General>(id, "Type_MissionCategory.GeneralMission: is not Corrct. id : {0}");
    case Type_MissionCategory::SequentialMission:
      return DetailOf<DBC_Mission_Sequential>(id, "Type_MissionCategory.SequentialMission: is not Corrct. id : {0}");
    case Type_MissionCategory::MonthlySequentialMission:
      return DetailOf<DBC_Mission_MonthlySequential>(
          id, "Type_MissionCategory.MonthlySequentialMission: is not Corrct. id : {0}");
    case Type_MissionCategory::EventMission:
      return DetailOf<DBC_Mission_Event>(id, "Type_MissionCategory.EventMission: is not Corrct. id : {0}");
    default:
      GLog::LogWarning("Must Have Some Category Mission");
      return Type_MissionDetail::None;
  }
}

// Sums the list sizes: details holding 2 and 3 ids give 5, where GetDataCnt gives 2.
int32_t GNewMarkInfo_Mission::GetIdCount() const {
  size_t count = 0;
  for (const auto& [detail, ids] : m_Data) count += ids.size();
  return static_cast<int32_t>(count);
}

void GNewMarkInfo_Mission::Clear() {
  for (auto& [detail, ids] : m_Data) ids.clear();
  m_Data.clear();
}

void GNewMarkInfo_Mission::OnAddNewData(const std::any& customData) {
  const auto* m = std::any_cast<GMission>(&customData);
  if (!m) return;
  // The index creates a missing list, which the next line fills at once, so no empty list stays
  // behind. An id without a table row is filed under None and still lights the Common tab.
  std::vector<int32_t>& ids = m_Data[FindDetail(static_cast<Type_MissionCategory>(m->Category), m->Id)];
  if (std::find(ids.begin(), ids.end(), m->Id) == ids.end()) ids.push_back(m->Id);
}

void GNewMarkInfo_Mission::OnRemoveNewData(const std::any& customData) {
  const auto* r = std::any_cast<NDMissionRewardUpdate>(&customData);
  if (!r) return;
  // Uses find and not the index, because a reply for a mission that was never filed must not
  // create an empty list.
  auto it = m_Data.find(FindDetail(static_cast<Type_MissionCategory>(r->PrevMissionCategory), r->PrevMissionId));
  if (it == m_Data.end()) return;
  if (auto at = std::find(it->second.begin(), it->second.end(), r->PrevMissionId); at != it->second.end())
    it->second.erase(at);
  // An emptied list has to go, or IsNew would keep the tab lit with nothing to claim.
  if (it->second.empty()) m_Data.erase(it);
}

// Both ends are included, and a detail counts by being in the map; its list is not looked at.
bool GNewMarkInfo_Mission::HoldsAny(int32_t fromDetail, int32_t toDetail) const {
  for (const auto& [detail, ids] : m_Data) {
    const auto d = static_cast<int32_t>(detail);
    if (d >= fromDetail && d <= toDetail) return true;
  }
  return false;
}

// The tab kind is tried first and the category is the fallback. Common and kinds 1 to 7 answer for
// good; the other kinds can fall through to the switch.
bool GNewMarkInfo_Mission::IsNew(eType uiType, Type_MissionCategory category) const {
  const auto t = static_cast<int32_t>(uiType);
  if (uiType == eType::Common) return !m_Data.empty();
  // These tab kinds have the same numbers as their details, so kind 5 asks for detail 5 and the
  // category is ignored.
  if (t >= 1 && t <= 7) return m_Data.count(static_cast<Type_MissionDetail>(t)) != 0;
  // A miss here doesn't end the question: with category GeneralMission the switch then asks for
  // details 4 to 7.
  if (uiType == eType::SequantlyMission && HoldsAny(kChapterFirst, kChapterLast)) return true;
  if (uiType == eType::MonthlySequantialMission && HoldsAny(kMonthFirst, kMonthLast)) return true;
  switch (category) {
    case Type_MissionCategory::PeriodMission: return HoldsAny(1, 3);
    case Type_MissionCategory::GeneralMission: return HoldsAny(4, 7);
    case Type_MissionCategory::SequentialMission: return HoldsAny(kChapterFirst, kChapterLast);
    case Type_MissionCategory::MonthlySequentialMission: return HoldsAny(kMonthFirst, kMonthLast);
    default: return false;
  }
}
