/*
 * Fills a forge list slot from an owned item or from a bare table row, adding the coloured name
 * and the carving sockets to what the base slot draws. Filling by item, by row or with nothing
 * starts at HideOwnParts, because a slot can be filled again and parts of the former item would
 * otherwise stay visible. Sockets depend on the item's own flags and data, so the path by table
 * row leaves them hidden.
 */
#include "ui/forge/GUIContentSlot.h"

#include "engine/GameObject.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* o = go.Get()) o->SetActive(shown);
}
}  // namespace

void GUIContentSlot::HideOwnParts() {
  if (GUIKavraFont* name = ItemName.Get()) name->gameObject()->SetActive(false);
  Show(CarvingGroup, false);
  Show(BonusGroup, false);
  SetLock(false, "");
}

void GUIContentSlot::SetInfo(const std::shared_ptr<GItem>& itemInfo) {
  HideOwnParts();
  GUIItemSlot::SetInfo(itemInfo);
  if (!itemInfo || !itemInfo->ItemTable) return;
  const DBC_Item& row = *itemInfo->ItemTable;
  ShowName(row);
  // Items of other tabs return here, and the carving group stays hidden as HideOwnParts left it.
  const Type_ItemInven tab = GItemMgr::InvenTab(&row);
  if (tab != Type_ItemInven::Weapon && tab != Type_ItemInven::Protection && tab != Type_ItemInven::Accessory) return;
  Show(CarvingGroup, true);
  const GItemData* data = itemInfo->ItemData.get();
  const ItemFlags open[3] = {ItemFlags::OpenSlot1, ItemFlags::OpenSlot2, ItemFlags::OpenSlot3};
  const int32_t stones[3] = {data ? data->Socket01 : 0, data ? data->Socket02 : 0, data ? data->Socket03 : 0};
  for (size_t i = 0; i < 3; ++i) {
    if (i < CarvingOpen.size()) Show(CarvingOpen[i], itemInfo->HasFlags(open[i]));
    // A stone shows only in an open socket: with OpenSlot2 unset, a Socket02 of 7 shows neither
    // mark.
    if (i < CarvingStone.size()) Show(CarvingStone[i], itemInfo->HasFlags(open[i]) && stones[i] != 0);
  }
}

void GUIContentSlot::SetInfoMdb(const DBC_Item* item, int32_t count) {
  HideOwnParts();
  GUIItemSlot::SetInfoMdb(item, count);
  if (item) ShowName(*item);
}

void GUIContentSlot::ShowName(const DBC_Item& row) { SetName(row.ItemName(), row.Rare, 0); }

void GUIContentSlot::SetName(const std::string& name, int32_t rare, int32_t count) {
  GUIKavraFont* label = ItemName.Get();
  if (!label) return;
  label->gameObject()->SetActive(true);
  std::string text = DBC_Type_ItemRare::ToColorString(rare, name);
  // A count of 3 puts the pieces text on a second line; 0 and 1 leave the bare name, so ShowName
  // can pass 0.
  if (count > 1) {
    GLocalizeMgr* loc = GLocalizeMgr::GetIfSafe();
    if (loc) text += "\n" + loc->FormatByUIString(Type_UIGameString::Pieces, count);
  }
  label->SetText(text);
}

void GUIContentSlot::SetInfo(const DBC_Item&) { SetLock(false, ""); }

void GUIContentSlot::ShowBonusLabel() { Show(BonusGroup, true); }

void GUIContentSlot::SetEmpty() {
  HideOwnParts();
  GUIItemSlot::SetEmpty();
}
