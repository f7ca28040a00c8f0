/*
 * Shows an item in a character view's slot and lights the set mark if another worn item shares its
 * set. Each way of filling or emptying the slot hides the mark after the base call, so a reused
 * slot keeps no old mark; SetCheck can only switch it on.
 */
#include "ui/items/GUICharSlot.h"

#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Item.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"

namespace {
void HideMark(const engine::Ref<engine::GameObject>& mark) {
  if (engine::GameObject* go = mark.Get()) go->SetActive(false);
}
}  // namespace

void GUICharSlot::SetInfo(const std::shared_ptr<GItem>& itemInfo) {
  GUIItemSlot::SetInfo(itemInfo);
  HideMark(SetItemIcon);
  if (GItemMgr* items = GItemMgr::Get()) SetCheck(items->GetEquip());
}

void GUICharSlot::SetInfo(const std::shared_ptr<GItem>& itemInfo, const EquipItems& equipItems) {
  GUIItemSlot::SetInfo(itemInfo);
  HideMark(SetItemIcon);
  SetCheck(equipItems);
}

void GUICharSlot::SetCheck(const EquipItems& equipItems) {
  const DBC_Item* mine = m_ItemInfo ? m_ItemInfo->ItemTable : nullptr;
  if (!mine) return;
  for (const auto& [slot, worn] : equipItems) {
    const DBC_Item* row = worn ? worn->ItemTable : nullptr;
    // Worn items of the same slot type are passed over, so an item never counts as its own
    // partner. A SetID below 1 means no set.
    if (!row || row->SlotType == mine->SlotType || row->SetID < 1) continue;
    if (row->SetID == mine->SetID)
      if (engine::GameObject* go = SetItemIcon.Get()) go->SetActive(true);
  }
}

void GUICharSlot::SetInfoMdb(const DBC_Item* item, int32_t count) {
  GUIItemSlot::SetInfoMdb(item, count);
  HideMark(SetItemIcon);
}

void GUICharSlot::SetEmpty() {
  GUIItemSlot::SetEmpty();
  HideMark(SetItemIcon);
}
