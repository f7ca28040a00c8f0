/*
 * Fills the larger item popups by handing one item to each of their parts. SetInfo lets the base
 * store the item and show title and icon, then passes it to the base information, the option
 * texts, the protect part and the equipment set; a part that is not set is skipped. ClosePopup
 * closes the option texts before the base returns the icon.
 */
#include "ui/items/GUIPopupEquip.h"

#include <algorithm>

#include "core/EnumNames.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "masterdata/enumtables/DBC_Type_Item.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Item.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/items/GUIPopupItemBaseInfo.h"
#include "ui/items/GUIPopupOptionText.h"
#include "ui/items/GUIPopupProtect.h"

void GUIPopupEquip::UpdateData() {
  GUIPopupBase::UpdateData();
  if (m_Item) SetInfo(m_Item);
}

void GUIPopupEquip::SetInfo(const std::shared_ptr<GItem>& itemInfo) {
  GUIPopupBase::SetInfo(itemInfo);
  // Without a table row only the base's title and icon are updated.
  if (!itemInfo || !itemInfo->ItemTable) return;
  const DBC_Item& row = *itemInfo->ItemTable;
  const auto type = static_cast<Type_Item>(row.ItemType);
  const DBC_Type_Item* typeRow = DBC_Type_Item::GetById(type);
  GLog::LogPellan("{0}   {1}  {2}", typeRow ? typeRow->Name() : std::string(), EnumName(type), row.ID);
  engine::GameObject* area = ScrollView.Get();
  if (GUIPopupItemBaseInfo* info = BaseInfo.Get()) info->Set(itemInfo, area);
  if (GUIPopupOptionText* options = OptionText.Get()) {
    // Close runs before each Set, so the texts of one item are closed before those of the next are
    // built.
    options->Close();
    options->Set(itemInfo);
  }
  if (GUIPopupProtect* protect = Protect.Get()) protect->SetInfo(itemInfo);
  if (GUIPopupEquipSet* sets = EquipSet.Get()) sets->SetInfo(itemInfo);
  if (GUIPopupProtect* protect = Protect.Get()) {
    bool inBag = false;
    if (GItemMgr* items = GItemMgr::Get()) {
      const auto& bag = items->GetInventoryList();
      // Compares pointers, so the protect part shows only for the very object in the inventory
      // list, not for another with the same table id. Without a GItemMgr it is hidden.
      inBag = std::find(bag.begin(), bag.end(), itemInfo) != bag.end();
    }
    protect->gameObject()->SetActive(inBag);
  }
}

void GUIPopupEquip::ClosePopup() {
  if (GUIPopupOptionText* options = OptionText.Get()) options->Close();
  GUIPopupBase::ClosePopup();
}

void GUIPopupItem::ShowCollider(bool show) {
  engine::GameObject* box = ColliderBox.Get();
  // SetActive is called only on a real change, so repeated calls with the same value do nothing.
  if (box && box->activeSelf() != show) box->SetActive(show);
}
