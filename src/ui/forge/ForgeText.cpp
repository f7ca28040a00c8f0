/*
 * Implements the small helpers of the forge pages, in two groups: interface and tracking helpers
 * first, then holy-stone lookups and icon placement. The helpers keep no state and fetch a manager
 * on each call. A missing object or service gives a skipped action, an empty text or 0 instead of
 * a failure, so pages can call them while the interface is being built or torn down.
 */
#include "ui/forge/ForgeText.h"

#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/GGameEvents.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItem.h"
#include "world/avatar/GAvatar.h"

namespace forge {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) { ShowObject(go.Get(), shown); }

void ShowObject(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

std::string Text(Type_UIGameString id) {
  GLocalizeMgr* loc = GLocalizeMgr::GetIfSafe();
  return loc ? loc->FindByUIString(id) : std::string();
}

// Without a message box service the text is dropped and `ok` does not run, so no caller may count
// on the callback.
void Box(MessageBoxType type, const std::string& title, const std::string& text, std::function<void()> ok) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(type, title, text, std::move(ok));
}

void Box(MessageBoxType type, Type_UIGameString title, const std::string& text, std::function<void()> ok) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(type, title, text, std::move(ok));
}

// An avatar without player data falls through to the account's gold; with neither source the
// result is 0.
int64_t PlayerGold() {
  if (GAvatar::IsCreated())
    if (const GPlayerData* player = GAvatar::FindPlayerData()) return player->Gold;
  return GUserDataMgr::IsSafe() ? GUserDataMgr::Get()->Gold : 0;
}

// Item 1200 of rarity 3 at level 15 gives "1200_3_15"; without item data the level counts as 0,
// giving "1200_3_0".
std::string ItemTriple(const GItem& item) {
  const int32_t level = item.ItemData ? item.ItemData->Level : 0;
  return std::to_string(item.GetTableId()) + "_" + std::to_string(static_cast<int32_t>(item.GetRare())) + "_" +
         std::to_string(level);
}

std::string RowPair(const DBC_Item& row) { return std::to_string(row.ID) + "_" + std::to_string(row.Rare); }

void TrackEquipment(const std::string& word, const std::vector<std::string>& parts) {
  GEventHub::Publish(GameEvent::PlayerActed{"Equipment", "Management", word, parts, -1});
}

}  // namespace forge

#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "player/items/GHolystoneScriptTag.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/lobby/GScriptTagFormat.h"

namespace forge {

const DBC_Item_HolyStone* StoneRow(int32_t group, int32_t level) {
  return DBC_Item_HolyStone::First(
      [&](const DBC_Item_HolyStone& r) { return r.HolyStoneGroupID == group && r.Level == level; });
}

const DBC_Item* StoneItem(int32_t group) {
  // Group 0 means no stone. Without this check the search would return the first item row whose
  // group is 0.
  if (group <= 0) return nullptr;
  return DBC_Item::First([&](const DBC_Item& r) { return r.HolystoneGroupID == group; });
}

std::string StoneScript(const DBC_Item_HolyStone& row, GHolystoneScriptTag& tag) {
  // The tag must carry the row's id before Format, which receives it by pointer.
  tag.UpdateId(row.ID);
  return GScriptTagFormat::Format(row.Script(), {GScriptTagFormat::Arg(static_cast<IScriptTagRequest*>(&tag))});
}

// Without a grid the slot stays under its current parent but is still reset and shown; a null slot
// does nothing.
void PlaceMainIcon(GUIItemSlot* slot, engine::GameObject* grid, std::function<void(const std::shared_ptr<GItem>&)> onTouch) {
  if (!slot) return;
  slot->gameObject()->SetActive(false);
  slot->AddSlotAction(std::move(onTouch));
  slot->SetState(Type_ItemSlotState::Custom);
  if (grid) slot->transform()->SetParent(grid->transform(), false);
  slot->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
  slot->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  slot->gameObject()->SetActive(true);
}

// Sets no position itself: with a grid, Reposition lays the slot out after it has been attached.
void PlaceResultIcon(GUIContentSlot* slot, engine::Grid* grid) {
  if (!slot) return;
  if (grid) {
    slot->transform()->SetParent(grid->transform(), false);
    grid->Reposition();
  }
  slot->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

}  // namespace forge
