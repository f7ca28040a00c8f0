#pragma once
// The mission badge: the ids of the missions whose reward can be claimed,
// filed by mission detail (the tab group of the mission menu). The mission
// manager adds a mission record when its progress reaches the target and
// removes the one named by a reward reply; the mission badge widgets ask per
// tab kind and category. Not persisted: it starts empty with the registry.

#include <cstdint>
#include <map>
#include <vector>

#include "masterdata/types/Type_MissionCategory.h"
#include "masterdata/types/Type_MissionDetail.h"
#include "player/badges/GNewMarkInfo.h"

class GNewMarkInfo_Mission : public GNewMarkInfo {
 public:
  // The tab kinds a mission badge widget asks for.
  enum class eType : int32_t {
    Common = 0,
    DailyTimeMission = 1,
    WeeklyTimeMission = 2,
    MonthlyTimeMission = 3,
    CombatGeneralMission = 4,
    CardGeneralMission = 5,
    ItemGeneralMission = 6,
    SocialGeneralMission = 7,
    SequantlyMission = 8,
    MonthlySequantialMission = 9,
    None = 10,
  };

  void Clear() override;
  // A GMission.
  void OnAddNewData(const std::any& customData) override;
  // An NDMissionRewardUpdate.
  void OnRemoveNewData(const std::any& customData) override;
  bool IsNew() override { return true; }
  bool IsNew(eType uiType, Type_MissionCategory category) const;
  // The detail of a mission id of that category; None (with a warning) for a
  // missing row or another category.
  static Type_MissionDetail FindDetail(Type_MissionCategory category, int32_t id);
  // How many details hold claimable missions.
  int32_t GetDataCnt() const { return static_cast<int32_t>(m_Data.size()); }
  // How many mission ids it holds, over all details.
  int32_t GetIdCount() const;

 private:
  bool HoldsAny(int32_t fromDetail, int32_t toDetail) const;

  std::map<Type_MissionDetail, std::vector<int32_t>> m_Data;
};
