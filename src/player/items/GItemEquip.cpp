/*
 * Keeps a map from equipment slot to worn item, driven by the Equipped flag. In a swap, the item
 * taken off must be updated before the one put on, since an occupied slot turns newcomers away.
 */
#include "player/items/GItemEquip.h"

#include "core/GLog.h"
#include "player/items/GItem.h"

void GItemEquip::AddEquip(const ItemPtr& item) {
  if (!item || !item->HasFlags(ItemFlags::Equipped)) return;
  const Type_EquipSlot slot = item->GetEquipSlot();
  if (!m_Equip.try_emplace(slot, item).second)
    GLog::LogError("This Slot Already Equip Another Item : {0}", ToString(slot));
}

void GItemEquip::UpdateEquip(const ItemPtr& item) {
  if (!item) return;
  const Type_EquipSlot slot = item->GetEquipSlot();
  auto it = m_Equip.find(slot);
  if (it != m_Equip.end()) {
    if (it->second && it->second->GetObjectId() == item->GetObjectId() && !item->HasFlags(ItemFlags::Equipped))
      m_Equip.erase(it);
    return;
  }
  if (item->HasFlags(ItemFlags::Equipped)) m_Equip.emplace(slot, item);
}
