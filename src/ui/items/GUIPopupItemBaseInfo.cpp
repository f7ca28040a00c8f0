/*
 * Fills the information block of an item popup from the item, its table rows and the player's
 * data. Set first applies the layout common to all items, then branches on the item's slot type:
 * weapons and protection get three values compared with the worn piece, anything else switches to
 * the level and job limits. The helpers share the same labels, and many hide a part before
 * deciding whether to show it, so nothing from the previous item stays visible. Set is the entry
 * that checks the item and its table row; the methods below it use the row unchecked.
 */
#include "ui/items/GUIPopupItemBaseInfo.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/enumtables/TypeRules.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "masterdata/types/Type_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "player/items/GItemIntensify.h"
#include "player/items/GItemMgr.h"
#include "ui/items/GUIPopupForgeInfo.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

void Shown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
void Shown(const engine::Ref<GUIKavraFont>& label, bool shown) {
  if (GUIKavraFont* l = label.Get()) l->gameObject()->SetActive(shown);
}

// Looks up with find, so asking about an empty slot adds no entry to the equipment map. The result
// is a borrowed pointer, null when there is no manager or nothing is worn; it must not be kept
// beyond the current update.
const GItem* WornIn(int32_t slotType) {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return nullptr;
  const auto& equip = items->GetEquip();
  auto it = equip.find(static_cast<Type_EquipSlot>(slotType));
  return it == equip.end() ? nullptr : it->second.get();
}

// Physic, magic and soul values of the item's attack or defence, its
// reinforcement included.
std::array<int, 3> Values(const GItem& item, bool isAp) {
  const DBC_Item* row = item.ItemTable;
  // The reinforcement row is optional and counts as 0 when absent: a base of 100 with a bonus of
  // 15 gives 115, without the row 100.
  const DBC_Item_Reinforcement* ext = item.ItemExtTable;
  if (!row) return {0, 0, 0};
  if (isAp)
    return {row->PhysicAp + (ext ? ext->PhysicAp : 0), row->MagicAp + (ext ? ext->MagicAp : 0),
            row->SoulAp + (ext ? ext->SoulAp : 0)};
  return {row->PhysicDp + (ext ? ext->PhysicDp : 0), row->MagicDp + (ext ? ext->MagicDp : 0),
          row->SoulDp + (ext ? ext->SoulDp : 0)};
}

}  // namespace

// With no item or no table row it returns before touching anything, so the block keeps what it
// showed before. StateDefaultInfo has to run first, because LevelItemInfo then reverses part of
// its layout by hiding StateInfo and AbilityInfo.
void GUIPopupItemBaseInfo::Set(const std::shared_ptr<GItem>& item, engine::GameObject* /*panel*/) {
  if (!item || !item->ItemTable) return;
  StateDefaultInfo(*item);
  switch (GItemIntensify::isItemState(static_cast<Type_EquipSlot>(item->ItemTable->SlotType))) {
    case Type_ItemCategory::Protection: StateItemDefenceInfo(*item); break;
    case Type_ItemCategory::Weapon: StateItemWeaponInfo(*item); break;
    default: LevelItemInfo(*item, true); break;
  }
}

void GUIPopupItemBaseInfo::StateDefaultInfo(const GItem& item) {
  Shown(LevelInfo, false);
  Shown(StateInfo, true);
  Shown(AbilityInfo, true);
  SetReinforceInfo(item);
  const DBC_Item& row = *item.ItemTable;
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  // Job 0 means no restriction. Otherwise one of two labels is shown, the red one when the job
  // differs or no player data is found; only the label shown gets new text. A job id without a row
  // is printed as its number.
  if (row.Job != 0) {
    const DBC_Type_Job* job = DBC_Type_Job::GetById(row.Job);
    const bool met = avatar && avatar->Job == row.Job;
    Shown(StateJobType, met);
    Shown(StateJobType_Red, !met);
    if (GUIKavraFont* l = (met ? StateJobType : StateJobType_Red).Get())
      l->SetText(Type_UIGameString::Item_Info_Job, job ? job->Name() : std::to_string(row.Job));
    return;
  }
  Shown(StateJobType, true);
  Shown(StateJobType_Red, false);
  if (GUIKavraFont* l = StateJobType.Get()) l->SetText(Type_UIGameString::Item_Info_AllJob);
}

void GUIPopupItemBaseInfo::SetReinforceInfo(const GItem& item) {
  Shown(ReinforceInfo, false);
  // Avatar pieces leave here with the group hidden, so their level and gauge are not updated.
  if (item.GetCategory() == Type_ItemCategory::Avatar) return;
  Shown(ReinforceInfo, true);
  SetReinforceLevel(item);
  SetGauge(item);
}

void GUIPopupItemBaseInfo::SetReinforceLevel(const GItem& item) {
  const int32_t level = item.ItemData ? item.ItemData->Level : 0;
  if (GUIKavraFont* l = ReinforceLevel.Get())
    l->SetText(Type_UIGameString::Item_Info_Level, level, GUIPopupForgeInfo::kReinforceMaxLevel);
}

float GUIPopupItemBaseInfo::GaugeRatio(const GItem& item) {
  const int32_t level = item.ItemData ? item.ItemData->Level : 0;
  // Tested before the required experience, so an item at the maximum gives a full gauge whatever
  // its row says.
  if (level >= GUIPopupForgeInfo::kReinforceMaxLevel) return 1.0f;
  const int32_t need = item.ItemExtTable ? item.ItemExtTable->RequireEXP : 0;
  // No row, or nothing required: no share to show.
  if (need <= 0 || !item.ItemData) return 0.0f;
  // 150 of 600 gives 0.25. The clamp holds the result at 1 when the stored experience exceeds the
  // requirement.
  return std::clamp(static_cast<float>(item.ItemData->Exp) / static_cast<float>(need), 0.0f, 1.0f);
}

// The gauge is hidden at zero experience unless the item is at the maximum level, while the text
// is still written, then with 0. At a ratio of 0.25 and the default full width of 215, the width
// is 53.75 cut to 53 and the text gets 25.
void GUIPopupItemBaseInfo::SetGauge(const GItem& item) {
  const int32_t level = item.ItemData ? item.ItemData->Level : 0;
  const int32_t exp = item.ItemData ? item.ItemData->Exp : 0;
  const bool shown = exp > 0 || level == GUIPopupForgeInfo::kReinforceMaxLevel;
  const float ratio = shown ? GaugeRatio(item) : 0.0f;
  if (engine::Sprite* gauge = RinforceExpGauge.Get()) {
    gauge->gameObject()->SetActive(shown);
    if (shown) gauge->SetWidth(static_cast<int>(ratio * m_ReinforceGaugeMax));
  }
  if (GUIKavraFont* l = ReinforceGaugeText.Get())
    l->SetText(Type_UIGameString::Item_Info_Experience, static_cast<int>(ratio * 100.0f));
}

// The flag passed on must agree with the titles: true makes Values read the attack columns, for
// both this item and the worn one.
void GUIPopupItemBaseInfo::StateItemWeaponInfo(const GItem& item) {
  if (GUIKavraFont* l = PhysicTitle.Get()) l->SetText(Type_UIGameString::Item_Info_PhysicAP);
  if (GUIKavraFont* l = MagicTitle.Get()) l->SetText(Type_UIGameString::Item_Info_MagicAP);
  if (GUIKavraFont* l = SoulTitle.Get()) l->SetText(Type_UIGameString::Item_Info_SoulAP);
  SetColorAndArrow(item, true, WornIn(item.ItemTable->SlotType));
}

void GUIPopupItemBaseInfo::StateItemDefenceInfo(const GItem& item) {
  if (GUIKavraFont* l = PhysicTitle.Get()) l->SetText(Type_UIGameString::PhysicDp);
  if (GUIKavraFont* l = MagicTitle.Get()) l->SetText(Type_UIGameString::MagicDp);
  if (GUIKavraFont* l = SoulTitle.Get()) l->SetText(Type_UIGameString::CharMenu_UserInfo_SoulDp);
  SetColorAndArrow(item, false, WornIn(item.ItemTable->SlotType));
}

void GUIPopupItemBaseInfo::ResetArrow() {
  Shown(PhysicArrowValue, false);
  Shown(MagicArrowValue, false);
  Shown(SoulArrowValue, false);
}

// Positive means the viewed item is better. 120 against 100 shows High with 20; 80 against 100
// shows Low with 20, the sign being carried by the text chosen; equal values show Same with 0.
void GUIPopupItemBaseInfo::SetArrow(int sour, int dest, GUIKavraFont* label) {
  if (!label) return;
  label->gameObject()->SetActive(true);
  const int diff = sour - dest;
  if (diff >= 1) label->SetText(Type_UIGameString::Item_Info_AbilityValueHigh, diff);
  else if (diff < 0) label->SetText(Type_UIGameString::Item_Info_AbilityValueLow, -diff);
  else label->SetText(Type_UIGameString::Item_Info_AbilityValueSame, 0);
}

void GUIPopupItemBaseInfo::SetColorAndArrow(const GItem& sour, bool isAp, const GItem* dest) {
  const std::array<int, 3> mine = Values(sour, isAp);
  const std::array<int, 3> worn = dest ? Values(*dest, isAp) : std::array<int, 3>{0, 0, 0};
  // Both label lists keep the order of Values (physic, magic, soul), since one index is used
  // across all of them.
  const std::array<const engine::Ref<GUIKavraFont>*, 3> values = {&PhysicValue, &MagicValue, &SoulValue};
  const std::array<const engine::Ref<GUIKavraFont>*, 3> arrows = {&PhysicArrowValue, &MagicArrowValue,
                                                                 &SoulArrowValue};
  for (size_t i = 0; i < 3; ++i)
    if (GUIKavraFont* l = values[i]->Get()) l->SetText(std::to_string(mine[i]));
  // Arrows are hidden before the return below, or those of the previously shown item would remain.
  ResetArrow();
  // No comparison for an empty slot or when the viewed item is the worn one. Object ids are
  // compared, not addresses, so a second GItem for the same piece also counts as itself.
  if (!dest || dest->GetObjectId() == sour.GetObjectId()) return;
  for (size_t i = 0; i < 3; ++i) SetArrow(mine[i], worn[i], arrows[i]->Get());
}

void GUIPopupItemBaseInfo::LevelItemInfo(const GItem& item, bool isETCItem) {
  // Set passes true, which hides the ability block that StateDefaultInfo has just shown.
  Shown(AbilityInfo, !isETCItem);
  SetLvelLimit(item);
  SetJobLimit(item);
  SetHolyStone(item);
  SetStackCount(item);
}

void GUIPopupItemBaseInfo::SetLvelLimit(const GItem& item) {
  Shown(StateInfo, false);
  Shown(LevelInfo, true);
  const DBC_Item& row = *item.ItemTable;
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  // UnLimit waives the level requirement; without it, missing player data counts as not met. A
  // required level of 40 with a player at 35 is drawn red.
  const bool met = item.UnLimit || (avatar && avatar->Level >= row.RequireLevel);
  const bool gear = TypeRules::IsGearCategory(item.GetCategory());
  GUIKavraFont* l = LevelLimit.Get();
  if (!l) return;
  l->SetText(gear ? Type_UIGameString::Item_DetailInfo_EquipLevel : Type_UIGameString::Item_Info_RequireLevel,
             std::to_string(row.RequireLevel));
  // The colour code goes in front of the finished text, so the label is filled first and then read
  // back.
  l->SetText((met ? "[ffffff]" : "[ff0000]") + l->GetText());
}

// Only names the job; unlike StateDefaultInfo it does not compare it with the player's. An id
// without a row is shown as a number.
void GUIPopupItemBaseInfo::SetJobLimit(const GItem& item) {
  GUIKavraFont* l = LevelJobType.Get();
  if (!l) return;
  const int32_t job = item.ItemTable->Job;
  if (job == 0) {
    l->SetText(Type_UIGameString::Item_Info_AllJob);
    return;
  }
  const DBC_Type_Job* row = DBC_Type_Job::GetById(job);
  l->SetText(Type_UIGameString::Item_Info_Job,
             row ? DBC_Type_Job::ToColorString(job) : std::to_string(job));
}

void GUIPopupItemBaseInfo::SetHolyStone(const GItem& item) {
  Shown(HolyStone, false);
  if (static_cast<Type_Item>(item.ItemTable->ItemType) != Type_Item::Holystone) return;
  Shown(HolyStone, true);
  GItemMgr* items = GItemMgr::Get();
  // Without an item manager the label is still shown but emptied, so no old option text appears.
  if (GUIKavraFont* l = HolyStone.Get()) l->SetText(items ? items->GetHolyStoneOption(&item) : std::string());
}

void GUIPopupItemBaseInfo::SetStackCount(const GItem& item) {
  Shown(StackLabel, false);
  Shown(StackCount, false);
  // Items that cannot stack leave with both the caption and the count hidden.
  if (!item.ItemTable->Stackable) return;
  Shown(StackLabel, true);
  Shown(StackCount, true);
  if (GUIKavraFont* l = StackCount.Get()) l->SetText(std::to_string(item.GetStackCount()));
}
