// Box and card-pack opening of the item store, and the extraction record.

#include <utility>

#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_ItemInven.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "player/GDataWindows.h"

// Works out what will be left before the request goes out: opening 3 from a stack of 5 stores a
// RemainBoxCount of 2. If the slot is empty, only UseBoxSlotId changes and the other two fields
// keep their values.
bool GItemMgr::SavePreBoxData(int32_t slot, int32_t count) {
  UseBoxSlotId = slot;
  if (ItemPtr box = m_Inventory.Find(slot)) {
    UseBoxItemId = box->GetTableId();
    RemainBoxCount = box->GetStackCount() - count;
    return true;
  }
  GLog::LogWarning("Box Capture Failed. Slot Id : {0}", slot);
  return false;
}

std::string GItemMgr::CheckRandomBoxItem(Type_Item type, int32_t requireAmount, bool& isCanProgress) const {
  std::vector<Type_ItemInven> tabs;
  switch (type) {
    case Type_Item::RandomAccBox: tabs = {Type_ItemInven::Accessory, Type_ItemInven::Consumable}; break;
    case Type_Item::RandomWeaBox: tabs = {Type_ItemInven::Weapon}; break;
    case Type_Item::RandomAmoBox: tabs = {Type_ItemInven::Protection}; break;
    case Type_Item::RandomAccessoryBox: tabs = {Type_ItemInven::Accessory}; break;
    case Type_Item::RandomEquBox: tabs = {Type_ItemInven::Weapon, Type_ItemInven::Protection}; break;
    case Type_Item::RandomAvaBox: tabs = {Type_ItemInven::Avatar}; break;
    default:
      // An unsupported type returns an empty text together with false, so callers must read
      // isCanProgress and not judge by the text.
      GLog::LogWarning("WrongTypeRandomBoxItem");
      isCanProgress = false;
      return {};
  }
  std::string text;
  isCanProgress = true;
  for (Type_ItemInven tab : tabs) {
    const int32_t room = GetInventoryFreeSlot(tab);
    // Each tab must have room for the full amount, not a share of it. For a RandomEquBox adding 10
    // items, with 12 free weapon slots and 4 free protection slots, only the protection tab gets a
    // line, showing 4, and isCanProgress becomes false.
    if (room >= requireAmount) continue;
    isCanProgress = false;
    const DBC_Type_ItemInven* row = DBC_Type_ItemInven::GetById(tab);
    std::string line;
    if (GLocalizeMgr* loc = GLocalizeMgr::Get())
      line = loc->FormatByUIString(Type_UIGameString::Item_Info_PopUp_InventoryFull, row ? row->Name() : "", room);
    if (!text.empty()) text += "\n";
    text += line;
  }
  return text;
}

void GItemMgr::OpenRandomItem(std::vector<GRewardInfo> data, int32_t itemSlot, int32_t count) {
  m_RandomItemData = std::move(data);
  m_RandomItemSlot = itemSlot;
  m_RandomItemCount = count;
  // The shop id is passed as 0 here; the real one arrives with OpenRandomItemStep3.
  GDataWindows::Get().ShowRandomItemOpen({m_RandomItemData, m_RandomItemSlot, m_RandomItemCount, 0});
}

void GItemMgr::OpenRandomItemStep3(std::vector<GRewardInfo> data, int32_t /*itemSlot*/, int32_t /*count*/,
                                   int32_t shopId) {
  // Slot and count keep the values of the opening step.
  m_RandomItemData = std::move(data);
  m_ShopId = shopId;
  // The result waits in the members until the effect calls back, so the callback captures nothing.
  // It checks IsSafe because the manager may be gone by then.
  GDataWindows::Get().PlayRandomBoxEffect([] {
    if (GItemMgr::IsSafe()) GItemMgr::Get()->OpenRandomItemStep3_1();
  });
}

void GItemMgr::OpenRandomItemStep3_1() {
  GDataWindows::Get().ShowRandomItemResult({m_RandomItemData, m_RandomItemSlot, m_RandomItemCount, m_ShopId});
}

// Stores nothing, unlike OpenRandomItem, since OpenCardPackStep3 receives the slot again.
void GItemMgr::OpenCardPack(std::vector<const DBC_Card*> data, int32_t itemSlot) {
  GDataWindows::Get().ShowCardPackOpen({std::move(data), itemSlot, 0});
}

void GItemMgr::OpenCardPackStep3(std::vector<const DBC_Card*> data, int32_t itemSlot, int32_t shopId) {
  m_RandomCardData = std::move(data);
  m_RandomCardItemSlot = itemSlot;
  // The random box flow writes the same m_ShopId, so it belongs to whichever third step ran last.
  m_ShopId = shopId;
  GDataWindows::Get().PlayRandomBoxEffect([] {
    if (GItemMgr::IsSafe()) GItemMgr::Get()->OpenCardPackStep3_1();
  });
}

void GItemMgr::OpenCardPackStep3_1() {
  GDataWindows::Get().ShowCardPackResult({m_RandomCardData, m_RandomCardItemSlot, m_ShopId});
}

// Copies plain values, so the record stays readable after the items leave the bag. A selected slot
// that is now empty is skipped, which can make the record shorter than the selection; an item
// without a definition row is kept with rarity and level 0.
void GItemMgr::TempExtractItemSave() {
  ExtractTempSave.clear();
  for (int32_t slot : m_ItemSelect.invenTorySelectItems) {
    ItemPtr item = m_Inventory.Find(slot);
    if (!item) continue;
    const DBC_Item* row = item->Row();
    ExtractTempSave.push_back({item->GetTableId(), row ? row->Rare : 0, row ? row->Level : 0});
  }
}
