#pragma once
// The badge of one reward of one ranking; with a button, it also enables the
// button and sets its sprite ("button_setup_ON" while claimable, "button_setup" else).

#include <boost/describe/class.hpp>

#include "player/badges/GNewMarkUI.h"
#include "net/protocol/RankType.h"

class GNewMarkUI_Rank : public GNewMarkUI {
 public:
  RankType m_eRankType = RankType::BP;
  Reward_Type m_eRewardType = Reward_Type::RewardRise;
  engine::Ref<engine::Component> m_Button;  // the ranking button (optional)

 protected:
  bool Answer(GNewMarkInfo& info, bool& show) override;
  BOOST_DESCRIBE_CLASS(GNewMarkUI_Rank, (), (m_eRankType, m_eRewardType, m_Button), (), ())
};
