/*
 * Declares the parts of the promotion page and the state they share. GUIWindowPromotion holds
 * GUIPromotion, the item list, which hands the chosen item to GUIPromotionInfo; that part drives
 * the branch buttons with their preview and the material rows. Branch numbers count from 1 in this
 * state and in the request, while the lists they point into count from 0. GUIPromotionResult works
 * on its own, from a copy of the old item's data and the new item.
 */
#pragma once
// Promotion: a fully reinforced (level 30) weapon or protection item becomes
// another, rarer item along one of up to three branches of the master data,
// each with up to three materials and a gold price. Confirming sends
// ITEM_UPGRADE_LEVEL_2 with the branch; a success answer plays the material
// flight (touch blocked for 5 s), then opens the result presentation, whose
// promotion screen is here.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "player/items/ContentsType.h"
#include "ui/forge/GForgeTypes.h"
#include "ui/forge/GUIForgeItemPage.h"
#include "engine/Delegate.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/Type_ItemSlotState.h"
#include "world/objects/GDummyDataInfo.h"

namespace engine {
class Grid;
class Sprite;
}  // namespace engine
class DBC_Item;
class DBC_Item_Advancement;
class GItem;
class GUIContentSlot;
class GUIForgeCategory;
class GUIFx;
class GUIItemSlot;
class GUIItemSort;
class GUIKavraFont;
class GUIPopupOptionText;
class GUIPromotion;
class GUIPromotionInfo;
class GUIScrollView;
// The fixed underlying type lets GetConvertType return the enum without its header; it must match
// the one in the definition.
enum class GLocalSortType : int32_t;

// One material row with its counts and a button to the window the material's ShortCut points to.
// Initialize must come before SetInfo, which fills the icon only if there is one; Close is for a
// row the branch does not use.
class GUIPromotionMaterialInfo : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ItemIconPos;
  engine::Ref<GUIKavraFont> MaterialName;
  // This label and the next show the same number, the owned count; SetInfo makes one of them
  // visible.
  engine::Ref<GUIKavraFont> CurCount_Enough;
  engine::Ref<GUIKavraFont> CurCount_NotEnough;
  engine::Ref<GUIKavraFont> MaxCount;
  engine::Ref<engine::GameObject> Button;
  BOOST_DESCRIBE_CLASS(GUIPromotionMaterialInfo, (),
                       (ItemIconPos, MaterialName, CurCount_Enough, CurCount_NotEnough, MaxCount, Button), (), ())

  engine::Ref<GUIItemSlot> MaterialIcon;
  // Master data row, not owned. It is null before the first SetInfo and for an unknown id; the
  // button then stays hidden.
  const DBC_Item* m_Material = nullptr;
  // True until SetInfo and again after Close; the animation skips such rows.
  bool isEmpty = true;

  void Initialize();
  void InitUI();
  void ShowOnlyIcon();
  void SetInfo(const MaterialInfo& info);
  void SetMaterialColor(bool isHave);
  void SetButton();
  void OnButton();
  void Close();
  void FreeItem();
  bool GetIsEmpty() const { return isEmpty; }
};

// A branch button with the icon of the item it leads to. Initialize takes the icon and Dispose
// gives it back; in between SetInfo may run any number of times.
class GUIPromotionTreeSlot : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> ItemDummyPosition;
  engine::Ref<engine::GameObject> Off;
  BOOST_DESCRIBE_CLASS(GUIPromotionTreeSlot, (), (ItemDummyPosition, Off), (), ())

  engine::Ref<GUIItemSlot> ItemIcon;
  bool m_IsSelected = false;

  void Initialize();
  void SetInfo(int32_t itemId);
  void SetSelect(bool selected);
  void SetOnOffSprite();
  void Dispose();
};

// Compares the item a branch leads to with the current one. SetInfo activates the object itself,
// so the preview appears with the first valid pair.
class GUIPromotionTreeInfo : public engine::Behaviour {
 public:
  engine::Ref<GUIPromotionInfo> InfoPanel;
  engine::Ref<GUIKavraFont> ItemName;
  engine::Ref<GUIKavraFont> ItemOnlyJob;
  engine::Ref<GUIKavraFont> ItemInfo1;
  engine::Ref<GUIKavraFont> ItemInfo1_Value;
  engine::Ref<GUIKavraFont> ItemInfo2;
  engine::Ref<GUIKavraFont> ItemInfo2_Value;
  engine::Ref<GUIKavraFont> ItemInfo3;
  engine::Ref<GUIKavraFont> ItemInfo3_Value;
  engine::Ref<GUIPopupOptionText> OptionText;
  BOOST_DESCRIBE_CLASS(GUIPromotionTreeInfo, (),
                       (InfoPanel, ItemName, ItemOnlyJob, ItemInfo1, ItemInfo1_Value, ItemInfo2, ItemInfo2_Value,
                        ItemInfo3, ItemInfo3_Value, OptionText),
                       (), ())

  void SetInfo(const std::shared_ptr<GItem>& mainItem, const DBC_Item* item);
  // Ties the option list to the object, so switching the preview off by any path also closes the
  // list.
  void OnDisable() override;
};

// The branch buttons and the preview. It does not choose a branch itself: GUIPromotionInfo sets
// m_SelectItem and m_SelectIndex, then calls SetSlotIcon and SetInfomation.
class GUIPromotionTree : public engine::Behaviour {
 public:
  // Button i stands for branch i + 1.
  std::vector<engine::Ref<GUIPromotionTreeSlot>> TreeIcon;
  engine::Ref<GUIPromotionTreeInfo> TreeInfomation;
  BOOST_DESCRIBE_CLASS(GUIPromotionTree, (), (TreeIcon, TreeInfomation), (), ())

  int32_t m_SelectIndex = 1;
  // SetSlotIcon looks up the branches of this item and SetInfomation passes it to the preview, so
  // it must be set before either.
  std::shared_ptr<GItem> m_SelectItem;

  void SetSlotIcon();
  void SetInfomation(int32_t selectIndex, int32_t resultItemID);
  void SetSlotIconOnOff();
  void Initialize(const std::shared_ptr<GItem>& item);
  void Close();
};

// Holds the chosen item, its branches and the chosen branch, and runs the request and the
// animation. SetInfo is the way in for a new item. After each change of branch SetMaterialItem
// must run, because the confirm check reads the list it builds.
class GUIPromotionInfo : public engine::Behaviour {
 public:
  engine::Ref<GUIPromotion> PromotionPanel;
  engine::Ref<engine::GameObject> ItemIconGrid;
  std::vector<engine::Ref<GUIPromotionMaterialInfo>> MaterialInfos;
  engine::Ref<GUIKavraFont> TotalAmount;
  engine::Ref<GUIPromotionTree> TreePanel;
  engine::Ref<engine::GameObject> NoneGroup;
  engine::Ref<engine::GameObject> SelectGroup;
  engine::Ref<engine::Grid> MaterialTable;
  // Matches MaterialInfos by index.
  std::vector<engine::Ref<engine::GameObject>> MaterialSlot;
  // This and ConfirmDiactiveBtn are never set visible together; SetConfirmButton gives them
  // opposite states.
  engine::Ref<engine::GameObject> ConfirmActiveBtn;
  engine::Ref<engine::GameObject> ConfirmDiactiveBtn;
  engine::Ref<engine::GameObject> Inventory;
  BOOST_DESCRIBE_CLASS(GUIPromotionInfo, (),
                       (PromotionPanel, ItemIconGrid, MaterialInfos, TotalAmount, TreePanel, NoneGroup, SelectGroup,
                        MaterialTable, MaterialSlot, ConfirmActiveBtn, ConfirmDiactiveBtn, Inventory),
                       (), ())

  engine::Ref<GUIItemSlot> ItemIcon;
  // A copy taken when the main item was chosen, so it does not follow later changes of the item.
  GDummyDataInfo m_OldItem;
  // Materials of the chosen branch. ResetData leaves it filled, so it is only meaningful together
  // with a valid m_Selectindex.
  std::vector<MaterialInfo> requireMaterialList;
  // Pointers into the master data, not owned. Entry 0 is branch 1, so the order of this list
  // decides which number goes to the server.
  std::vector<const DBC_Item_Advancement*> SelectTreeItemMaterial;
  std::shared_ptr<GItem> m_SelectItem;
  Type_ItemSlotState m_ItemSelectState = Type_ItemSlotState::Custom;
  // The chosen branch counted from 1, or 0 for none.
  int32_t m_Selectindex = 0;
  // Start and flight effects of the materials; m_Fx holds the later one on the main icon. Both are
  // kept so that closing the page can remove them midway.
  std::vector<std::shared_ptr<GUIFx>> m_FxList;
  std::shared_ptr<GUIFx> m_Fx;

  void ResetData();
  void SetItemIcon(GUIItemSlot* slot);
  void SetItemIconEmpty();
  void Close();
  void SetChangeMode(GForgeMode mode);
  void SetInfo(const std::shared_ptr<GItem>& item);
  void SetMainItem(const std::shared_ptr<GItem>& item);
  void SetOldItem();
  void OnTree1() { OnTree(1); }
  void OnTree2() { OnTree(2); }
  void OnTree3() { OnTree(3); }
  void OnTree(int32_t branch);
  void SetMaterialItem();
  bool CheckHaveMaterial() const;
  void SetConfirmButton();
  void OnConfirm();
  bool CheckConfirmError();
  void RecvProcess();
  void ConfirmNextStep();
  const std::shared_ptr<GItem>& GetMainItem() const { return m_SelectItem; }
  // The chosen branch's row, or null.
  const DBC_Item_Advancement* SelectedBranch() const;

 private:
  // Runs over several seconds on this part's own members, so the part may close or vanish while it
  // waits.
  engine::Routine PlayPromotion();
  void RemoveFx();
};

// The page with the item list. The base takes this class as a template argument, so the two are
// tied together at compile time.
class GUIPromotion : public GUIForgeItemPage<GUIPromotion, GUIPromotionInfo> {
 public:
  int32_t ReinforceMaxLevel = 30;
  engine::Ref<GUIPromotionInfo> PromotionInfoPanel;
  engine::Ref<GUIScrollView> ItemScrollView;
  engine::Ref<GUIForgeCategory> ForgeCategory;
  engine::Ref<GUIItemSort> Sort;
  engine::Ref<engine::GameObject> m_NoItemGuideLabel;
  engine::Ref<engine::GameObject> DescribeText;
  BOOST_DESCRIBE_CLASS(GUIPromotion, (),
                       (ReinforceMaxLevel, PromotionInfoPanel, ItemScrollView, ForgeCategory, Sort, m_NoItemGuideLabel,
                        DescribeText),
                       (), ())

  // A category tab with a main item chosen starts the page over.
  static constexpr bool kCategoryLeavesSelection = true;

  void SetChangeMode(GForgeMode mode);
  void IsValidCondition();
  void ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex);
  void OnSlotClick(const std::shared_ptr<GItem>& item);
  bool LimitContent(const std::shared_ptr<GItem>& item);
  void OnCancel();
  void RecvProcess(int32_t errorCode);
  void Begin() {}
  void OnConfirm() {}
  static GLocalSortType GetConvertType(ContentsType type);

 private:
  // Lets the base template reach the private Info and BindSlot.
  friend GUIForgeItemPage;
  GUIPromotionInfo* Info() const { return PromotionInfoPanel.Get(); }
  void BindSlot(GUIContentSlot& slot);
};

// Keeps other source files from instantiating the page again; the one instantiation is in
// GUIPromotion.cpp, which includes GUIForgeItemPageImpl.h.
extern template class GUIForgeItemPage<GUIPromotion, GUIPromotionInfo>;

// The before-and-after screen. SetInfoAfter works from m_OldItem and m_NewItem, so both must be in
// place before it runs.
class GUIPromotionResult : public engine::Behaviour {
 public:
  std::string imsiText;
  engine::Ref<GUIContentSlot> ItemIcon;
  engine::Ref<engine::Grid> ItemIconGrid;
  engine::Ref<GUIKavraFont> ItemRare;
  engine::Ref<GUIKavraFont> PrevRare;
  engine::Ref<GUIKavraFont> CurrentRare;
  engine::Ref<GUIKavraFont> ItemInfo1;
  engine::Ref<GUIKavraFont> ItemInfo2;
  engine::Ref<GUIKavraFont> ItemInfo3;
  engine::Ref<GUIKavraFont> ItemPhysicValue_Origin;
  engine::Ref<GUIKavraFont> ItemPhysicValue_Next;
  engine::Ref<GUIKavraFont> ItemMagicValue_Origin;
  engine::Ref<GUIKavraFont> ItemMagicValue_Next;
  engine::Ref<GUIKavraFont> ItemSoulValue_Origin;
  engine::Ref<GUIKavraFont> ItemSoulValue_Next;
  engine::Ref<engine::GameObject> ConfirmBtn;
  BOOST_DESCRIBE_CLASS(GUIPromotionResult, (),
                       (imsiText, ItemIcon, ItemIconGrid, ItemRare, PrevRare, CurrentRare, ItemInfo1, ItemInfo2,
                        ItemInfo3, ItemPhysicValue_Origin, ItemPhysicValue_Next, ItemMagicValue_Origin,
                        ItemMagicValue_Next, ItemSoulValue_Origin, ItemSoulValue_Next, ConfirmBtn),
                       (), ())

  GDummyDataInfo m_OldItem;
  // Shares the live item, while m_OldItem is a value and keeps the former data.
  std::shared_ptr<GItem> m_NewItem;

  void SetInfo(const GDummyDataInfo& oldItem, const std::shared_ptr<GItem>& newItem, GUIContentSlot* instanceSlot);
  void SetInfoAfter();
};

// The window that loads the page's prefab and finds the page in it. Part can return null, so
// callers must check it.
class GUIWindowPromotion : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onClose() override;
  bool onBack() override { return false; }
  GUIPromotion* Part() const { return m_Part.Get(); }
  // The forge's show of the page: without an item the page begins empty; an
  // item is added as the main item (isAdd) or the main item comes off.
  void Begin(const std::shared_ptr<GItem>& item, bool isAdd);

 private:
  engine::Ref<GUIPromotion> m_Part;
};
