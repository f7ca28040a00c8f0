/*
 * Fills the two carving views from the holy-stone table rows that a group id and a level pick out.
 * The popup keeps a callback from SetInfo until the player confirms or cancels. The result frame
 * shows an added stone in one call, but a level-up in two: SetInfoUpgradeStone stores the item,
 * socket and old level, and SetInfoUpgradeStoneAfter works out the new level from them. Both views
 * take their stone icon from GItemIconMgr, keep it across repeated calls and hand it back on
 * closing.
 */
#include "ui/forge/GUICarvingResult.h"

#include "core/GLog.h"
#include "core/GUtil_Text.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "startup/GPathUtil.h"
#include "ui/forge/ForgeText.h"
#include "ui/forge/GUICarving.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using ItemPtr = std::shared_ptr<GItem>;

// An item whose rarity has no row still gets its name, passed on with an empty colour string.
std::string Colored(const DBC_Item& row) {
  const DBC_Type_ItemRare* rare = DBC_Type_ItemRare::GetById(row.Rare);
  return GUtil::SetStringColor(rare ? rare->Color : std::string(), row.ItemName());
}

}  // namespace

// ---------------------------------------------------------------------------
// The level-up popup

void GUICarvingUpgradePopup::SetInfo(int32_t holystoneGroupId, int32_t curLevel, std::function<void()> completeAct) {
  const DBC_Item_HolyStone* cur = forge::StoneRow(holystoneGroupId, curLevel);
  // A stone at its group's last level has no next row: if the rows end at level 5, curLevel 5
  // looks for 6 and the popup closes without storing or calling completeAct.
  const DBC_Item_HolyStone* next = forge::StoneRow(holystoneGroupId, curLevel + 1);
  const DBC_Item* stone = forge::StoneItem(holystoneGroupId);
  if (!cur || !next || !stone) {
    CloseWindow(false);
    return;
  }
  if (!StoneIcon.Get()) StoneIcon.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, StoneIconPos.Get(), nullptr));
  if (GUIItemSlot* icon = StoneIcon.Get()) icon->SetInfobyTableId(stone->ID, 1);
  EndAction = std::move(completeAct);
  if (GUIKavraFont* label = m_CurLabel.Get()) label->SetText(forge::StoneScript(*cur, holystoneTag));
  if (GUIKavraFont* label = m_NextLabel.Get()) label->SetText(forge::StoneScript(*next, holystoneTag));
}

void GUICarvingUpgradePopup::OnConfirm() {
  // The callback leaves the member before it runs, so a second confirm cannot run it again. The
  // explicit null is needed because a moved-from std::function has an unspecified state.
  auto action = std::move(EndAction);
  EndAction = nullptr;
  if (action) action();
  CloseWindow(false);
}

void GUICarvingUpgradePopup::OnCancel() {
  EndAction = nullptr;
  CloseWindow(false);
}

void GUICarvingUpgradePopup::onClose() {
  GUIWndBase::onClose();
  if (GUIItemSlot* icon = StoneIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  // Clearing the reference makes the next SetInfo allocate a new icon instead of using the one
  // just freed.
  StoneIcon.Reset();
}

void GUIWindowCarvingUpgradePopup::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_bUseBlackPanel = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Forge_CarvingUpgradePopup"));
  GUIWindow::onCreate();
}

void GUIWindowCarvingUpgradePopup::onInitialize() {
  GUIWindow::onInitialize();
  m_Popup.Reset(GetChildWnd<GUICarvingUpgradePopup>());
}

bool GUIWindowCarvingUpgradePopup::onBack() {
  CloseWindow(false);
  return false;
}

void GUIWindowCarvingUpgradePopup::SetInfo(int32_t holystoneGroupId, int32_t curLevel, std::function<void()> clickEvent) {
  // Covers a call that comes before onInitialize has filled the reference. If no popup is found,
  // clickEvent is dropped uncalled.
  if (!m_Popup.Get()) m_Popup.Reset(GetComponentInChildren<GUICarvingUpgradePopup>(true));
  if (GUICarvingUpgradePopup* popup = m_Popup.Get()) popup->SetInfo(holystoneGroupId, curLevel, std::move(clickEvent));
}

// ---------------------------------------------------------------------------
// The carving result frame

void GUICarvingResult::PlaceIcon(GUIContentSlot* instanceSlot, engine::Grid* grid) {
  ItemIcon.Reset(instanceSlot);
  forge::PlaceResultIcon(instanceSlot, grid);
}

void GUICarvingResult::TakeStoneSlot(engine::GameObject* position) {
  // The position counts only when no slot is held; a slot from an earlier call is reused until
  // Close clears it.
  if (!StoneSlot.Get()) StoneSlot.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, position, nullptr));
}

void GUICarvingResult::SetInfoAddStone(const ItemPtr& upgradeItem, const ItemPtr& stone, GUIContentSlot* instanceSlot) {
  PlaceIcon(instanceSlot, ItemIconGrid_AddStone.Get());
  TakeStoneSlot(StoneSlotPosition_AddStone.Get());
  // Hidden first and shown again only once the stone's row is found, so each early return below
  // leaves the button hidden.
  forge::Show(ConfirmButton, false);
  if (GUIContentSlot* icon = ItemIcon.Get()) icon->SetInfo(upgradeItem);
  if (GUIKavraFont* title = WindowTitle.Get()) title->SetText(Type_UIGameString::Forge_ItemCarving_BonusTitle);
  if (!stone || !stone->ItemTable || !upgradeItem) return;
  const DBC_Item& stoneRow = *stone->ItemTable;
  if (GUIKavraFont* name = StoneName.Get())
    name->SetText(Type_UIGameString::Forge_ItemCarving_ResultLevel, 1, Colored(stoneRow));
  // An added stone is described at level 1, the same level the name text above is given.
  const DBC_Item_HolyStone* row = forge::StoneRow(stoneRow.HolystoneGroupID, 1);
  if (!row) {
    GLog::LogPellan("error carving result ");
    return;
  }
  forge::Show(AddStoneGroup, true);
  forge::Show(UpgradeStoneGroup, false);
  if (GUIKavraFont* comment = StoneNewComment.Get()) comment->SetText(forge::StoneScript(*row, holystoneTag));
  if (GUIItemSlot* slot = StoneSlot.Get()) slot->SetInfo(stone);
  forge::Show(ConfirmButton, true);
  forge::TrackEquipment("신석각인_등록", {forge::ItemTriple(*upgradeItem), forge::RowPair(stoneRow)});
}

void GUICarvingResult::SetInfoUpgradeStone(const ItemPtr& upgradeItem, int32_t selectSocketIndex,
                                           GUIContentSlot* instanceSlot, int32_t sentLevel) {
  if (GUIKavraFont* title = WindowTitle.Get()) title->SetText(Type_UIGameString::Forge_ItemCarving_BonusTitle1);
  PlaceIcon(instanceSlot, ItemIconGrid_UpgradeStone.Get());
  TakeStoneSlot(StoneSlotPosition_UpgradeStone.Get());
  m_NewItem = upgradeItem;
  m_SocketIndex = selectSocketIndex;
  OldLevel = 0;
  forge::Show(AddStoneGroup, false);
  forge::Show(UpgradeStoneGroup, true);
  // Socket indexes count from 1 while the array counts from 0, so index 3 reads element 2. Outside
  // 1 to 3 nothing is read and OldLevel stays 0.
  if (!m_NewItem || m_SocketIndex < 1 || m_SocketIndex > 3) return;
  const ForgeSocketInfo socket = GUICarvingInfo::Sockets(*m_NewItem)[static_cast<size_t>(m_SocketIndex - 1)];
  if (const DBC_Item* stone = forge::StoneItem(socket.Socket))
    if (GUIItemSlot* slot = StoneSlot.Get()) slot->SetInfoMdb(stone, 1);
  const DBC_Item_HolyStone* row = forge::StoneRow(socket.Socket, sentLevel > 0 ? sentLevel : socket.Lv);
  if (!row) return;
  // Taken from the row actually shown, so the second step compares against the level the player
  // saw as the previous one.
  OldLevel = row->Level;
  if (GUIKavraFont* comment = StonePrevComment.Get()) comment->SetText(forge::StoneScript(*row, holystoneTag));
}

// Needs SetInfoUpgradeStone first, which sets the item, socket and OldLevel. Each call that finds
// the stone item sends the usage event, so call it once per level-up.
void GUICarvingResult::SetInfoUpgradeStoneAfter() {
  if (!m_NewItem || m_SocketIndex < 1 || m_SocketIndex > 3) return;
  const ForgeSocketInfo socket = GUICarvingInfo::Sockets(*m_NewItem)[static_cast<size_t>(m_SocketIndex - 1)];
  // The item's record may or may not have been updated yet. With OldLevel 2, a record still at 2
  // shows 3, and one already at 3 also shows 3. This holds only if OldLevel is the level before
  // the level-up.
  m_ShownLevel = socket.Lv == OldLevel ? socket.Lv + 1 : socket.Lv;
  if (GUIContentSlot* icon = ItemIcon.Get()) icon->SetInfo(m_NewItem);
  const DBC_Item* stone = forge::StoneItem(socket.Socket);
  if (stone)
    if (GUIKavraFont* name = StoneName.Get())
      name->SetText(Type_UIGameString::Forge_ItemCarving_ResultLevel, m_ShownLevel, Colored(*stone));
  if (const DBC_Item_HolyStone* row = forge::StoneRow(socket.Socket, m_ShownLevel))
    if (GUIKavraFont* comment = StoneCurrentComment.Get()) comment->SetText(forge::StoneScript(*row, holystoneTag));
  if (stone) forge::TrackEquipment("신석각인_강화", {forge::ItemTriple(*m_NewItem), forge::RowPair(*stone)});
}

// Gives back only the stone slot; the item icon was passed in by the caller and is not freed here.
void GUICarvingResult::Close() {
  if (GUIItemSlot* slot = StoneSlot.Get()) GItemIconMgr::FreeItemIcon(slot);
  StoneSlot.Reset();
}
