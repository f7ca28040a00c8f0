#pragma once
// The stage-entry reward of an open field on the level select: the next
// milestone of the field scenario's entry count, begun with the NPC whose
// stage is shown (its open field). The claim sends REWARD_TAKE_ITEM; the
// reward information that follows redraws it.
//
// Contract: its refresh is registered with the reward notifier from show to
// close. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>

#include "engine/Delegate.h"
#include "ui/widgets/GRewardBase.h"

class GUIStageEnterReward : public GRewardBase {
 public:
  int32_t m_NpcId = 0;
  int32_t m_FieldId = 0;
  int GauageMaxWidth = 320;
  BOOST_DESCRIBE_CLASS(GUIStageEnterReward, (), (GauageMaxWidth), (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnDestroy() override;
  // The NPC's open field; nothing for an NPC without a row.
  void Begin(int32_t npcId);
  void OnConfirm();
  void RefreshUI() { Begin(m_NpcId); }

 private:
  void Unregister();
  engine::Action m_Refresh;
};
