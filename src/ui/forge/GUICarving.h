#pragma once
// Carving: holy stones are set into the three sockets of a weapon, a piece of
// armour or an accessory, swapped, taken out again (release) or levelled up
// with a second stone of their group. The window owns the mode, the
// equipment list and the holy-stone list; its info panel shows the main item
// with its sockets and carries the four requests (add 932, swap 933, release
// 934, level-up 935). Nothing is changed here: the lists and sockets are
// rebuilt when the item store reports the server's item update.
//
// Socket numbers: the add, swap and level-up requests name the socket 1 to 3,
// the release request 0 to 2.

#include <boost/describe/class.hpp>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/types/Type_ItemCategory.h"
#include "player/items/ContentsType.h"
#include "player/items/GHolystoneScriptTag.h"
#include "ui/forge/GForgeTypes.h"
#include "ui/forge/GUIForgeResultManager.h"
#include "engine/Delegate.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/Type_ItemSlotState.h"

namespace engine {
class Sprite;
class TextureWidget;
}  // namespace engine
class DBC_Item;
class GItem;
class GUICarving;
class GUIContentSlot;
class GUIForgeCategory;
class GUIItemSlot;
class GUIItemSort;
class GUIKavraFont;
class GUIScrollView;
enum class GLocalSortType : int32_t;

// One socket of the main item.
struct ForgeSocketInfo {
  int32_t Socket = 0;  // the holy-stone group set in it; 0 = empty
  int32_t Lv = 0;
  int32_t Exp = 0;
  bool Flags = false;  // open
};

class GUICarvingSlot : public engine::Behaviour {
 public:
  enum class CarvingType : int32_t { None = 0, Empty = 1, Full = 2, LevelUp = 3, Change = 4 };

  engine::Ref<engine::GameObject> IconDummyPosition;
  engine::Ref<engine::GameObject> NoneGroup;
  engine::Ref<engine::GameObject> EmptyGroup;
  engine::Ref<engine::GameObject> FullGroup;
  engine::Ref<GUIKavraFont> Name;
  engine::Ref<GUIKavraFont> Effect;
  engine::Ref<engine::GameObject> ButtonGroup;
  engine::Ref<engine::GameObject> UpgradeButton;
  engine::Ref<engine::GameObject> Select;
  engine::Ref<engine::GameObject> BlockBg;
  BOOST_DESCRIBE_CLASS(GUICarvingSlot, (),
                       (IconDummyPosition, NoneGroup, EmptyGroup, FullGroup, Name, Effect, ButtonGroup, UpgradeButton,
                        Select, BlockBg),
                       (), ())

  engine::Ref<GUIItemSlot> StoneIcon;
  std::optional<ForgeSocketInfo> m_Info;
  GHolystoneScriptTag holystoneTag;
  std::string selectedHolystoneName;
  CarvingType m_ShowType = CarvingType::None;

  void Initialize();
  void FreeItem();
  void Close() {}
  void ResetUI();
  void SetNone() { ResetUI(); }
  void SetInfo(const std::optional<ForgeSocketInfo>& info);
  void SetStone(CarvingType mode, const std::shared_ptr<GItem>& item, bool isEquiped);
  void SetChangeMode(CarvingType mode);
  void SetMaterialStone(const ForgeSocketInfo& info);
  void ShowButton(bool isShow);
  void SetStoneLabels(int32_t holystoneId, const std::string& name, int32_t level);
  void SetCustomClickEvent(std::function<void()> act);
  void OnSelect(bool isShow);
  void OnBlock(bool block);
  void EmptyBlock();
  void SetTotalAmount(int32_t materialCount, const std::function<void(int32_t)>& actEvt);
  void SetStoneAddMaterial(int32_t materialCount, const std::function<void(int32_t)>& actEvt) {
    SetTotalAmount(materialCount, actEvt);
  }
};

class GUICarvingInfo : public engine::Behaviour {
 public:
  int32_t HolyStoneUpgradePrice = 0;
  engine::Ref<GUICarving> CarvingPanel;
  engine::Ref<engine::GameObject> ItemIconGrid;
  std::vector<engine::Ref<GUICarvingSlot>> SocketGroup;
  engine::Ref<engine::GameObject> ItemScrollPanel;
  engine::Ref<engine::GameObject> StoneScrollPanel;
  engine::Ref<GUIKavraFont> StonePanelDescribeText;
  engine::Ref<GUIKavraFont> InfoWindowTitleGuideLabel;
  engine::Ref<engine::GameObject> BtnCarvingActive;
  engine::Ref<engine::GameObject> BtnCarvingDiactive;
  engine::Ref<engine::GameObject> BtnLevelGroup;
  engine::Ref<engine::GameObject> BtnLevelActive;
  engine::Ref<engine::GameObject> BtnLevelDiactive;
  engine::Ref<engine::GameObject> NoneGroup;
  engine::Ref<engine::GameObject> SelectGroup;
  BOOST_DESCRIBE_CLASS(GUICarvingInfo, (),
                       (HolyStoneUpgradePrice, CarvingPanel, ItemIconGrid, SocketGroup, ItemScrollPanel,
                        StoneScrollPanel, StonePanelDescribeText, InfoWindowTitleGuideLabel, BtnCarvingActive,
                        BtnCarvingDiactive, BtnLevelGroup, BtnLevelActive, BtnLevelDiactive, NoneGroup, SelectGroup),
                       (), ())

  GUICarvingInfo();

  engine::Ref<GUIContentSlot> ItemIcon;
  std::shared_ptr<GItem> m_SelectItem;
  int32_t m_SelectSocketIndex = 0;
  std::vector<int32_t> m_SelectStoneSlot;
  // The stone of the add or swap waiting for its answer: the bag's update,
  // which may come first, refreshes the page and empties the selection.
  std::shared_ptr<GItem> m_SentStone;
  // The socket of the level-up waiting for its answer and its stone's level
  // then, for the same reason: that refresh lays the panel out again without
  // a chosen socket, and the record it brings holds the new level already.
  int32_t m_SentSocketIndex = 0;
  int32_t m_SentSocketLevel = 0;
  Type_ItemSlotState m_ItemSelectState = Type_ItemSlotState::Custom;
  int32_t m_SocketIndex = -1;
  int32_t RemoveStoneGroupId = 0;
  int32_t RemoveStoneCount = 0;

  // -- called by the window
  void SetInfo(const std::shared_ptr<GItem>& item);
  void SetChangeMode(GForgeMode mode);
  void ResetData();
  void Close();
  void SetItemIcon(GUIContentSlot* slot);
  void SetItemIconEmpty();
  const std::shared_ptr<GItem>& GetMainItem() const { return m_SelectItem; }
  int32_t GetSelectSocketIndex() const { return m_SelectSocketIndex; }
  int32_t GetRequireUpgradeGold();
  void SetStoneInfo(const std::shared_ptr<GItem>& item);
  void RecvAddStoneProcess();
  void RecvUpgradeStoneProcess();
  void ConfirmNextStep();

  // -- template controls
  void OnChangeStone1() { OnStartChange(1); }
  void OnChangeStone2() { OnStartChange(2); }
  void OnChangeStone3() { OnStartChange(3); }
  void OnLevelUp1() { OnLevelUp(1); }
  void OnLevelUp2() { OnLevelUp(2); }
  void OnLevelUp3() { OnLevelUp(3); }
  void OnReleaseHolystone1() { OnReleaseHolystone(0); }
  void OnReleaseHolystone2() { OnReleaseHolystone(1); }
  void OnReleaseHolystone3() { OnReleaseHolystone(2); }
  void OnAddStoneConfirm();
  void OnSwapStoneConfirm();
  void OnLevelupConfirm();
  void OnGoPierce() {}

  void OnStartChange(int32_t socket);
  void OnLevelUp(int32_t socket);
  void OnStartLevelUp(int32_t socket);
  void OnConfirmUpgradeStep2();
  void OnReleaseHolystone(int32_t socketIndex);
  void RecvReleaseHolystone();
  // A refused release: its answer callbacks go, so that the next item refresh
  // reports nothing.
  void RecvReleaseRefused();

  // -- queries
  static std::vector<ForgeSocketInfo> Sockets(const GItem& item);
  int32_t GetItemEmptyStoneSlot(const std::shared_ptr<GItem>& item) const;
  int32_t GetCanAddStoneSlot(const std::shared_ptr<GItem>& item) const;
  bool CheckConfirmAddStoneError() const;
  void GetSelectSocketStoneData(int32_t& group, int32_t& level) const;
  void GetStoneDataBySocketIndex(int32_t& group, int32_t& level) const;
  static bool CheckCanLevelUp(int32_t level);
  void RefreshData();
  void SetPrice(int32_t) {}
  void NotifyChangeConsumeCount(int32_t matCount);

 private:
  void SetSocketStatus(const std::shared_ptr<GItem>& item);
  void ShowSocketEmpty();
  void SetSelectSlot(int32_t socket);
  void SetBlockSlot();
  void SetAnyBlockSlot();
  void ModePanelCtrl(bool itemGroup, bool stoneGroup);
  void SetShowSelectedStone();
  void IOMaterial(const std::shared_ptr<GItem>& item);
  void SendStone(bool swap);
  bool CheckEnoughDena();
  bool CheckEnoughBagSlot();
  void OnReleaseHolystoneStep1();
  std::shared_ptr<GItem> FirstSelectedStone() const;
  GUICarvingSlot* SocketSlot(int32_t socket) const;  // 1 to 3
  // The result presentation of `result`; its confirm returns here.
  void ShowResult(const ForgeResult& result);

  engine::Action m_RefreshData;
  engine::Action m_RecvRelease;
  engine::Action m_ConfirmNext;
};

// One holy stone of a template; nothing in the client fills it itself.
class GUIHolyStoneSlot : public engine::Behaviour {
 public:
  engine::Ref<engine::TextureWidget> ItemIcon;
  engine::Ref<engine::GameObject> Select;
  engine::Ref<engine::GameObject> Lock;
  BOOST_DESCRIBE_CLASS(GUIHolyStoneSlot, (), (ItemIcon, Select, Lock), (), ())

  std::function<void(const std::shared_ptr<GItem>&)> Event;
  engine::Ref<GUICarving> EventOwner;  // the carving window the event belongs to, if any
  std::shared_ptr<GItem> ItemInfo;

  void SetActionEvent(std::function<void(const std::shared_ptr<GItem>&)> evt, GUICarving* owner = nullptr);
  void SetInfo(const DBC_Item* row);
  void SetInfo(const std::shared_ptr<GItem>& item, bool isActive);
  void ResetUI();
  void SetLock(bool isLock);
  void SetEmpty();
  void SetSelectUI();
  void ShowPopup();
  void Close();
};

class GUICarving : public GUIWndBase {
 public:
  engine::Ref<GUICarvingInfo> CarvingInfoPanel;
  engine::Ref<GUIScrollView> ItemScrollView;
  engine::Ref<GUIScrollView> StoneScrollView;
  engine::Ref<GUIForgeCategory> ForgeCategory;
  engine::Ref<GUIItemSort> ItemSort;
  engine::Ref<GUIItemSort> HolystoneSort;
  engine::Ref<GUIKavraFont> UpgradePrice;
  engine::Ref<GUIKavraFont> m_NoItemGuideLabel;
  engine::Ref<GUIKavraFont> m_NoStoneTopGuildLabel;
  engine::Ref<GUIKavraFont> m_NoStoneGuideLabel;
  BOOST_DESCRIBE_CLASS(GUICarving, (),
                       (CarvingInfoPanel, ItemScrollView, StoneScrollView, ForgeCategory, ItemSort, HolystoneSort,
                        UpgradePrice, m_NoItemGuideLabel, m_NoStoneTopGuildLabel, m_NoStoneGuideLabel),
                       (), ())

  GUICarving();

  std::vector<std::shared_ptr<GItem>> m_Item;
  std::vector<std::shared_ptr<GItem>> m_Stone;
  GForgeMode m_Mode = GForgeMode::None;
  ContentsType m_ContentType = ContentsType::WeaponMenu;
  Type_ItemCategory m_Category = Type_ItemCategory::Weapon;
  bool m_Init = false;
  bool m_ItemScrollTop = true;
  bool m_StoneScrollTop = true;
  std::vector<std::shared_ptr<GItem>> overLapList;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void Close(bool bDelete) override;

  std::shared_ptr<GItem> GetMainItem() const;
  void OnSlotItemClick(const std::shared_ptr<GItem>& item);
  void RemoveMainItem(const std::shared_ptr<GItem>& item);
  void RecvAddStoneProcess(int32_t errorCode);
  void RecvUpgradeStoneProcess(int32_t errorCode);
  void RecvReleaseStoneProcess(int32_t errorCode);
  void OnStoneSlotClick(const std::shared_ptr<GItem>& item);
  void RemoveStoneItem(const std::shared_ptr<GItem>& item);
  void ConfirmCarvingTest(const std::shared_ptr<GItem>& holystone);

  void OnCancel();
  void OnWeaponCategory() { OnCategory(ContentsType::WeaponMenu, Type_ItemCategory::Weapon); }
  void OnArmorCategory() { OnCategory(ContentsType::DefenceMenu, Type_ItemCategory::Protection); }
  void OnAccessoryCategory() { OnCategory(ContentsType::AccessoryMenu, Type_ItemCategory::Accessory); }
  void OnResetBtnEvt();
  void OnChangeCancelEvt();
  void OnLvUpCancelEvt() { SetChangeMode(GForgeMode::Select); }

  void SetChangeMode(GForgeMode mode);
  void InitStoneData();
  void RefreshItemList();
  void RefreshStoneList();
  void SlotChangeState(Type_ItemSlotState state);

  bool IsInitialize() const { return m_Init; }
  GForgeMode GetCurrentMode() const { return m_Mode; }
  void SetScrollTop() { m_ItemScrollTop = m_StoneScrollTop = true; }
  void RefreshInventory(const std::shared_ptr<GItem>&) { RefreshStoneList(); }
  void HideReset() { ResetData(); }
  void RemoveItemList(const std::shared_ptr<GItem>& item);
  void RemoveStoneList(const std::shared_ptr<GItem>& item);
  void SortItemList(Type_ItemCategory type);
  static GLocalSortType GetConvertType_Item(ContentsType type);

  void RemoveOverlapStone(const std::shared_ptr<GItem>& item, const std::vector<std::shared_ptr<GItem>>& stones);
  void RemoveNoOverlapStone(const std::shared_ptr<GItem>& item, std::vector<std::shared_ptr<GItem>>& stones);

 private:
  void ResetData();
  void OnSetSlot();
  void ChangeCategory(Type_ItemCategory type);
  void OnCategory(ContentsType content, Type_ItemCategory tab);
  void StoneListArray();
  void ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex);
  void ChangeScrollByStone(engine::GameObject* row, int wrapIndex, int realIndex);

  engine::Action m_RefreshItems;
  engine::Action m_RefreshStones;
};

class GUIWindowCarving : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  void onClose() override;
  bool onBack() override;
  GUICarving* Part() const { return m_Part.Get(); }
  // The forge's show of the page: without an item the page shows afresh; an
  // item is added as the main item (isAdd) or the main item comes off.
  void Begin(const std::shared_ptr<GItem>& item, bool isAdd);

 private:
  engine::Ref<GUICarving> m_Part;
};
