/*
 * Keeps the player's missions in one GMissionsData per category, each entry joining the server's
 * record with the order, detail and target value of its table row. Recv_FullList rebuilds the
 * lists, Recv_Update swaps in changed records, and Recv_Completed passes a claimed reward to
 * Completed, which puts in the follow-up mission or marks the entry rewarded. Updates and
 * completions only look a category up, so they need a full list before them. The lists and the
 * new-mark badges have to agree: GetCanClearCount compares them and asks for the full list when
 * they differ, as midnight does too.
 */
#include "stage/missions/GMissionMgr.h"

#include <algorithm>
#include <optional>

#include "core/EnumNames.h"
#include "core/GLog.h"
#include "core/GTimeScheduler.h"
#include "masterdata/tables/DBC_Mission_Event.h"
#include "masterdata/tables/DBC_Mission_General.h"
#include "masterdata/tables/DBC_Mission_MonthlySequential.h"
#include "masterdata/tables/DBC_Mission_Period.h"
#include "masterdata/tables/DBC_Mission_Sequential.h"
#include "net/GTCPSender.h"
#include "net/protocol/ErrorCode.h"
#include "player/badges/GNewMarkInfo_Mission.h"
#include "player/badges/GNewMarkMgr.h"
#include "stage/GStageWindows.h"
#include "startup/GMainModeMgr.h"
#include "startup/eModeType.h"
#include "world/avatar/GAvatar.h"
#include "net/GGameEvents.h"

namespace {

using Category = Type_MissionCategory;

// Recv_Completed treats this return code like 0 and hands it on to the success callback, which can
// tell the two apart.
constexpr int32_t kRewardToMail = 1451;
constexpr const char* kPeriodMissing = "DBC_Mission_Period does not exit Id : {0}";
constexpr const char* kLastMissing = "New Mission is null";

// What a mission takes from its row.
struct Join {
  int32_t order, detail, value;
};

// Row is any mission table with GetById and the three Mission columns. The text in missing needs a
// {0} for the id.
template <class Row>
std::optional<Join> RowOf(int32_t id, const char* missing) {
  const Row* row = Row::GetById(id);
  if (!row) {
    GLog::LogWarning(missing, id);
    return std::nullopt;
  }
  return Join{row->MissionOrder, row->MissionDetail, row->MissionValue};
}

// An id is looked up only in the table of its own category. Categories without a case,
// CollectionMission among them, give none, and AddInfo then refuses the mission.
std::optional<Join> Lookup(const GMission& m) {
  switch (static_cast<Category>(m.Category)) {
    case Category::PeriodMission: return RowOf<DBC_Mission_Period>(m.Id, kPeriodMissing);
    case Category::GeneralMission: return RowOf<DBC_Mission_General>(m.Id, "DBC_Mission_General does not exit Id : {0}");
    case Category::SequentialMission:
      return RowOf<DBC_Mission_Sequential>(m.Id, "DBC_Mission_Sequential does not exit Id : {0}");
    case Category::MonthlySequentialMission:
      return RowOf<DBC_Mission_MonthlySequential>(m.Id, "MonthlySequentialMission does not exit Id : {0}");
    case Category::EventMission: return RowOf<DBC_Mission_Event>(m.Id, "DBC_Mission_Event does not exit Id : {0}");
    default: GLog::LogWarning(kPeriodMissing, m.Id); return std::nullopt;
  }
}

// The chain rule of the general, monthly and event tables: the rewarded
// mission is its chain's last when no row of its group has a higher grade.
// `nextMayExist`: the row after it may exist when its group differs.
template <class Row, class Group, class Grade>
bool LastOfGroup(int32_t id, Group group, Grade grade, bool nextMayExist, const char* nextError,
                 const char* tableError) {
  const Row* row = Row::GetById(id);
  if (!row) return false;
  // A following row in the same group means the chain goes on, so the server should have sent a
  // new mission. With nextMayExist, id 12 ends its chain when row 13 belongs to another group;
  // without it, a row 13 of any group gives false.
  if (const Row* next = Row::GetById(id + 1)) {
    if (nextMayExist && row->*group != next->*group) return true;
    GLog::LogWarning(nextError);
    return false;
  }
  // Reached only when no row has the next id. Ids may have gaps, so the whole table is searched
  // for a higher grade in the group.
  const bool higher = Row::First([&](const Row& r) { return r.*group == row->*group && r.*grade > row->*grade; });
  if (higher) GLog::LogWarning(tableError);
  return !higher;
}

// Asked only when a reward came back without a follow-up mission. True means that was to be
// expected; false makes Completed leave the entry unrewarded.
bool IsChainEnd(Category category, int32_t id) {
  switch (category) {
    case Category::PeriodMission: return true;
    case Category::GeneralMission:
      return LastOfGroup<DBC_Mission_General>(id, &DBC_Mission_General::GroupID, &DBC_Mission_General::Grade, true,
                                              "It has Some Error", "Check DBC_Mission_General Table.");
    case Category::SequentialMission:
      // Takes the ids to run from 0 without gaps: with 10 rows, id 9 is the last.
      if (id == static_cast<int32_t>(DBC_Mission_Sequential::Select().size()) - 1) return true;
      GLog::LogWarning(kLastMissing);
      return false;
    case Category::MonthlySequentialMission:
      return LastOfGroup<DBC_Mission_MonthlySequential>(id, &DBC_Mission_MonthlySequential::MissionDetail,
                                                        &DBC_Mission_MonthlySequential::MissionOrder, true,
                                                        "It has Some Error", "Check DBC_Mission_General Table.");
    case Category::EventMission:
      return LastOfGroup<DBC_Mission_Event>(id, &DBC_Mission_Event::GroupID, &DBC_Mission_Event::Grade, false,
                                            "Next Mission is Avaliable. But NDData is wrong. Chk Server Logic",
                                            "Check DBC_Mission_Event Table.");
    case Category::CollectionMission: GLog::LogWarning(kLastMissing); return false;
    default:
      GLog::LogWarning("Has Some Type.");
      GLog::LogWarning(kLastMissing);
      return false;
  }
}

GNewMarkMgr* Badges() { return GNewMarkMgr::Get(); }

}  // namespace

// ---- one category

std::vector<const GMissionInfo*> GMissionsData::GetSortList(Category category, int32_t detail) const {
  // A period mission of order 0 is kept out of the list, and GetFirstOrder returns it instead.
  // AddInfo refuses rows of order -1, so for the other categories this drops nothing that came in
  // through it.
  const int32_t leftOut = category == Category::PeriodMission ? 0 : -1;
  std::vector<const GMissionInfo*> out;
  for (const GMissionInfo& info : m_InfoDatas)
    if (info.NDData.Category == static_cast<int32_t>(category) && info.Detail == detail && info.Order != leftOut)
      out.push_back(&info);
  // Unrewarded missions come first and, among missions of equal reward state, those that reached
  // their target. With counts 2/5, 5/5 and a rewarded 3/3 the order is 5/5, 2/5, 3/3. The sort is
  // stable, so ties keep their list order.
  std::stable_sort(out.begin(), out.end(), [](const GMissionInfo* a, const GMissionInfo* b) {
    if (a->NDData.IsReward != b->NDData.IsReward) return !a->NDData.IsReward;
    const bool ra = a->NDData.Count >= a->TargetVal, rb = b->NDData.Count >= b->TargetVal;
    return ra && !rb;
  });
  return out;
}

// The pointer goes into m_InfoDatas, as do those of GetSortList, so adding, removing or clearing
// entries can leave it dangling.
const GMissionInfo* GMissionsData::GetFirstOrder(Category category, int32_t detail) const {
  const int32_t first = category == Category::PeriodMission ? 0 : -1;
  for (const GMissionInfo& info : m_InfoDatas)
    if (info.NDData.Category == static_cast<int32_t>(category) && info.Detail == detail && info.Order == first)
      return &info;
  return nullptr;
}

bool GMissionsData::AddInfo(const GMission* mission, int32_t index) {
  if (!mission) return false;
  const std::optional<Join> row = Lookup(*mission);
  if (!row) return false;
  // A -1 in one of the three columns marks a row that cannot be used, so the mission is left out
  // as if the row were missing.
  if (row->detail == -1 || row->value == -1 || row->order == -1) {
    GLog::LogWarning(kPeriodMissing, mission->Id);
    return false;
  }
  GMissionInfo info{*mission, row->order, row->detail, row->value};
  // An index inside the list inserts before that entry; -1, or an index at or past the end,
  // appends. With 5 entries, 3 inserts and 5 appends.
  if (index != -1 && index >= 0 && index < static_cast<int32_t>(m_InfoDatas.size()))
    m_InfoDatas.insert(m_InfoDatas.begin() + index, info);
  else
    m_InfoDatas.push_back(info);
  return true;
}

// Only the server's part is swapped; order, detail and target value stay, since the same id means
// the same row. An id that is not in the list is ignored.
void GMissionsData::Replace(const GMission& mission) {
  for (GMissionInfo& info : m_InfoDatas)
    if (info.NDData.Id == mission.Id) {
      info.NDData = mission;
      return;
    }
}

// The id alone is enough, because the manager keeps a separate list for each category and ids are
// looked up per table.
bool GMissionsData::Remove(const GMission& mission) {
  auto it = std::find_if(m_InfoDatas.begin(), m_InfoDatas.end(),
                         [&](const GMissionInfo& i) { return i.NDData.Id == mission.Id; });
  if (it == m_InfoDatas.end()) return false;
  m_InfoDatas.erase(it);
  return true;
}

bool GMissionsData::Completed(const NDMissionRewardUpdate& result) {
  auto it = std::find_if(m_InfoDatas.begin(), m_InfoDatas.end(),
                         [&](const GMissionInfo& i) { return i.NDData.Id == result.PrevMissionId; });
  if (it == m_InfoDatas.end()) return false;
  // The badge goes before the follow-up is looked at, so it is gone even when the chain check
  // below returns false.
  if (GNewMarkMgr* marks = Badges()) marks->OnRemoveNewData(NewMarkType::Mission, result);
  if (result.NewMission) {
    // Both values are copied out because Remove erases the entry, after which the iterator and
    // references to it are invalid.
    const GMission old = it->NDData;
    const int32_t position = it->Order;
    if (!Remove(old)) {
      GLog::LogWarning("Generic Remove Failed");
      return false;
    }
    // The follow-up is placed by the old mission's order: order 3 in a list that still holds 5
    // inserts at index 3, while order 7 appends.
    AddInfo(&*result.NewMission, position);
    RefreshUI();
    return true;
  }
  if (!IsChainEnd(static_cast<Category>(result.PrevMissionCategory), result.PrevMissionId)) return false;
  // The last mission of a chain stays in the list, marked as rewarded, and GetSortList moves it
  // behind the open ones.
  it->NDData.IsReward = true;
  RefreshUI();
  return true;
}

void GMissionsData::Clear() {
  m_Category = Category::None;
  m_InfoDatas.clear();
}

// Only adds badges; they are taken away in Completed and in GetCanClearCount.
void GMissionsData::UpdateNewMark() const {
  GNewMarkMgr* marks = Badges();
  if (!marks) return;
  for (const GMissionInfo& info : m_InfoDatas)
    if (info.CanReward()) marks->OnAddNewData(NewMarkType::Mission, info.NDData);
}

int32_t GMissionsData::GetCanClearCount() const {
  return static_cast<int32_t>(std::count_if(m_InfoDatas.begin(), m_InfoDatas.end(),
                                            [](const GMissionInfo& i) { return i.CanReward(); }));
}

void GMissionsData::RefreshWindow() const { GStageWindows::Get().RefreshMissions(m_Category); }

// ---- the manager

void GMissionMgr::OnMidnight() {
  if (GMissionMgr::IsSafe()) GMissionMgr::Get()->Send_Fullist();
}

// OnDestroyInstance unsubscribes with an action made from the same static function, so both places
// must name the same one.
void GMissionMgr::OnCreateInstance() {
  if (GTimeScheduler* clock = GTimeScheduler::Get()) clock->SubscribeMidNight(engine::Action(&GMissionMgr::OnMidnight));
}

void GMissionMgr::OnDestroyInstance() {
  // Unsubscribes before the base class tears down. The clock may be gone already, hence the IsSafe
  // test.
  if (GTimeScheduler::IsSafe()) GTimeScheduler::Get()->StopSubscribeMidNight(engine::Action(&GMissionMgr::OnMidnight));
  GSingletoneByClass<GMissionMgr>::OnDestroyInstance();
}

GMissionsData* GMissionMgr::GetMissionData(Category category) {
  GMissionsData* data = GetTypeRef(category);
  if (!data) GLog::LogWarning("This Category is Null : {0}", ToString(category));
  return data;
}

GMissionsData* GMissionMgr::GetTypeRef(Category category) {
  auto it = m_Datas.find(category);
  return it == m_Datas.end() ? nullptr : it->second.get();
}

// The loop walks m_Datas itself, so act must not clear it or remove a category.
void GMissionMgr::ForEach(const std::function<void(GMissionsData&)>& act) {
  for (auto& [category, data] : m_Datas) act(*data);
}

// The new data already holds the mission, so the caller must not add it again. When AddInfo
// refuses the mission, the data still comes back, with an empty list; an unknown category gives
// null.
std::unique_ptr<GMissionsData> GMissionMgr::CreateData(const GMission& mission) {
  std::unique_ptr<GMissionsData> data;
  switch (static_cast<Category>(mission.Category)) {
    case Category::PeriodMission: data = std::make_unique<GMissionsData_Period>(); break;
    case Category::GeneralMission: data = std::make_unique<GMissionsData_General>(); break;
    case Category::SequentialMission: data = std::make_unique<GMissionsData_Sequential>(); break;
    case Category::MonthlySequentialMission: data = std::make_unique<GMissionsData_MonthlySequential>(); break;
    case Category::EventMission: data = std::make_unique<GMissionsData_Event>(); break;
    default: GLog::LogWarning("CreateData Failed. Id : {0}", mission.Id); return nullptr;
  }
  data->m_Category = static_cast<Category>(mission.Category);
  data->AddInfo(&mission, -1);
  return data;
}

void GMissionMgr::Send_Fullist() {
  // Set until any answer arrives, even a failed one, so that GetCanClearCount does not ask again
  // in the meantime.
  m_ListPending = true;
  GTCPSender::MissionAllListCall();
}

bool GMissionMgr::Recv_FullList(const NDMissionList* list, int32_t resCode) {
  m_ListPending = false;
  // A failed answer returns before anything is cleared, so the old lists stay in use.
  if (resCode != 0 || !list) {
    GLog::LogWarning("Recv Failed. Error : {0}", ToString(static_cast<ErrorCode>(resCode)));
    return false;
  }
  ForEach([](GMissionsData& d) { d.Clear(); });
  m_Datas.clear();
  for (const std::optional<GMission>& mission : list->Missions) {
    if (!mission) {
      GLog::LogWarning("Data is Null.... Check Server Plz");
      continue;
    }
    const auto category = static_cast<Category>(mission->Category);
    // The first mission of a category creates its data, later ones are appended: general, event,
    // general makes two lists, the first with two entries.
    if (GMissionsData* data = GetTypeRef(category)) {
      data->AddInfo(&*mission, -1);
    } else if (std::unique_ptr<GMissionsData> made = CreateData(*mission)) {
      m_Datas[category] = std::move(made);
    }
  }
  // Badges are skipped without an avatar; InitNewMark makes up for them once there is one.
  if (GAvatar::IsCreated()) ForEach([](GMissionsData& d) { d.UpdateNewMark(); });
  ForEach([](GMissionsData& d) { d.RefreshUI(); });
  return true;
}

bool GMissionMgr::Recv_Update(const NDMissionUpdate* update, int32_t resCode) {
  if (resCode != 0 || !update) return false;
  for (const GMission& mission : update->UpdatedMissions) {
    GMissionsData* data = GetTypeRef(static_cast<Category>(mission.Category));
    if (!data) {
      GLog::LogWarning("Client's MissionData must have a Server's UpdateData");
      // An unknown category means the lists no longer match the server, so all are dropped,
      // including records already replaced in this loop. If badges remain, GetCanClearCount then
      // counts 0 against them and asks for the full list.
      m_Datas.clear();
      return false;
    }
    data->Replace(mission);
  }
  ForEach([](GMissionsData& d) { d.UpdateNewMark(); });
  ForEach([](GMissionsData& d) { d.RefreshUI(); });
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->GetCurrentMode() == eModeType::OpenField)
    GStageWindows::Get().UpdateMissionPopUp(*update);
  return true;
}

// One pair of callbacks is held, so a second call replaces the first one's even if its answer is
// still to come.
void GMissionMgr::Send_Completed(int32_t id, int32_t category, Success success, Failed failed) {
  m_Successed = std::move(success);
  m_Failed = std::move(failed);
  NDMissionReward reward;
  reward.MissionCategory = category;
  reward.MissionId = id;
  GTCPSender::MissionCompleted(reward);
}

bool GMissionMgr::Recv_Completed(const NDMissionRewardUpdate* result, int32_t resCode) {
  // The callbacks run from copies: a callback forgets the manager's own
  // (Packet_Clear) while it runs.
  if (resCode != 0 && resCode != kRewardToMail) {
    if (Failed failed = m_Failed) failed(resCode);
    return false;
  }
  if (!result) {
    GLog::LogWarning("NDMissionRewardUpdate Result Data is Null");
    return false;
  }
  GMissionsData* data = GetTypeRef(static_cast<Category>(result->PrevMissionCategory));
  if (!data) {
    GLog::LogWarning("NDMissionRewardUpdate Result Data is wrong. Id : {0}", result->PrevMissionId);
    return false;
  }
  // Published before Completed changes the list, and regardless of what Completed returns.
  GEventHub::Publish(
      GameEvent::MissionCompleted{result->PrevMissionId, static_cast<Category>(result->PrevMissionCategory)});
  data->Completed(*result);
  if (Success success = m_Successed) success(std::any(resCode));
  return true;
}

void GMissionMgr::Packet_Clear() {
  m_Successed = nullptr;
  m_Failed = nullptr;
}

void GMissionMgr::InitNewMark() {
  if (!GAvatar::IsCreated()) {
    GLog::LogWarning("Init Failed");
    return;
  }
  ForEach([](GMissionsData& d) { d.UpdateNewMark(); });
}

// Returns the count of the present lists even when it has just asked for new ones. With 3
// claimable missions and 2 badges, the badges are cleared and the full list is requested; its
// answer sets them again through UpdateNewMark. A further call before that answer finds 3 against
// 0 and sends nothing more.
int32_t GMissionMgr::GetCanClearCount() {
  int32_t count = 0;
  ForEach([&](GMissionsData& d) { count += d.GetCanClearCount(); });
  GNewMarkMgr* marks = Badges();
  auto* info = marks ? marks->GetInfoAs<GNewMarkInfo_Mission>(NewMarkType::Mission) : nullptr;
  const int32_t badges = info ? info->GetIdCount() : 0;
  if (badges != count) {
    if (marks) marks->ClearInfo(NewMarkType::Mission);
    if (!m_ListPending) Send_Fullist();
  }
  return count;
}
