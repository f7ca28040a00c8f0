/*
 * Checks the guild's spells against the skill groups by position and lists those that match. The
 * row callback reads both member vectors, so they stay filled after ShowPopup returns.
 */
#include "ui/social/guild/GUIGuildPopup_SkillList.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Guild_Skill.h"
#include "masterdata/tables/DBC_Guild_Skill_Info.h"
#include "ui/social/guild/GUIGuildSkillSlot.h"
#include "ui/widgets/scroll/GUIScrollView.h"

void GUIGuildPopup_SkillList::ShowPopup(const std::vector<int32_t>& spells) {
  // Any other number of spells also closes a popup that was already open.
  if (spells.size() != kSkillCount) {
    GLog::LogUIWarnning("[GuildSkill] Skill Count is wrong");
    Close();
    return;
  }
  Show({});
  m_Skill.clear();
  m_Data.clear();
  m_Skill = DBC_Guild_Skill_Info::Select([](const DBC_Guild_Skill_Info& row) { return row.GroupID > 0; });
  for (size_t i = 0; i < spells.size(); ++i) {
    const DBC_Guild_Skill* row = DBC_Guild_Skill::GetById(spells[i]);
    // A spell counts only at its own group's place: with groups 1, 2 and 3 kept, a spell of group
    // 2 at index 0 is dropped.
    if (row && i < m_Skill.size() && row->GroupID == m_Skill[i]->GroupID) m_Data.push_back(row);
  }
  if (GUIScrollView* list = m_ScrollView.Get())
    list->SetScrollItem(
        static_cast<int>(m_Data.size()),
        [this](engine::GameObject* obj, int, int realIndex) {
          GUIGuildSkillSlot* row = obj ? obj->GetComponent<GUIGuildSkillSlot>() : nullptr;
          if (!row) return;
          const bool inside = realIndex >= 0 && realIndex < static_cast<int>(m_Data.size());
          // A negative realIndex becomes a huge value here, so i may be used only after inside has
          // been tested.
          const auto i = static_cast<size_t>(realIndex);
          row->SetInfo(inside ? m_Data[i] : nullptr, inside && i < m_Skill.size() ? m_Skill[i] : nullptr);
        },
        TypeScollReset::Top, 0);
}
