#pragma once
// The training window's star reward: the next milestone of the training star
// total (gauge of 323), claimed with REWARD_TAKE_ITEM (Train, field -1) once
// the total reaches it; the list of all milestones on request. Drawn on show
// and again on every reward refresh while shown.

#include <boost/describe/class.hpp>

#include "engine/Delegate.h"
#include "ui/widgets/GRewardBase.h"

class GUITrainReward : public GRewardBase {
 public:
  static constexpr int kListFieldId = 50001;

  int GauageMaxWidth = 323;
  BOOST_DESCRIBE_CLASS(GUITrainReward, (), (GauageMaxWidth), (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnDestroy() override;
  void Begin();
  void OnShowRewardList();
  void OnConfirm();
  void RefreshUI();

 private:
  engine::Action m_Refresh;
};
