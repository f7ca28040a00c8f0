/*
 * Refuses to select an item that is locked, worn or over the selection limit, and tells the player
 * why in a message box. Both checks store the item in the static ItemInfo before testing it. The
 * confirm callbacks capture nothing and read ItemInfo when they run, so they act on whichever item
 * was checked last. Confirming only sends a request through GTCPSender; the item itself is not
 * changed here.
 */
#include "player/items/GItemMessage.h"

#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "net/GTCPSender.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"

namespace {

constexpr size_t kMaxSelect = 10;

// A callback turns the box into an OK/Cancel question; without one it has only an OK button. If no
// message box exists nothing is shown, yet the checks still report their error.
void ShowOk(Type_UIGameString title, Type_UIGameString text, std::function<void()> ok = {}) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(ok ? MessageBoxType::OK_Cancel : MessageBoxType::Only_OK, title, text, std::move(ok));
}

}  // namespace

bool GItemMessage::HasError(const std::shared_ptr<GItem>& item, bool alreadySelect, bool lockAllow) {
  ItemInfo = item;
  if (!item) return false;
  // The lock is tested before the worn flags, so an item that is both gets the unlock question
  // first.
  if (!lockAllow && item->HasFlags(ItemFlags::Protected)) {
    UnProtectedMessage();
    return true;
  }
  constexpr ItemFlags worn =
      ItemFlags::Equipped | ItemFlags::Equip1 | ItemFlags::Equip2 | ItemFlags::Equip3 | ItemFlags::Equip4;
  if (item->HasFlags(worn)) {
    UnEquipedMessage();
    return true;
  }
  // Picking an already selected item does not lengthen the list, so the limit does not apply to
  // it.
  if (alreadySelect) return false;
  GItemMgr* mgr = GItemMgr::Get();
  const auto& selection =
      item->HasFlags(ItemFlags::Store) ? mgr->GetStoreSelects() : mgr->GetInventorySelects();
  // Bag and warehouse selections are limited separately: with 9 selected a tenth passes, with 10
  // the next is refused.
  if (selection.size() < kMaxSelect) return false;
  ShowOk(Type_UIGameString::Warning, Type_UIGameString::CharMenu_Bag_MaxItemSelect);
  return true;
}

bool GItemMessage::HasErrorOnlyProtected(const std::shared_ptr<GItem>& item) {
  ItemInfo = item;
  if (!item || !item->HasFlags(ItemFlags::Protected)) return false;
  UnProtectedMessage();
  return true;
}

std::string GItemMessage::CheckWarning(const GItem* item) {
  if (!item) return {};
  const bool reinforced = item->ItemExtTable && item->ItemExtTable->Level >= 2;
  const bool rare = static_cast<int32_t>(item->GetRare()) >= static_cast<int32_t>(Type_ItemRare::Hero);
  if (!reinforced && !rare) return {};
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  // The leading blank line lets a caller append the result directly to its own question; no
  // warning means an empty string.
  return "\n\n" + (loc ? loc->FindByUIString(Type_UIGameString::CharMenu_Bag_ItemSaleWarn) : std::string());
}

void GItemMessage::UnProtectedMessage() {
  ShowOk(Type_UIGameString::Confirm, Type_UIGameString::CharMenu_Bag_ProtectPopUp, [] { Protected(); });
}

void GItemMessage::UnEquipedMessage() {
  ShowOk(Type_UIGameString::Confirm, Type_UIGameString::CharMenu_Bag_EquipPopUp, [] { UnEquiped(); });
}

void GItemMessage::Protected() {
  if (ItemInfo) GTCPSender::ItemProtect(ItemInfo->GetSlot(), ItemInfo->HasFlags(ItemFlags::Store));
}

void GItemMessage::UnEquiped() {
  if (ItemInfo) GTCPSender::ItemUnEquipAll(ItemInfo->GetSlot());
}
