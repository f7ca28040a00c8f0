#pragma once
// The arena's entry-count reward: the next milestone of arena entries, its
// gauge and reward item, refreshed whenever the reward state changes while it
// is shown; the confirm button claims it (REWARD_TAKE_ITEM).

#include <boost/describe/class.hpp>

#include "engine/Delegate.h"
#include "ui/widgets/GRewardBase.h"

class GUIArenaEnterReward : public GRewardBase {
 public:
  int GaugeMaxWidth = 200;
  BOOST_DESCRIBE_CLASS(GUIArenaEnterReward, (), (GaugeMaxWidth), (), ())

  void Begin();
  void RefreshUI() { Begin(); }
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnConfirm();

 private:
  engine::Action m_Refresh;
};
