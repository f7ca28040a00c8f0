/*
 * Opens the popup and binds its scroll list to the reward rows. The list's callback reads m_Data
 * by index, so the rows are kept in the member and not in a local.
 */
#include "ui/social/guild/GUIGuildPopup_RewardList.h"

#include "masterdata/tables/DBC_Guild_AttendanceReward.h"
#include "ui/social/guild/GUIGuildRewardSlot.h"
#include "ui/widgets/scroll/GUIScrollView.h"

void GUIGuildPopup_RewardList::ShowPopup(int32_t guildLevel) {
  if (guildLevel < 1) return;
  Show({});
  m_Data = DBC_Guild_AttendanceReward::Select();
  if (GUIScrollView* list = m_ScrollView.Get())
    list->SetScrollItem(
        static_cast<int>(m_Data.size()),
        [this](engine::GameObject* obj, int, int realIndex) {
          GUIGuildRewardSlot* row = obj ? obj->GetComponent<GUIGuildRewardSlot>() : nullptr;
          if (!row) return;
          // An index outside the rows passes null, which makes the slot blank its texts.
          const bool inside = realIndex >= 0 && realIndex < static_cast<int>(m_Data.size());
          row->SetInfo(inside ? m_Data[static_cast<size_t>(realIndex)] : nullptr);
        },
        TypeScollReset::Top, 0);
}
