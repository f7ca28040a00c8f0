#pragma once
// The adventure map's star reward of an open field: the next milestone of the
// field scenario's star total (gauge of 200), claimed with REWARD_TAKE_ITEM
// (StageStar, the field, its scenario) once the total reaches it; the list of
// all milestones on request. Drawn again on every reward refresh while shown.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Delegate.h"
#include "ui/widgets/GRewardBase.h"

class GUIStageStarReward : public GRewardBase {
 public:
  int GauageMaxWidth = 200;
  BOOST_DESCRIBE_CLASS(GUIStageStarReward, (), (GauageMaxWidth), (), ())

  int32_t m_FieldId = 0;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnDestroy() override;
  void Begin(int32_t fieldId);
  void OnShowRewardList();
  void OnConfirm();
  void RefreshUI();

 private:
  engine::Action m_Refresh;
};
