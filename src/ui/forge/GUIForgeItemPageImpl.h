/*
 * Fills and redraws a forge page's item list and starts the page over when it is shown or its main
 * item is dropped. Showing leads through ResetData and ChangeCategory to ListKind, where
 * GetItemData reads the bag into m_Item and RefreshList sorts and draws it. m_Mode gates that
 * path: a category is listed just in mode None. The info panel holds the main item, so the code
 * asks it through GetMainItem and keeps that item out of m_Item.
 */
#pragma once
// The definitions of GUIForgeItemPage, for the page that instantiates it
// (`template class GUIForgeItemPage<GUIPromotion, GUIPromotionInfo>;`).

#include <algorithm>

#include "ui/forge/ForgeList.h"
#include "ui/forge/ForgeText.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/forge/GUIForgeItemPage.h"
#include "ui/forge/GUIWindowForge.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/scroll/GUIScrollView.h"

template <class Page, class Info>
GUIForgeItemPage<Page, Info>::GUIForgeItemPage()
    : m_Refresh(engine::Action::Bind(this, &GUIForgeItemPage::RefreshList)) {}

// The category is set before ResetData, because ResetData lists whatever m_Category holds.
// Removing the refresh action before adding it keeps it registered once when the page is shown
// twice without a close.
template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::onShow(const ObjectArray& param) {
  GUIWndBase::onShow(param);
  m_Category = Type_ItemCategory::Weapon;
  ResetData();
  if (GItemMgr* items = GItemMgr::GetIfSafe()) {
    items->RemoveRefreshAction(m_Refresh);
    items->AddRefreshAction(m_Refresh);
  }
  if (GNoticePopupMgr::IsSafe()) GNoticePopupMgr::Get()->SetPause<Page>(true);
}

// The refresh action comes off first, so clearing the selections further down cannot redraw a list
// that is closing.
template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::onClose() {
  GUIWndBase::onClose();
  GItemMgr* items = GItemMgr::GetIfSafe();
  if (items) items->RemoveRefreshAction(m_Refresh);
  if (Info* info = Self().Info()) {
    info->ResetData();
    info->SetItemIconEmpty();
    // A panel type without a Close() still compiles; the call exists just for those that have one.
    if constexpr (requires(Info& i) { i.Close(); }) info->Close();
  }
  if (items) {
    items->ClearInventorySelects();
    items->ClearPopupItem();
  }
  if (GNoticePopupMgr::IsSafe()) GNoticePopupMgr::Get()->SetPause<Page>(false);
}

template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::Close(bool) {
  Self().OnCancel();
}

// SetChangeMode(None) has to come before ChangeCategory: ListKind returns without listing in
// another mode, and on a page with kCategoryLeavesSelection a mode still at Select would call back
// into ResetData without end.
template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::ResetData() {
  OnSetSlot();
  if (Info* info = Self().Info()) info->ResetData();
  Self().SetChangeMode(GForgeMode::None);
  ChangeCategory(m_Category);
}

template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::OnSetSlot() {
  Info* info = Self().Info();
  // A chosen main item keeps its icon; the slot gets a new empty one when the panel has none.
  if (!info || info->GetMainItem()) return;
  info->SetItemIconEmpty();
  info->SetItemIcon(GItemIconMgr::AllocItemIcon(GItemSlotType::Big, gameObject(), gameObject()));
}

// The mark is set here too, since ListKind returns before its own SetStatus while a main item
// stays chosen. A category other than these two is stored but lists nothing.
template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::ChangeCategory(Type_ItemCategory type) {
  m_Category = type;
  GUIForgeCategory* marks = Self().ForgeCategory.Get();
  if (type == Type_ItemCategory::Protection) {
    OnArmorCategory();
    if (marks) marks->SetStatus(Type_ItemCategory::Protection);
  } else if (type == Type_ItemCategory::Weapon) {
    OnWeaponCategory();
    if (marks) marks->SetStatus(Type_ItemCategory::Weapon);
  }
}

template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::OnWeaponCategory() {
  ListKind(ContentsType::WeaponMenu, Type_ItemCategory::Weapon);
}

template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::OnArmorCategory() {
  ListKind(ContentsType::DefenceMenu, Type_ItemCategory::Protection);
}

template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::ListKind(ContentsType type, Type_ItemCategory category) {
  if constexpr (Page::kCategoryLeavesSelection) {
    if (m_Mode == GForgeMode::Select) ResetData();  // back to no main item
  }
  if (m_Mode != GForgeMode::None) return;
  GetItemData(type);
  RefreshList();
  if (GUIForgeCategory* marks = Self().ForgeCategory.Get()) marks->SetStatus(category);
}

// Reads the bag anew but draws nothing, so RefreshList has to follow. The page's own filter runs
// before the main item is taken out: five weapons with one of them chosen leave four in the list.
template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::GetItemData(ContentsType type) {
  m_ContentType = type;
  GItemMgr* items = GItemMgr::GetIfSafe();
  m_Item = items ? items->GetTypeItems(type, true) : std::vector<ItemPtr>{};
  if constexpr (requires(Page& p) { p.IsValidCondition(); }) Self().IsValidCondition();
  if (ItemPtr main = GetMainItem()) RemoveItemList(main);
}

// Sorts and draws m_Item as it stands, without reading the bag. The sort menu gets this same
// method as its callback, so a new order redraws the list from the top.
template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::RefreshList() {
  Page& page = Self();
  forge::Show(page.m_NoItemGuideLabel, m_Item.empty());
  forgelist::Sort(page.Sort.Get(), m_Item, m_ContentType, Page::GetConvertType(m_ContentType),
                  [this] { RefreshList(); });
  GUIScrollView* list = page.ItemScrollView.Get();
  if (!list) return;
  list->SetScrollItem(static_cast<int>(m_Item.size()),
                      [this](engine::GameObject* row, int wrapIndex, int realIndex) {
                        Self().ChangeScroll(row, wrapIndex, realIndex);
                      },
                      TypeScollReset::Top, 0);
  // Slots are bound once more after the fill, so BindSlot must bear being called twice on the same
  // slot.
  for (GUIContentSlot* slot : list->gameObject()->GetComponentsInChildren<GUIContentSlot>(true)) page.BindSlot(*slot);
}

template <class Page, class Info>
GUIContentSlot* GUIForgeItemPage<Page, Info>::BindRow(engine::GameObject* row, int wrapIndex, int realIndex) {
  GUIContentSlot* slot = forgelist::FillRow<GUIContentSlot>(row, wrapIndex, realIndex, m_Item);
  if (slot) Self().BindSlot(*slot);
  return slot;
}

// Needs a non-null item. Unlike ListKind it ignores the mode, so it also works while an item is
// chosen, and it leaves the drawing to the caller.
template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::ListCategoryOf(const ItemPtr& item) {
  m_Category = item->GetCategory();
  GetItemData(m_Category == Type_ItemCategory::Protection ? ContentsType::DefenceMenu : ContentsType::WeaponMenu);
  if (GUIForgeCategory* marks = Self().ForgeCategory.Get()) marks->SetStatus(m_Category);
}

template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::RemoveMainItem(const ItemPtr&) {
  OnResetBtnEvt();
}

template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::OnResetBtnEvt() {
  if (GItemMgr::IsSafe()) GItemMgr::Get()->ClearInventorySelects();
  ResetData();
}

template <class Page, class Info>
std::shared_ptr<GItem> GUIForgeItemPage<Page, Info>::GetMainItem() const {
  const Info* info = Self().Info();
  return info ? info->GetMainItem() : nullptr;
}

// Compares pointers, not contents: another item with the same data stays, and an item not in the
// list changes nothing.
template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::RemoveItemList(const ItemPtr& item) {
  std::erase(m_Item, item);
}

// Reads and draws the list whatever the mode is, and leaves m_Category and the tab marks alone.
template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::SortItemList(Type_ItemCategory type) {
  if (type == Type_ItemCategory::Protection) GetItemData(ContentsType::DefenceMenu);
  else if (type == Type_ItemCategory::Weapon) GetItemData(ContentsType::WeaponMenu);
  else return;
  RefreshList();
}

template <class Page, class Info>
void GUIForgeItemPage<Page, Info>::SlotChangeState(Type_ItemSlotState state) {
  forgelist::SetState(Self().ItemScrollView.Get(), state);
}
