#pragma once
// Reinforcement: a weapon or protection item (the main item) is fed other
// items of its list as material; their experience fills its level steps up to
// level 30. The panel previews the level reached, the stats before and after
// and the gold cost; confirming sends ITEM_UPGRADE_LEVEL_1 and a success
// answer opens the result presentation, whose reinforcement screen is here.
//
// Without a main item the list's slots open the forge item popup (level-30
// items are locked: they can only be material); with one, a tap toggles a
// material in the item store's inventory selection. The preview's level walk
// stops at the last level that has a reinforcement row: a gap before level 30
// caps the preview there.

#include <boost/describe/class.hpp>

#include <memory>
#include <vector>

#include "masterdata/types/Type_ItemCategory.h"
#include "player/items/ContentsType.h"
#include "ui/forge/GForgeTypes.h"
#include "ui/forge/GUIForgeItemPage.h"
#include "engine/Delegate.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/gauge/GUIGauge.h"
#include "ui/widgets/Type_ItemSlotState.h"
#include "world/objects/GDummyDataInfo.h"

namespace engine {
class Sprite;
class Grid;
}  // namespace engine
class DBC_Item_Reinforcement;
class GItem;
class GUIContentSlot;
class GUIForgeCategory;
class GUIItemSlot;
class GUIItemSort;
class GUIKavraFont;
class GUIPopupOptionText;
class GUIReinforce;
class GUIScrollView;
enum class GLocalSortType : int32_t;

class GUIReinforceInfo : public engine::Behaviour {
 public:
  engine::Ref<GUIReinforce> ReinforcePanel;
  engine::Ref<GUIItemSlot> ItemIcon;
  engine::Ref<engine::GameObject> ItemIconGrid;
  engine::Ref<GUIKavraFont> ItemNameLevel;
  engine::Ref<GUIKavraFont> ItemRequireJob;
  engine::Ref<engine::Sprite> ItemLevelGauage;
  int32_t MaxLevelGauageWidth = 410;
  engine::Ref<GUIKavraFont> ItemExpLabel;
  engine::Ref<GUIKavraFont> PhysicAp;
  engine::Ref<GUIKavraFont> MagicAp;
  engine::Ref<GUIKavraFont> SoulAp;
  engine::Ref<GUIKavraFont> ItemInfo1;
  engine::Ref<GUIKavraFont> ItemInfo2;
  engine::Ref<GUIKavraFont> ItemInfo3;
  engine::Ref<GUIKavraFont> ItemInfo1_OriginValue;
  engine::Ref<GUIKavraFont> ItemInfo1_NextValue;
  engine::Ref<GUIKavraFont> ItemInfo1_IntervalValue;
  engine::Ref<GUIKavraFont> ItemInfo2_OriginValue;
  engine::Ref<GUIKavraFont> ItemInfo2_NextValue;
  engine::Ref<GUIKavraFont> ItemInfo2_IntervalValue;
  engine::Ref<GUIKavraFont> ItemInfo3_OriginValue;
  engine::Ref<GUIKavraFont> ItemInfo3_NextValue;
  engine::Ref<GUIKavraFont> ItemInfo3_IntervalValue;
  engine::Ref<GUIKavraFont> TotalAmount;
  engine::Ref<engine::GameObject> NoneGroup;
  engine::Ref<engine::GameObject> SelectGroup;
  engine::Ref<GUIPopupOptionText> OptionText;
  engine::Ref<engine::GameObject> ConfirmActiveBtn;
  engine::Ref<engine::GameObject> ConfirmDiactiveBtn;
  engine::Ref<engine::GameObject> m_GuideLabel;
  BOOST_DESCRIBE_CLASS(GUIReinforceInfo, (),
                       (ReinforcePanel, ItemIcon, ItemIconGrid, ItemNameLevel, ItemRequireJob, ItemLevelGauage,
                        MaxLevelGauageWidth, ItemExpLabel, PhysicAp, MagicAp, SoulAp, ItemInfo1, ItemInfo2, ItemInfo3,
                        ItemInfo1_OriginValue, ItemInfo1_NextValue, ItemInfo1_IntervalValue, ItemInfo2_OriginValue,
                        ItemInfo2_NextValue, ItemInfo2_IntervalValue, ItemInfo3_OriginValue, ItemInfo3_NextValue,
                        ItemInfo3_IntervalValue, TotalAmount, NoneGroup, SelectGroup, OptionText, ConfirmActiveBtn,
                        ConfirmDiactiveBtn, m_GuideLabel),
                       (), ())

  std::shared_ptr<GItem> m_SelectItem;
  GDummyDataInfo m_OldItem;
  std::vector<std::shared_ptr<GItem>> m_SelectMaterialItem;
  const DBC_Item_Reinforcement* currentLevTbl = nullptr;
  std::vector<const DBC_Item_Reinforcement*> m_ReinforceTable;
  GUIGauge m_UiGauge;
  Type_ItemSlotState m_ItemSelectState = Type_ItemSlotState::Custom;
  bool m_AwaitingAnswer = false;  // a reinforcement sent, its answer not come yet

  void OnEnable() override;

  void ResetData();
  void SetItemIcon(GUIItemSlot* slot);
  void SetItemIconEmpty();
  void SetChangeMode(GForgeMode mode);
  void InitUIStr();
  void SetInventoryTabMenu();
  void SetInfo(const std::shared_ptr<GItem>& item);
  void SelectMainItem(const std::shared_ptr<GItem>& item);
  void IOMaterial(const std::shared_ptr<GItem>& item);
  bool OnCheckError();
  bool CheckMaxExp();
  int32_t GetCurrentItemExp() const;
  int32_t GetCurrentSelectItemsExp();
  void GetUpgradeTable();
  void SetItemTopInfo();
  void SetCurrentExp();
  void SetLevel(int level, int percent);
  void SetConfirmBtn();
  void SetOldItem();
  void OnConfirm();
  bool CheckConfirmError();
  void OnMsgBoxConfirm();
  void RecvProcess(int32_t errorCode);
  // The reinforcement sent and its wait over without its answer (the wait's
  // time-out, a lost connection): the page starts over as after a refusal.
  void CheckAnswerLost();
  static bool AwaitingReinforcement();
  void ConfirmNextStep();
  const std::shared_ptr<GItem>& GetMainItem() const { return m_SelectItem; }
  // The level the preview reached (the row of currentLevTbl), 0 without one.
  int32_t PreviewLevel() const;
  // The cost shown: the preview row's gold per material times the materials.
  int32_t PreviewGold() const;
};

class GUIReinforce : public GUIForgeItemPage<GUIReinforce, GUIReinforceInfo> {
 public:
  static constexpr int32_t ReinforceMaxLevel = 30;
  static constexpr int32_t HolyStoneUpgradeMaxLev = 5;

  engine::Ref<GUIScrollView> ItemScrollView;
  engine::Ref<GUIReinforceInfo> ReinforceInfoPanel;
  engine::Ref<GUIForgeCategory> ForgeCategory;
  engine::Ref<GUIItemSort> Sort;
  engine::Ref<engine::GameObject> m_NoItemGuideLabel;
  BOOST_DESCRIBE_CLASS(GUIReinforce, (), (ItemScrollView, ReinforceInfoPanel, ForgeCategory, Sort, m_NoItemGuideLabel),
                       (), ())

  // A category tab with a main item chosen is ignored.
  static constexpr bool kCategoryLeavesSelection = false;

  bool m_Init = false;

  void onShow(const ObjectArray& param) override;
  void onClose() override;
  void onUpdate() override;

  void ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex);
  void OnSlotClick(const std::shared_ptr<GItem>& item);
  bool OnCancel();
  void RecvProcess(int32_t errorCode);
  engine::GameObject* GetItemSlotIndex(int index) const;
  void Begin() {}
  bool IsInitialize() const { return m_Init; }
  void SetChangeMode(GForgeMode mode) { m_Mode = mode; }
  bool OnItemCheckError(const std::shared_ptr<GItem>& item) const { return item != nullptr; }
  static GLocalSortType GetConvertType(ContentsType type);

 private:
  friend GUIForgeItemPage;
  GUIReinforceInfo* Info() const { return ReinforceInfoPanel.Get(); }
  // The list slot's actions and state.
  void BindSlot(GUIContentSlot& slot);
};

extern template class GUIForgeItemPage<GUIReinforce, GUIReinforceInfo>;

class GUIReinforceResult : public engine::Behaviour {
 public:
  engine::Ref<GUIContentSlot> ItemIcon;
  engine::Ref<engine::Grid> ItemIconGrid;
  engine::Ref<GUIKavraFont> PrevLevel;
  engine::Ref<GUIKavraFont> CurrentLevel;
  engine::Ref<GUIKavraFont> ItemPhysic;
  engine::Ref<GUIKavraFont> ItemMagic;
  engine::Ref<GUIKavraFont> ItemSoul;
  engine::Ref<GUIKavraFont> ItemPhysicValue_Origin;
  engine::Ref<GUIKavraFont> ItemPhysicValue_Next;
  engine::Ref<GUIKavraFont> ItemMagicValue_Origin;
  engine::Ref<GUIKavraFont> ItemMagicValue_Next;
  engine::Ref<GUIKavraFont> ItemSoulValue_Origin;
  engine::Ref<GUIKavraFont> ItemSoulValue_Next;
  engine::Ref<engine::GameObject> ConfirmBtn;
  BOOST_DESCRIBE_CLASS(GUIReinforceResult, (),
                       (ItemIcon, ItemIconGrid, PrevLevel, CurrentLevel, ItemPhysic, ItemMagic, ItemSoul,
                        ItemPhysicValue_Origin, ItemPhysicValue_Next, ItemMagicValue_Origin, ItemMagicValue_Next,
                        ItemSoulValue_Origin, ItemSoulValue_Next, ConfirmBtn),
                       (), ())

  GDummyDataInfo m_OldItem;
  std::shared_ptr<GItem> m_NewItem;

  void SetInfo(const GDummyDataInfo& oldItem, const std::shared_ptr<GItem>& newItem, GUIContentSlot* instanceSlot);
  void SetInfoAfter();
};

class GUIWindowReinforce : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onClose() override;
  // The forge window takes the back key.
  bool onBack() override { return false; }
  engine::GameObject* GetItemSlotIndex(int nSlotIndex) const;
  GUIReinforce* Part() const { return m_Equipment.Get(); }
  // The forge's show of the page: without an item the page begins empty; an
  // item becomes the main item, or the main item it already is comes off.
  void Begin(const std::shared_ptr<GItem>& item);

 private:
  engine::Ref<GUIReinforce> m_Equipment;
};
