/*
 * Fills a reward row and keeps one pooled item icon for it. The first SetInfo with data allocates
 * the icon, later calls reuse it, and OnFree gives it back.
 */
#include "ui/social/guild/GUIGuildRewardSlot.h"

#include "masterdata/tables/DBC_Guild_AttendanceReward.h"
#include "ui/widgets/GCUtil.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemSlotType.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

void GUIGuildRewardSlot::SetInfo(const DBC_Guild_AttendanceReward* data) {
  SetText(Title, "");
  SetText(Contents, "");
  if (!data) return;
  // Without this test each refill would take another icon and lose hold of the one before.
  if (!ItemIcon) ItemIcon.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, ItemIconPos.Get(), nullptr));
  if (GUIItemSlot* icon = ItemIcon.Get()) {
    icon->SetEmpty();
    icon->SetInfobyTableId(data->RewardItem01, data->Count01);
  }
  SetText(Title, UIText(Type_UIGameString::Guild_AttendanceRewardInfoPopUp_AttendanceCondition, data->AttendanceCount));
  SetText(Contents, UIText(Type_UIGameString::Guild_AttendanceRewardInfoPopUp_AttendanceReward,
                           GCUtil::GetItemNameByItemId(data->RewardItem01), data->Count01,
                           GCUtil::GetItemNameByItemId(data->RewardItem02), data->Count02));
}

void GUIGuildRewardSlot::OnFree() {
  GUIScrollViewItemBase::OnFree();
  GItemIconMgr::FreeItemIcon(ItemIcon.Get());
  // The empty reference makes the next SetInfo allocate again instead of writing into an icon that
  // was already given back.
  ItemIcon.Reset(nullptr);
}
