#pragma once
// The list side the forge's item pages (reinforcement, promotion) share: the
// weapon or protection items of the bag in a sorted scroll list, the main
// item's big slot on the info panel, the page's mode (no main item, or one
// chosen: Select) and the list's refresh on every change of the bag.
//
// A page derives as `class GUIPromotion : public GUIForgeItemPage<GUIPromotion,
// GUIPromotionInfo>` and keeps its own described fields; the shared code reads
// from the page:
//   ItemScrollView, ForgeCategory, Sort, m_NoItemGuideLabel  its list's parts
//   Info()                      its info panel (null while unbound)
//   SetChangeMode(mode)         the mode, and what the page shows with it
//   BindSlot(slot)              a list slot's actions and state
//   ChangeScroll(row, w, r)     a list row filled (BindRow does the shared part)
//   GetConvertType(kind)        the sort menu's position of a list kind
//   OnCancel()                  the back or close key
//   kCategoryLeavesSelection    a category tab with a main item chosen starts
//                               the page over (true) or is ignored (false)
//   IsValidCondition()          optional: drops what the page cannot take
// and from the panel: ResetData(), SetItemIcon(slot), SetItemIconEmpty(),
// GetMainItem(), m_ItemSelectState and, optional, Close() (its own icons and
// effects, on the page's close).
// The definitions are in GUIForgeItemPageImpl.h, instantiated by each page.

#include <memory>
#include <vector>

#include "engine/Delegate.h"
#include "player/items/ContentsType.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "ui/forge/GForgeTypes.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/Type_ItemSlotState.h"

class GItem;
class GUIContentSlot;

template <class Page, class Info>
class GUIForgeItemPage : public GUIWndBase {
 public:
  using ItemPtr = std::shared_ptr<GItem>;

  std::vector<ItemPtr> m_Item;
  GForgeMode m_Mode = GForgeMode::None;
  ContentsType m_ContentType = ContentsType::WeaponMenu;
  Type_ItemCategory m_Category = Type_ItemCategory::Weapon;

  void onShow(const ObjectArray& param) override;
  void onClose() override;
  void Close(bool bDelete) override;

  void ResetData();
  void OnSetSlot();
  void ChangeCategory(Type_ItemCategory type);
  void OnWeaponCategory();
  void OnArmorCategory();
  void GetItemData(ContentsType type);
  void RefreshList();
  void RemoveMainItem(const ItemPtr& item);
  void OnResetBtnEvt();
  ItemPtr GetMainItem() const;
  GForgeMode GetCurrentMode() const { return m_Mode; }
  void RemoveItemList(const ItemPtr& item);
  void SortItemList(Type_ItemCategory type);
  void SlotChangeState(Type_ItemSlotState state);

 protected:
  GUIForgeItemPage();

  // The row's slot filled with its item and bound (BindSlot); null without one.
  GUIContentSlot* BindRow(engine::GameObject* row, int wrapIndex, int realIndex);
  // The list of the main item's own category, without the main item.
  void ListCategoryOf(const ItemPtr& item);

 private:
  Page& Self() { return static_cast<Page&>(*this); }
  const Page& Self() const { return static_cast<const Page&>(*this); }
  void ListKind(ContentsType type, Type_ItemCategory category);

  engine::Action m_Refresh;
};
