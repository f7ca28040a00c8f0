/*
 * Drives the storage page, where a bag half and a storage half each list their items and the page
 * around them switches between single moves and a selection mode. Picking a slot opens an item
 * popup whose centre button checks the item, asks for an amount if it is a real stack, and sends a
 * swap request. The selection mode instead reads the picked slots from GItemMgr and sends them
 * together. Nothing is moved locally: each half rebuilds its list from GItemMgr in RefreshUI,
 * which Init registers as a refresh action and Close removes. Each half also calls back into the
 * page when its selection may have changed, which keeps the send button up to date.
 */
#include "ui/items/GUIStoreHouse.h"

#include <algorithm>
#include <array>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/WidgetCollider.h"
#include "core/GFormat.h"
#include "masterdata/enumtables/DBC_Type_ItemStorage.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_StorageSlot.h"
#include "net/GTCPSender.h"
#include "net/protocol/GItemData.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "player/items/GStoreInfo.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GUIPopupRandomBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIBagList.h"
#include "ui/items/GUICharSlot.h"
#include "ui/items/GUIItemSort.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/GUISwitchGameObject.h"

namespace {

using ItemPtr = std::shared_ptr<GItem>;
constexpr const char* kSendSound = "SO_Ui_Btn_Click_Confirm_01";

void Notice(Type_UIGameString title, Type_UIGameString text, std::function<void()> ok = {}) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(MessageBoxType::Only_OK, title, text, std::move(ok));
}

std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  return loc ? loc->FindByUIString(id) : std::string();
}

void SelectCountText(GUIKavraFont* label, size_t selected) {
  // A label that is not active in the hierarchy is left untouched, so its object has to be
  // switched on before the count is refreshed.
  if (!label || !label->gameObject()->activeInHierarchy()) return;
  if (selected > 0) label->SetText(Type_UIGameString::Warehouse_SelectItem, static_cast<int32_t>(selected));
  else label->SetText(Type_UIGameString::Warehouse_SelectGuide);
}

// The move of one item (or part of a stack) between the sides, after the checks.
bool MoveChecks(const ItemPtr& item, bool fromStore) {
  if (!item) return false;
  // The Store flag must agree with the side the move starts from; a storage item handed to
  // BagToStore, for instance, is logged and refused.
  if (item->HasFlags(ItemFlags::Store) != fromStore) {
    GLog::LogWarning("Can not make this case");
    return false;
  }
  return !GItemMessage::HasError(item, false, true);
}

// Calls confirm at once for an unstackable item or a stack of one, so a single potion goes
// straight through with 1. A stack of 20 opens the divide window instead, and confirm is handed to
// it to be run later. If that window can't be shown, confirm is not called and nothing moves.
void AskAmount(const ItemPtr& item, std::function<void(int32_t)> confirm) {
  const bool stack = item->ItemTable && item->ItemTable->Stackable && item->GetStackCount() >= 2;
  if (!stack) {
    confirm(item->GetStackCount());
    return;
  }
  GUIMgr* ui = GUIMgr::Get();
  auto* divide = ui ? ui->ShowUI<GUIWindowPopupItemDivide>() : nullptr;
  if (divide)
    divide->ShowPopupByStringOne(item->GetStackCount(), Type_UIGameString::Item_Info_PopUp_StackableSend,
                                 std::move(confirm));
}

// Every item slot under the list gets the half's state and callbacks.
template <class Slot, class Half>
void BindSlots(GUIScrollView* list, Half* half) {
  GUIBagList::BindSlots<Slot>(
      list, half->m_CurState, [half](const ItemPtr& item) { half->SlotSelect(item); },
      [half] { half->ChangeSelectCount(); });
}

using GUIBagList::FillRow;
using GUIBagList::SortWithMenu;

}  // namespace

// ---------------------------------------------------------------------------
// The bag half

GUIStoreHouseBag::GUIStoreHouseBag() : m_Refresh(engine::Action::Bind(this, &GUIStoreHouseBag::RefreshUI)) {}

Type_ItemInven GUIStoreHouseBag::BagCategory(ContentsType type) { return GItemMgr::GetItemInvenByContentsType(type); }

GLocalSortType GUIStoreHouseBag::SortPosition(ContentsType type) { return GUIBagList::SortPosition(type); }

void GUIStoreHouseBag::Init(std::function<void()> refresh) {
  GItemMgr* items = GItemMgr::Get();
  if (items) {
    items->ClearInventorySelects();
    // Removing before adding keeps a single registration when Init runs again without a Close in
    // between.
    items->RemoveRefreshAction(m_Refresh);
    items->AddRefreshAction(m_Refresh);
  }
  // Stored before SelectTab, because the redraw it starts ends in ChangeSelectCount, which already
  // calls this callback.
  m_RefreshAction = std::move(refresh);
  m_CurState = Type_ItemSlotState::Custom;
  SelectTab(0);
}

void GUIStoreHouseBag::Close() {
  if (GItemMgr::IsSafe()) GItemMgr::Get()->RemoveRefreshAction(m_Refresh);
}

void GUIStoreHouseBag::SelectTab(int index) {
  // An index outside the tab range changes nothing, so m_ContentType stays on the last valid tab.
  if (index < 0 || index >= GUIBagList::kTabCount) return;
  m_ContentType = GUIBagList::kTabs[index];
  for (size_t i = 0; i < ItemTypeTab.size(); ++i)
    if (engine::GameObject* tab = ItemTypeTab[i].Get()) tab->SetActive(static_cast<int>(i) == index);
  RefreshUI();
}

void GUIStoreHouseBag::SetState(Type_ItemSlotState state) {
  // The state has to be set before RefreshUI, which hands it to the slots through BindSlots.
  m_CurState = state;
  ChangeSelectCount();
  RefreshUI();
}

// Consumables have a scroll view of their own; the other tabs share m_ScrollView.
GUIScrollView* GUIStoreHouseBag::ShownList() const {
  return m_ContentType == ContentsType::Consumeable ? m_ScrollView_Consumable.Get() : m_ScrollView.Get();
}

void GUIStoreHouseBag::RefreshUI() {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  m_Item = items->GetTypeItems(m_ContentType, false);
  // The menu gets RefreshUI as its callback, so a new sort choice fetches the items again and
  // sorts the fresh list.
  SortWithMenu(Sorter.Get(), m_Item, m_ContentType, SortPosition(m_ContentType), [this] { RefreshUI(); });
  GUIScrollView* shown = ShownList();
  for (GUIScrollView* list : {m_ScrollView.Get(), m_ScrollView_Consumable.Get()})
    if (list) list->gameObject()->SetActive(list == shown);
  if (shown) {
    shown->SetScrollItem(static_cast<int>(m_Item.size()),
                         [this](engine::GameObject* row, int wrapIndex, int realIndex) {
                           // The rows read m_Item through this half, so the list must be fetched
                           // and sorted before the scroll view is filled.
                           FillRow<GUIItemSlot>(row, wrapIndex, realIndex, m_Item);
                         },
                         TypeScollReset::Top, 0);
    BindSlots<GUIItemSlot>(shown, this);
  }
  // This also runs the page's callback, so every completed redraw of the half updates the send
  // button as well.
  ChangeSelectCount();
  const Type_ItemInven tab = BagCategory(m_ContentType);
  if (GUIKavraFont* title = CategoryTitle.Get())
    title->SetText(Type_UIGameString::CharMenu_Equipment_SlotCount, items->GetCurContentTypeCurCount(tab),
                   items->GetCurContentTypeMaxCount(tab));
}

// The selection itself lives in GItemMgr; this half only reads its size. The page is told even
// when the count label is hidden, since SelectCountText skips just the text.
void GUIStoreHouseBag::ChangeSelectCount() {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  SelectCountText(SelectCount.Get(), items->GetInventorySelects().size());
  if (m_RefreshAction) m_RefreshAction();
}

void GUIStoreHouseBag::SlotSelect(const ItemPtr& item) {
  if (!item || !item->ItemTable) return;
  GItemPopupMgr* popups = GItemPopupMgr::Get();
  // The popup can outlast this half, so its button holds a Ref and tests it before use instead of
  // relying on this.
  const engine::Ref<GUIStoreHouseBag> self(this);
  // Consumables open in the random box popup, whose centre button belongs to the shell that owns
  // the popup part, so it is set there and not on a button bar.
  if (GItemMgr::InvenTab(item->ItemTable) == Type_ItemInven::Consumable) {
    // The box popup's centre button sends it to the warehouse, also after a refresh.
    auto* part = dynamic_cast<GUIPopupRandomBox*>(popups->ShowRandomPopup(Type_ItemPopup::Right, item));
    if (auto* shell = part ? dynamic_cast<GUIWndRandomBoxShell*>(part->owner()) : nullptr)
      shell->SetCenterButtonCustom(GLocalizeMgr::Get()->FindByUIString(Type_UIGameString::Send),
                                   [self](const ItemPtr& i) {
                                     if (self) self->BagToStore(i);
                                   });
    return;
  }
  auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(popups->ShowItemPopup(Type_ItemPopup::Right, item, {}));
  if (!bar) return;
  bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Default, item);
  bar->SetCenter(Type_UIGameString::Send,
                 [self](const ItemPtr& i) {
                   if (self) self->BagToStore(i);
                 },
                 false, kSendSound);
}

void GUIStoreHouseBag::BagToStore(const ItemPtr& item) {
  // The amount callback carries only a number, so the item is kept here for BagToStoreConfirm to
  // pick up.
  selectItem = item;
  if (!MoveChecks(item, false)) return;
  const engine::Ref<GUIStoreHouseBag> self(this);
  AskAmount(item, [self](int32_t n) {
    if (self) self->BagToStoreConfirm(n);
  });
}

void GUIStoreHouseBag::BagToStoreConfirm(int32_t count) {
  // The local copy keeps the item alive until the request is sent, whatever closing the popup does
  // to selectItem.
  const ItemPtr item = selectItem;
  GStoreInfo* store = GStoreInfo::Get();
  if (!item || !item->ItemTable || !store) return;
  // Only unstackable items are checked for room here; a stackable one goes to the server without
  // this test. On a lack of room the function returns before the popup is hidden and before
  // selectItem is cleared.
  if (!item->ItemTable->Stackable && store->GetEmptyStoreSlotCount() < count) {
    Notice(Type_UIGameString::Confirm, Type_UIGameString::Warehouse_WarehouseSlotLackPopUp_Contents);
    return;
  }
  if (GItemPopupMgr* popups = GItemPopupMgr::Get()) popups->HideItemPopup();
  // The bag slot comes second and the storage slot third; -1 fills the side for which no slot is
  // named. StoreToBagConfirm passes them the other way round.
  GTCPSender::ItemSwapAmount(count, item->GetSlot(), -1);
  selectItem.reset();
}

void GUIStoreHouseBag::SelectItemToStore() {
  GItemMgr* items = GItemMgr::Get();
  if (!items || items->GetInventorySelects().empty()) return;
  for (int32_t slot : items->GetInventorySelects()) {
    const ItemPtr item = items->GetInventoryItem(slot);
    // All or nothing: one slot that no longer holds a bag item cancels the whole request, so no
    // partial selection is sent.
    if (!item || item->HasFlags(ItemFlags::Store)) return;
  }
  GTCPSender::ChangeItemStoreAndInven(items->GetInventorySelects(), {});
}

void GUIStoreHouseBag::OnAddSlot() {
  const Type_ItemInven tab = BagCategory(m_ContentType);
  if (tab == Type_ItemInven::None) return;
  // The request is handed to CanAddSlot as a callback instead of being sent here. It captures the
  // category by value, so changing the tab meanwhile doesn't change which category is extended.
  if (GItemMgr* items = GItemMgr::Get()) items->CanAddSlot(tab, [tab] { GTCPSender::InvenAddSlot(tab); });
}

// ---------------------------------------------------------------------------
// The storage half

GUIStoreHouseStore::GUIStoreHouseStore() : m_Refresh(engine::Action::Bind(this, &GUIStoreHouseStore::RefreshUI)) {}

// Mirrors the bag's Init, but the storage has no tabs, so it redraws directly. The callback is
// again stored before the first redraw needs it.
void GUIStoreHouseStore::Init(std::function<void()> refresh) {
  if (GItemMgr* items = GItemMgr::Get()) {
    items->ClearStoreSelects();
    items->RemoveRefreshAction(m_Refresh);
    items->AddRefreshAction(m_Refresh);
  }
  m_RefreshAction = std::move(refresh);
  m_CurState = Type_ItemSlotState::Custom;
  RefreshUI();
}

void GUIStoreHouseStore::Close() {
  if (GItemMgr::IsSafe()) GItemMgr::Get()->RemoveRefreshAction(m_Refresh);
}

void GUIStoreHouseStore::SetState(Type_ItemSlotState state) {
  m_CurState = state;
  ChangeSelectCount();
  RefreshUI();
}

void GUIStoreHouseStore::RefreshUI() {
  GItemMgr* items = GItemMgr::Get();
  GStoreInfo* store = GStoreInfo::Get();
  if (!items || !store) return;
  // The storage is fetched as one mixed list, whatever bag category its items belong to.
  m_Item = items->GetTypeItems(ContentsType::Store, false);
  SortWithMenu(Sorter.Get(), m_Item, ContentsType::Store, GLocalSortType::Store, [this] { RefreshUI(); });
  if (GUIScrollView* list = m_ScrollView.Get()) {
    // One row per storage slot; the rows past the items are empty.
    list->SetScrollItem(store->StoreSlotMaxCount,
                        [this](engine::GameObject* row, int wrapIndex, int realIndex) {
                          FillRow<GUICharSlot>(row, wrapIndex, realIndex, m_Item);
                        },
                        TypeScollReset::Top, 0);
    BindSlots<GUICharSlot>(list, this);
  }
  ChangeSelectCount();
  if (GUIKavraFont* count = ItemCount.Get())
    count->SetText(Type_UIGameString::Warehouse_WarehouseWindow_Slot, store->StoreSlotCurCount,
                   store->StoreSlotMaxCount);
}

void GUIStoreHouseStore::ChangeSelectCount() {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  SelectCountText(SelectCount.Get(), items->GetStoreSelects().size());
  if (m_RefreshAction) m_RefreshAction();
}

void GUIStoreHouseStore::SlotSelect(const ItemPtr& item) {
  if (!item) return;
  GItemPopupMgr* popups = GItemPopupMgr::Get();
  const engine::Ref<GUIStoreHouseStore> self(this);
  // Unlike the bag, the storage uses the ordinary item popup for consumables too, and opens it on
  // the left.
  auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(popups->ShowItemPopup(Type_ItemPopup::Left, item, {}));
  if (!bar) return;
  bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Custom, item);
  bar->SetCenter(Type_UIGameString::Send,
                 [self](const ItemPtr& i) {
                   if (self) self->StoreToBag(i);
                 },
                 true, kSendSound);
}

void GUIStoreHouseStore::StoreToBag(const ItemPtr& item) {
  // Kept for StoreToBagConfirm, as the amount callback brings no item with it.
  selectItem = item;
  if (!MoveChecks(item, true)) return;
  const engine::Ref<GUIStoreHouseStore> self(this);
  AskAmount(item, [self](int32_t n) {
    if (self) self->StoreToBagConfirm(n);
  });
}

void GUIStoreHouseStore::StoreToBagConfirm(int32_t count) {
  const ItemPtr item = selectItem;
  GItemMgr* items = GItemMgr::Get();
  if (!item || !item->ItemTable || !items) return;
  // Bag room is asked for by the item's table entry because the bag is split into categories: free
  // consumable slots don't help a weapon. The storage needs no such split and has one count of
  // empty slots.
  if (!item->ItemTable->Stackable && items->GetInventoryFreeSlot(item->ItemTable) < count) {
    Notice(Type_UIGameString::Confirm, Type_UIGameString::Warehouse_BagSlotLackPopUp_Contents);
    return;
  }
  if (GItemPopupMgr* popups = GItemPopupMgr::Get()) popups->HideItemPopup();
  GTCPSender::ItemSwapAmount(count, -1, item->GetSlot());
  selectItem.reset();
}

void GUIStoreHouseStore::SelectItemToStore() {
  GItemMgr* items = GItemMgr::Get();
  if (!items || items->GetStoreSelects().empty()) return;
  for (int32_t slot : items->GetStoreSelects()) {
    const ItemPtr item = items->GetStoreItem(slot);
    // As in the bag, one stale slot cancels the whole request. The picked slots go in the second
    // list, which is the storage side.
    if (!item || !item->HasFlags(ItemFlags::Store)) return;
  }
  GTCPSender::ChangeItemStoreAndInven({}, items->GetStoreSelects());
}

void GUIStoreHouseStore::AddSlot() {
  const DBC_Type_ItemStorage* storage = DBC_Type_ItemStorage::GetById(Type_ItemStorage::Storage);
  GStoreInfo* info = GStoreInfo::Get();
  if (!storage || !info) return;
  // The lookup takes the number of slots gained beyond the basic ones: with a basic size of 30 and
  // a present maximum of 40 it gets 10. A null step means the storage can't be extended further.
  const DBC_Item_StorageSlot* step = DBC_Item_StorageSlot::NextStep(info->StoreSlotMaxCount - storage->BasicSlot);
  GUtil_MessageBox* box = GUtil_MessageBox::Get();
  if (!box) return;
  if (!step) {
    box->Show(MessageBoxType::Only_OK, std::string("알림"),
              UIText(Type_UIGameString::Warehouse_NoExtensionPopUp_Contents));
    return;
  }
  GUserDataMgr* user = GUserDataMgr::Get();
  // Missing user data is handled like too few crystals. Having exactly the price is enough.
  if (!user || user->Crystal < step->CrystalCount) {
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Warehouse_CrystalLackPopUp_Title,
              Type_UIGameString::Warehouse_CrystalLackPopUp_Contents, [] { GUtil::OpenCrystalShop(); });
    return;
  }
  // The price only goes into the question; the request sent on confirmation carries no amount.
  box->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warehouse_WarehouseSlotBuyPopUp_Identify,
            GFormat::Format(UIText(Type_UIGameString::Warehouse_WarehouseSlotBuyPopUp_Contents),
                            step->CrystalCount),
            [] { GTCPSender::StoreAddSlot(); });
}

// ---------------------------------------------------------------------------
// The page

void GUIStoreHouse::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Notices stay paused while the page is open, so onClose has to lift the pause again.
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIStoreHouse>(true);
  if (GUISwitchGameObject* sw = Switch.Get()) sw->ShowFirst();
  const engine::Ref<GUIStoreHouse> self(this);
  auto refresh = [self] {
    if (self) self->RefreshUI();
  };
  if (GUIStoreHouseBag* bag = Bag.Get()) bag->Init(refresh);
  if (GUIStoreHouseStore* store = Store.Get()) store->Init(refresh);
  // Runs after both Init calls, so the redraws it starts already find the page callback in place.
  // It also brings the mode objects and slot states to the default, whatever mode the page was
  // left in.
  OnChangeDeselectMode();
}

void GUIStoreHouse::onClose() {
  GUIWndBase::onClose();
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIStoreHouse>(false);
  // Only the halves' own refresh callbacks go; the item popups keep theirs.
  if (GUIStoreHouseBag* bag = Bag.Get()) bag->Close();
  if (GUIStoreHouseStore* store = Store.Get()) store->Close();
}

// The numbers 0 to 4 passed by these five handlers index both GUIBagList::kTabs and ItemTypeTab,
// so a change of order in one must be made in all three.
void GUIStoreHouse::OnWeapon() {
  if (GUIStoreHouseBag* bag = Bag.Get()) bag->SelectTab(0);
}
void GUIStoreHouse::OnDefence() {
  if (GUIStoreHouseBag* bag = Bag.Get()) bag->SelectTab(1);
}
void GUIStoreHouse::OnAccessory() {
  if (GUIStoreHouseBag* bag = Bag.Get()) bag->SelectTab(2);
}
void GUIStoreHouse::OnAvatar() {
  if (GUIStoreHouseBag* bag = Bag.Get()) bag->SelectTab(3);
}
void GUIStoreHouse::OnConsumable() {
  if (GUIStoreHouseBag* bag = Bag.Get()) bag->SelectTab(4);
}

void GUIStoreHouse::OnChangeSelectMode() {
  // The mode objects are switched first because SetState writes the selection counts, and a count
  // label still inactive at that moment would be skipped.
  if (engine::GameObject* g = DefaultMode.Get()) g->SetActive(false);
  if (engine::GameObject* g = SelectMode.Get()) g->SetActive(true);
  if (GUIStoreHouseStore* store = Store.Get()) store->SetState(Type_ItemSlotState::StoreSelectMode);
  if (GUIStoreHouseBag* bag = Bag.Get()) bag->SetState(Type_ItemSlotState::InventorySelectMode);
}

void GUIStoreHouse::OnChangeDeselectMode() {
  if (engine::GameObject* g = DefaultMode.Get()) g->SetActive(true);
  if (engine::GameObject* g = SelectMode.Get()) g->SetActive(false);
  if (GItemMgr* items = GItemMgr::Get()) {
    // Cleared before the SetState calls, which read these selections again; otherwise the old
    // counts would be written and the send button would stay enabled.
    items->ClearInventorySelects();
    items->ClearStoreSelects();
  }
  if (GUIStoreHouseStore* store = Store.Get()) store->SetState(Type_ItemSlotState::Custom);
  if (GUIStoreHouseBag* bag = Bag.Get()) bag->SetState(Type_ItemSlotState::Custom);
}

void GUIStoreHouse::RefreshUI() {
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  const bool s = !items->GetStoreSelects().empty();
  const bool b = !items->GetInventorySelects().empty();
  // Picks in the storage alone mean sending to the bag, picks in the bag alone mean sending to the
  // warehouse, and picks on both sides mean an exchange.
  const Type_UIGameString text = s && b  ? Type_UIGameString::Warehouse_WarehouseWindow_ItemShift
                                 : s     ? Type_UIGameString::Warehouse_WarehouseWindow_BagSend
                                 : b     ? Type_UIGameString::Warehouse_WarehouseWindow_WarehouseSend
                                         : Type_UIGameString::Warehouse_WarehouseWindow_SelectSend;
  if (GUIKavraFont* label = SelectModeText.Get()) label->SetText(text);
  // With nothing picked the button takes no touch.
  if (engine::WidgetCollider* touch = ItemSwapCollider.Get()) touch->SetEnabled(s || b);
}

// Works out the net room the whole exchange needs before sending it, so items leaving make room
// for those arriving. With a full weapon category, two weapons going out and two coming in give a
// counter of 0, which passes with no free slot.
void GUIStoreHouse::SendButton() {
  GItemMgr* items = GItemMgr::Get();
  GStoreInfo* store = GStoreInfo::Get();
  if (!items || !store) return;
  // Per bag category: slots the move takes (+) or frees (-) in the bag.
  std::array<int32_t, 6> counter{};
  // Tells whether a list already holds an item of the same table id on the given side. A stackable
  // item is then expected to join it and need no slot of its own there.
  auto kindIn = [](const std::vector<ItemPtr>& list, int32_t tableId, bool stored) {
    return std::any_of(list.begin(), list.end(), [&](const ItemPtr& i) {
      return i && i->GetTableId() == tableId && i->HasFlags(ItemFlags::Store) == stored;
    });
  };
  const std::vector<ItemPtr> stored = items->GetTypeItems(ContentsType::Store, false);
  const std::vector<ItemPtr>& bagItems = items->GetInventoryList();
  for (int32_t slot : items->GetInventorySelects()) {
    const ItemPtr item = items->GetInventoryItem(slot);
    // A slot that is empty or has changed sides ends the whole send without a request.
    if (!item || !item->ItemTable || item->HasFlags(ItemFlags::Store)) return;
    if (item->ItemTable->Stackable && kindIn(stored, item->GetTableId(), true)) continue;
    // The category's numeric value is the index into counter, and the check below casts it back,
    // so the categories of movable items must lie between 0 and 5.
    --counter[static_cast<size_t>(GItemMgr::InvenTab(item->ItemTable))];
  }
  for (int32_t slot : items->GetStoreSelects()) {
    const ItemPtr item = items->GetStoreItem(slot);
    if (!item || !item->ItemTable || !item->HasFlags(ItemFlags::Store)) return;
    if (item->ItemTable->Stackable && kindIn(bagItems, item->GetTableId(), false)) continue;
    ++counter[static_cast<size_t>(GItemMgr::InvenTab(item->ItemTable))];
  }
  int32_t sum = 0;
  for (size_t c = 0; c < counter.size(); ++c) {
    // Each category is checked alone, since free slots in one can't serve another. Two weapons out
    // and three in give 1, so one free weapon slot is needed; a negative counter needs none.
    if (counter[c] > items->GetInventoryFreeSlot(static_cast<Type_ItemInven>(c))) {
      Notice(Type_UIGameString::Confirm, Type_UIGameString::Item_Info_PopUp_SendInventoryFull);
      return;
    }
    sum += counter[c];
  }
  // The sum is the net number of slots taken in the bag, so its negative is what the storage must
  // take in. Five items sent to storage and two brought back give -3, so three empty storage slots
  // are needed; a positive sum needs none.
  if (store->GetEmptyStoreSlotCount() < -sum) {
    Notice(Type_UIGameString::Confirm, Type_UIGameString::Item_Info_PopUp_SendWarehouseFull);
    return;
  }
  GTCPSender::ChangeItemStoreAndInven(items->GetInventorySelects(), items->GetStoreSelects());
}

void GUIStoreHouse::SwitchButton() {
  if (GUISwitchGameObject* sw = Switch.Get()) sw->Change();
}

void GUIWndStore::onCreate() {
  // The layer and the prefab path are set before the base onCreate, so they are in place when it
  // runs.
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Char_StoreHouse"));
  GUIWindow::onCreate();
}

bool GUIWndStore::onBack() {
  GUIWindow::onBack();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return false;
}
