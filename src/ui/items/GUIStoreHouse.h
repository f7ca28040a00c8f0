#pragma once
// The storage page of the character window: the bag (five tabs, as on the
// equipment page) beside the storage. One item, or part of a stack, moves
// through its item popup's centre button; several move at once in the
// selection mode; bag and storage slots can be bought. Storage items are the
// item store's items with the Store flag.
//
// The page checks what it can before a request is sent; the item handlers
// update the item store, whose refresh callbacks (the halves' own, dropped
// again when the page closes) redraw the halves. Each half has its sort menu;
// its list opens sorted by the choice stored for its sort position.

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/Delegate.h"
#include "player/items/ContentsType.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "masterdata/types/Type_ItemInven.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/items/GUIItemSlot.h"

namespace engine {
class WidgetCollider;
}
class GItem;
class GUIItemSort;
class GUIKavraFont;
class GUIScrollView;
class GUISwitchGameObject;

class GUIStoreHouseBag : public engine::Behaviour {
 public:
  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<GUIScrollView> m_ScrollView_Consumable;
  engine::Ref<GUIKavraFont> CategoryTitle;
  engine::Ref<GUIKavraFont> SelectCount;
  engine::Ref<GUIItemSort> Sorter;
  std::vector<engine::Ref<engine::GameObject>> ItemTypeTab;
  BOOST_DESCRIBE_CLASS(GUIStoreHouseBag, (), (m_ScrollView, m_ScrollView_Consumable, CategoryTitle, SelectCount,
                                              Sorter, ItemTypeTab),
                       (), ())

  GUIStoreHouseBag();

  Type_ItemSlotState m_CurState = Type_ItemSlotState::Custom;
  std::vector<std::shared_ptr<GItem>> m_Item;
  ContentsType m_ContentType = ContentsType::WeaponMenu;
  std::function<void()> m_RefreshAction;
  std::shared_ptr<GItem> selectItem;

  static GLocalSortType SortPosition(ContentsType type);
  static Type_ItemInven BagCategory(ContentsType type);

  void Init(std::function<void()> refresh);
  void Close();
  void SelectTab(int index);
  void SetState(Type_ItemSlotState state);
  void RefreshUI();
  void ChangeSelectCount();
  void SlotSelect(const std::shared_ptr<GItem>& item);
  void BagToStore(const std::shared_ptr<GItem>& item);
  void BagToStoreConfirm(int32_t count);
  void SelectItemToStore();
  void OnAddSlot();
  void Final() {}

 private:
  GUIScrollView* ShownList() const;
  engine::Action m_Refresh;
};

class GUIStoreHouseStore : public engine::Behaviour {
 public:
  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<GUIKavraFont> ItemCount;
  engine::Ref<GUIKavraFont> SelectCount;
  engine::Ref<GUIItemSort> Sorter;
  BOOST_DESCRIBE_CLASS(GUIStoreHouseStore, (), (m_ScrollView, ItemCount, SelectCount, Sorter), (), ())

  GUIStoreHouseStore();

  Type_ItemSlotState m_CurState = Type_ItemSlotState::Custom;
  std::vector<std::shared_ptr<GItem>> m_Item;
  std::function<void()> m_RefreshAction;
  std::shared_ptr<GItem> selectItem;

  void Init(std::function<void()> refresh);
  void Close();
  void SetState(Type_ItemSlotState state);
  void RefreshUI();
  void ChangeSelectCount();
  void SlotSelect(const std::shared_ptr<GItem>& item);
  void StoreToBag(const std::shared_ptr<GItem>& item);
  void StoreToBagConfirm(int32_t count);
  void SelectItemToStore();
  void AddSlot();
  void Final() {}

 private:
  engine::Action m_Refresh;
};

class GUIStoreHouse : public GUIWndBase {
 public:
  engine::Ref<GUIStoreHouseBag> Bag;
  engine::Ref<GUIStoreHouseStore> Store;
  engine::Ref<GUISwitchGameObject> Switch;
  engine::Ref<engine::GameObject> DefaultMode;
  engine::Ref<engine::GameObject> SelectMode;
  engine::Ref<engine::WidgetCollider> ItemSwapCollider;
  engine::Ref<GUIKavraFont> SelectModeText;
  BOOST_DESCRIBE_CLASS(GUIStoreHouse, (), (Bag, Store, Switch, DefaultMode, SelectMode, ItemSwapCollider,
                                           SelectModeText),
                       (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;

  void OnWeapon();
  void OnDefence();
  void OnAccessory();
  void OnAvatar();
  void OnConsumable();
  void OnChangeSelectMode();
  void OnChangeDeselectMode();
  // Moves both selections at once, after the room checks.
  void SendButton();
  void SwitchButton();
  // The move button's label and touch by the two selections.
  void RefreshUI();
};

class GUIWndStore : public GUIWindow {
 public:
  void onCreate() override;
  // Closes the page; the key goes on to the character window.
  bool onBack() override;
};
