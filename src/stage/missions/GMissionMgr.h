#pragma once
// The player's missions as the server reports them, by category, each joined
// with its row of the category's mission table (order, target, detail); the
// rewardable ones marked with the mission badge; the reward request and its
// answer (the rewarded mission leaves and the next of its chain takes its
// place, or, as the chain's last, is marked rewarded). The server counts; the
// client never does. The whole list is asked for again at every midnight.
//
// Contract: a class singleton for the whole run. A full list rebuilds the
// categories from nothing; an update for a category the client does not hold
// drops them all until the next full list. One reward request at a time: a
// second replaces the callbacks, which stay set until Packet_Clear. Every
// refusal is a warning and a false result; return code 1451 (the reward went
// to the mailbox) counts as success. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_MissionCategory.h"
#include "net/protocol/records/QuestMessages.h"

// One mission as shown.
class GMissionInfo {
 public:
  GMission NDData;
  int32_t Order = 0;
  int32_t Detail = 0;
  int32_t TargetVal = 0;  // the count at which it can be rewarded

  bool CanReward() const { return NDData.Count >= TargetVal && !NDData.IsReward; }
};

// The missions of one category, in insertion order.
class GMissionsData {
 public:
  explicit GMissionsData(Type_MissionCategory category) : m_Category(category) {}
  virtual ~GMissionsData() = default;

  std::vector<GMissionInfo>& GetDatas() { return m_InfoDatas; }
  // The missions of that category and detail (for the period category
  // without those of order 0), not rewarded first, then rewardable first;
  // ties keep list order.
  std::vector<const GMissionInfo*> GetSortList(Type_MissionCategory category, int32_t detail) const;
  // The first mission of that category and detail whose order is 0 for the
  // period category (-1 for the others, which none has); null without one.
  const GMissionInfo* GetFirstOrder(Type_MissionCategory category, int32_t detail) const;
  // Joined with its table row and inserted at `index` (appended for -1 or
  // beyond the end); false for a missing or refused row.
  bool AddInfo(const GMission* mission, int32_t index);
  // The first mission of that id takes the record; an unknown id is ignored.
  void Replace(const GMission& mission);
  bool Remove(const GMission& mission);
  bool Completed(const NDMissionRewardUpdate& result);
  void Clear();
  // The rewardable missions to the badge store.
  void UpdateNewMark() const;
  // The number of rewardable missions.
  int32_t GetCanClearCount() const;
  virtual void RefreshUI() {}

  Type_MissionCategory m_Category;
  std::vector<GMissionInfo> m_InfoDatas;

 protected:
  // Tells this category's mission view to rebuild itself.
  void RefreshWindow() const;
};

class GMissionsData_Period : public GMissionsData {
 public:
  GMissionsData_Period() : GMissionsData(Type_MissionCategory::PeriodMission) {}
  void RefreshUI() override { RefreshWindow(); }
};
class GMissionsData_General : public GMissionsData {
 public:
  GMissionsData_General() : GMissionsData(Type_MissionCategory::GeneralMission) {}
  void RefreshUI() override { RefreshWindow(); }
};
class GMissionsData_Sequential : public GMissionsData {
 public:
  GMissionsData_Sequential() : GMissionsData(Type_MissionCategory::SequentialMission) {}
  void RefreshUI() override { RefreshWindow(); }
};
class GMissionsData_MonthlySequential : public GMissionsData {
 public:
  GMissionsData_MonthlySequential() : GMissionsData(Type_MissionCategory::MonthlySequentialMission) {}
  void RefreshUI() override { RefreshWindow(); }
};
class GMissionsData_Event : public GMissionsData {
 public:
  GMissionsData_Event() : GMissionsData(Type_MissionCategory::EventMission) {}
  void RefreshUI() override { RefreshWindow(); }
};

class GMissionMgr : public GSingletoneByClass<GMissionMgr> {
 public:
  using Success = std::function<void(const std::any&)>;
  using Failed = std::function<void(int32_t)>;

  // The category's data, or null (GetMissionData warns).
  GMissionsData* GetMissionData(Type_MissionCategory category);
  GMissionsData* GetTypeRef(Type_MissionCategory category);

  void Send_Fullist();
  bool Recv_FullList(const NDMissionList* list, int32_t resCode);
  bool Recv_Update(const NDMissionUpdate* update, int32_t resCode);
  void Send_Completed(int32_t id, int32_t category, Success success, Failed failed);
  bool Recv_Completed(const NDMissionRewardUpdate* result, int32_t resCode);
  void Packet_Clear();

  // The badges of every category (with the avatar present).
  void InitNewMark();
  // The rewardable missions of all categories. When the badge store holds
  // another number of mission ids, its mission badges are cleared and the
  // list asked for again (unless a list request awaits its answer).
  int32_t GetCanClearCount();

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

 private:
  friend class GSingletoneByClass<GMissionMgr>;
  GMissionMgr() = default;

  static std::unique_ptr<GMissionsData> CreateData(const GMission& mission);
  // The midnight subscription: the list asked for again while the manager lives.
  static void OnMidnight();
  void ForEach(const std::function<void(GMissionsData&)>& act);

  std::map<Type_MissionCategory, std::unique_ptr<GMissionsData>> m_Datas;
  Success m_Successed;
  Failed m_Failed;
  bool m_ListPending = false;
};
