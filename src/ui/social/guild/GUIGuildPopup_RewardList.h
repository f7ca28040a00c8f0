#pragma once
// The info page's popup of attendance rewards: every row of the reward table,
// whatever the guild's level (a level below 1 keeps it closed).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/social/guild/GUIGuildSub_Base.h"

class DBC_Guild_AttendanceReward;
class GUIScrollView;

class GUIGuildPopup_RewardList : public GUIGuildSub_Base {
 public:
  engine::Ref<GUIScrollView> m_ScrollView;
  BOOST_DESCRIBE_CLASS(GUIGuildPopup_RewardList, (GUIGuildSub_Base), (m_ScrollView), (), ())

  std::vector<const DBC_Guild_AttendanceReward*> m_Data;

  void Close() override { GUIGuildSub_Base::Close(); }
  void ShowPopup(int32_t guildLevel);
  void OnExit() { Close(); }
};
