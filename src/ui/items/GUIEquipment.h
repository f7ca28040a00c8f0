#pragma once
// The equipment page of the character window: the bag in five tabs beside the
// avatar's fifteen worn slots around its 3D model, level and name, attack and
// defence, and the four equipment sets. From it the player opens item popups,
// sells several items at once, lets the client pick the best equipment, buys
// bag slots and opens the stat detail window.
//
// The page keeps no item state of its own: every refresh reads the item store.
// Requests go out at once and are not waited for; the item handlers update the
// item store, whose refresh callback (the page's own, dropped again when the
// page closes) redraws the page.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/Delegate.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "player/items/ContentsType.h"
#include "player/items/GAutoEquipment.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/widgets/button/GUIButtonActive.h"

class GItem;
class GUI3dPlayer;
class GUI3dUITexture;
class GUICharSlot;
class GUIItemSort;
class GUIKavraFont;
class GUIScrollView;

class GUIEquipment : public GUIWndBase {
 public:
  using ItemPtr = std::shared_ptr<GItem>;
  static constexpr int kEquipSlotCount = 15;

  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<GUIScrollView> m_ScrollView_Consumable;
  std::vector<engine::Ref<engine::GameObject>> m_EquipSlotDummy;
  engine::Ref<GUIKavraFont> UserLevelAndID;
  engine::Ref<GUI3dUITexture> m_PreviewTexture;
  engine::Ref<GUIItemSort> Sorter;
  std::vector<engine::Ref<engine::GameObject>> ItemTypeTab;
  std::vector<engine::Ref<engine::GameObject>> EquipSet;
  engine::Ref<GUIKavraFont> EquipInfo;
  engine::Ref<GUIKavraFont> AtackValue;
  engine::Ref<GUIKavraFont> DefenceValue;
  engine::Ref<GUIKavraFont> CategorySlotCountLabel;
  engine::Ref<engine::GameObject> DefaultState;
  engine::Ref<engine::GameObject> SellingState;
  engine::Ref<engine::GameObject> StatDetailPos;
  BOOST_DESCRIBE_CLASS(GUIEquipment, (), (m_ScrollView, m_ScrollView_Consumable, m_EquipSlotDummy, UserLevelAndID,
                                          m_PreviewTexture, Sorter, ItemTypeTab, EquipSet, EquipInfo, AtackValue,
                                          DefenceValue, CategorySlotCountLabel, DefaultState, SellingState,
                                          StatDetailPos),
                       (), ())

  GUIEquipment();

  // The equipped-item icons, index = Type_EquipSlot - 1; empty until shown.
  std::vector<engine::Ref<GUICharSlot>> m_EquipSlot;
  GUIButtonActive m_ItemTabButtonActive;
  std::vector<ItemPtr> m_Item;
  ContentsType m_ContentType = ContentsType::WeaponMenu;
  bool m_SetScrollTop = true;
  engine::Ref<GUI3dPlayer> m_3dRender;
  GAutoEquipment autoEquip;
  engine::Ref<engine::GameObject> CharBackFx;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override;

  // Tabs.
  void Weapon() { SelectTab(0); }
  void Defnece() { SelectTab(1); }
  void Accessory() { SelectTab(2); }
  void Avatar() { SelectTab(3); }
  void Consumable() { SelectTab(4); }
  void SelectTab(int index);
  void VIPShop() {}

  // Equipment sets 0 to 3 (the set manager sends only for another set).
  void EquipSet1();
  void EquipSet2();
  void EquipSet3();
  void EquipSet4();

  void OnAutoEquip();
  void Sell();
  void SellNow();
  void SellCancel();
  void SellConfirm();
  void OnAddSlot();
  void OnAddSlotConfirm();
  void OnShowDetailBox();

  // Item actions of the bag slots and the equipment icons.
  void SlotSelect(const ItemPtr& item);
  void EquipSlotSelect(const ItemPtr& item);
  void ChangeSelectCount() {}
  void ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex);
  void ResetScrollView();

  // The row object with that index among all rows of the regular list or of
  // the consumable list; null past the last row.
  engine::GameObject* GetItemSlotIndex(int index) const;
  engine::GameObject* GetEtcItemSlotIndex(int index) const;

  bool IsSelling() const;
  // Whether the slot belongs to the group the current tab shows (the avatar
  // group on the Avatar tab, the equipment group on the others).
  bool ShowsSlotGroup(Type_EquipSlot slot) const;
  static GLocalSortType GetConvertType(ContentsType type);

 private:
  GUIScrollView* ShownList() const;
  void SetSlotStates();
  void CreateEquipSlots();
  void RefreshEquipSlots();
  void SetBackgroundAndModel();
  void ShowModel();
  void ChangeEquipSet(int index);

  engine::Action m_Refresh;
};

class GUIWndEquipment : public GUIWindow {
 public:
  engine::Ref<GUIEquipment> m_Equipment;

  void onCreate() override;
  void OnEnable() override;
  // Closes the page; the key goes on to the character window.
  bool onBack() override;

  engine::GameObject* GetItemSlotIndex(int index) const;
  engine::GameObject* GetEtcItemSlotIndex(int index) const;
};

// Template components of the page without behaviour of their own.
class GUIEquipInfo : public engine::Behaviour {};
class GUIEquipSetCtrl : public engine::Behaviour {};
