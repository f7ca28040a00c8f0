#pragma once
// The info page's popup of the guild's three skills, one per skill group in
// the groups' order; the master may raise a skill to its next level. It shows
// the levels it was opened with.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/social/guild/GUIGuildSub_Base.h"

class DBC_Guild_Skill;
class DBC_Guild_Skill_Info;
class GUIScrollView;

class GUIGuildPopup_SkillList : public GUIGuildSub_Base {
 public:
  static constexpr size_t kSkillCount = 3;

  engine::Ref<GUIScrollView> m_ScrollView;
  BOOST_DESCRIBE_CLASS(GUIGuildPopup_SkillList, (GUIGuildSub_Base), (m_ScrollView), (), ())

  std::vector<const DBC_Guild_Skill_Info*> m_Skill;
  std::vector<const DBC_Guild_Skill*> m_Data;

  void Close() override { GUIGuildSub_Base::Close(); }
  void ShowPopup(const std::vector<int32_t>& spells);
  void OnExit() { Close(); }
};
