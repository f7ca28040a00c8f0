/*
 * Runs the forge's carving page, where an item is chosen and holy stones are set into its sockets
 * or levelled up. GUIWindowCarving hosts the page and feeds it items through Begin; GUICarving
 * owns the two lists and the mode, while its info panel holds the main item and the chosen socket.
 * A mode change reloads the stones, and RefreshStoneList then narrows or marks them for that mode
 * before filling the rows. Item touches go out through GUIForge, stone touches straight to the
 * panel, and server replies return through the Recv methods. GUIHolyStoneSlot draws a single
 * stone.
 */
#include "ui/forge/GUICarving.h"

#include <algorithm>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "presentation/sound/GSoundMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/ForgeList.h"
#include "ui/forge/ForgeText.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/forge/GUIForge.h"
#include "ui/forge/GUIWindowForge.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/widgets/texture/GUITextureUtil.h"
#include "engine/widgets/TextureWidget.h"

namespace {

using ItemPtr = std::shared_ptr<GItem>;

GItemMgr* Items() { return GItemMgr::GetIfSafe(); }

void HidePopup() {
  if (GItemPopupMgr::IsSafe()) GItemPopupMgr::Get()->HideItemPopup();
}

// A stone without a table row gets group 0, which matches nothing because both callers skip socket
// groups of 0 or less.
int32_t GroupOf(const GItem& stone) { return stone.ItemTable ? stone.ItemTable->HolystoneGroupID : 0; }

void ShowLabel(const engine::Ref<GUIKavraFont>& label, bool shown) {
  if (GUIKavraFont* l = label.Get()) l->gameObject()->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------------------
// GUICarving

GUICarving::GUICarving()
    : m_RefreshItems(engine::Action::Bind(this, &GUICarving::RefreshItemList)),
      m_RefreshStones(engine::Action::Bind(this, &GUICarving::RefreshStoneList)) {}

void GUICarving::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // Set before ResetData, which ends by opening the tab of m_Category.
  m_Category = Type_ItemCategory::Weapon;
  ResetData();
  if (GItemMgr* items = Items()) {
    // Removing before adding keeps each action registered once, even if the page is shown again
    // without having been closed.
    items->RemoveRefreshAction(m_RefreshItems);
    items->RemoveRefreshAction(m_RefreshStones);
    items->AddRefreshAction(m_RefreshItems);
    items->AddRefreshAction(m_RefreshStones);
  }
  m_Init = true;
  SetScrollTop();
}

void GUICarving::onClose() {
  GUIWndBase::onClose();
  // The refresh actions are removed first, so that the clearing below cannot refill the lists of a
  // closing page.
  if (GItemMgr* items = Items()) {
    items->RemoveRefreshAction(m_RefreshItems);
    items->RemoveRefreshAction(m_RefreshStones);
  }
  if (GUICarvingInfo* info = CarvingInfoPanel.Get()) {
    info->ResetData();
    info->SetItemIconEmpty();
    info->Close();
  }
  if (GItemMgr* items = Items()) {
    items->ClearInventorySelects();
    items->ClearPopupItem();
  }
  m_Init = false;
}

// Closing counts as one step back, so the page may stay open with an earlier mode; the argument is
// not used.
void GUICarving::Close(bool) { OnCancel(); }

std::shared_ptr<GItem> GUICarving::GetMainItem() const {
  GUICarvingInfo* info = CarvingInfoPanel.Get();
  return info ? info->GetMainItem() : nullptr;
}

void GUICarving::OnSlotItemClick(const ItemPtr& item) {
  SetScrollTop();
  // The panel gets the item before the mode changes, because SetChangeMode filters the stones by
  // the main item's job.
  if (GUICarvingInfo* info = CarvingInfoPanel.Get()) info->SetInfo(item);
  SetChangeMode(GForgeMode::Select);
}

// The argument is ignored, as the page has one main item at most; Begin passes null here.
void GUICarving::RemoveMainItem(const ItemPtr&) {
  if (GItemMgr* items = Items()) items->ClearInventorySelects();
  OnResetBtnEvt();
}

void GUICarving::ResetData() {
  OnSetSlot();
  if (GUICarvingInfo* info = CarvingInfoPanel.Get()) info->ResetData();
  // The mode has to be None before the category is opened: OnCategory ignores the stone steps, and
  // in Select it would call ResetData again.
  SetChangeMode(GForgeMode::None);
  ChangeCategory(m_Category);
}

void GUICarving::OnSetSlot() {
  GUICarvingInfo* info = CarvingInfoPanel.Get();
  // A slot that holds a main item is left in place; a new one is made only for an empty panel.
  if (!info || info->GetMainItem()) return;
  info->SetItemIconEmpty();
  GUIItemSlot* slot = GItemIconMgr::AllocItemIcon(GItemSlotType::Big, gameObject(), gameObject());
  auto* content = dynamic_cast<GUIContentSlot*>(slot);
  // An icon of another kind goes back to the pool at once, since nothing would hold it afterwards;
  // the panel then receives null.
  if (!content && slot) GItemIconMgr::FreeItemIcon(slot);
  info->SetItemIcon(content);
}

// Handles armor and weapons; for any other category both the list and the tab marks stay as they
// are.
void GUICarving::ChangeCategory(Type_ItemCategory type) {
  if (type == Type_ItemCategory::Protection) OnArmorCategory();
  else if (type == Type_ItemCategory::Weapon) OnWeaponCategory();
  else return;
  if (GUIForgeCategory* marks = ForgeCategory.Get()) marks->SetStatus(type);
}

void GUICarving::OnCategory(ContentsType content, Type_ItemCategory tab) {
  // Tabs do nothing during the two stone steps, so the main item cannot be lost halfway through
  // one.
  if (m_Mode != GForgeMode::None && m_Mode != GForgeMode::Select) return;
  // Choosing a tab drops the main item. This must come before m_ContentType is set, because
  // ResetData opens the tab of m_Category and would replace the new choice.
  if (m_Mode == GForgeMode::Select) ResetData();
  SetScrollTop();
  m_ContentType = content;
  if (GItemMgr* items = Items()) m_Item = items->GetTypeItems(content, true);
  RefreshItemList();
  if (GUIForgeCategory* marks = ForgeCategory.Get()) marks->SetStatus(tab);
}

void GUICarving::SetChangeMode(GForgeMode mode) {
  SetScrollTop();
  m_Mode = mode;
  // The stones are loaded anew because earlier steps erase from m_Stone. After a level-up step
  // that left a single group, the return to Select brings the other groups back.
  if (GItemMgr* items = Items()) m_Stone = items->GetTypeItems(ContentsType::HolyStone, true);
  StoneListArray();
  if (GUICarvingInfo* info = CarvingInfoPanel.Get()) info->SetChangeMode(mode);
}

// Loads the items from the bag on each call, so it serves as the bag's refresh action and also as
// the sort menu's callback.
void GUICarving::RefreshItemList() {
  GItemMgr* items = Items();
  if (!items) return;
  m_Item = items->GetTypeItems(m_ContentType, true);
  ShowLabel(m_NoItemGuideLabel, m_Item.empty());
  forgelist::Sort(ItemSort.Get(), m_Item, m_ContentType, GetConvertType_Item(m_ContentType), [this] { RefreshItemList(); });
  GUIScrollView* list = ItemScrollView.Get();
  if (!list) return;
  // The request to scroll to the top is used up by one refresh; later refreshes keep the player's
  // position.
  const TypeScollReset reset = m_ItemScrollTop ? TypeScollReset::Top : TypeScollReset::Stay;
  m_ItemScrollTop = false;
  list->SetScrollItem(static_cast<int>(m_Item.size()),
                      [this](engine::GameObject* row, int wrapIndex, int realIndex) {
                        ChangeScroll(row, wrapIndex, realIndex);
                      },
                      reset, 0);
  // Covers the rows that exist now, hidden ones included; rows filled later get the same action in
  // ChangeScroll.
  for (GUIContentSlot* slot : list->gameObject()->GetComponentsInChildren<GUIContentSlot>(true))
    slot->AddSlotAction([](const ItemPtr& item) { GUIForge::ShowCarving(item); });
  if (GUICarvingInfo* info = CarvingInfoPanel.Get()) SlotChangeState(info->m_ItemSelectState);
}

void GUICarving::ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex) {
  GUIItemSlot* slot = forgelist::FillRow<GUIItemSlot>(row, wrapIndex, realIndex, m_Item);
  if (!slot) return;
  slot->AddSlotAction([](const ItemPtr& item) { GUIForge::ShowCarving(item); });
  if (GUICarvingInfo* info = CarvingInfoPanel.Get()) slot->SetState(info->m_ItemSelectState);
  // FillRow has already emptied a row past the end, so what remains needs a valid index into
  // m_Item.
  if (realIndex < 0 || realIndex >= static_cast<int>(m_Item.size())) return;
  const ItemPtr& item = m_Item[static_cast<size_t>(realIndex)];
  if (item == GetMainItem()) slot->SetForceSelect();
  // An item without an open socket has no place for a stone: it stays visible but locked, while
  // one open socket is enough to leave it selectable.
  if (GUtil::GetOpenSocketCount(item->ItemData.get()) == 0)
    slot->SetLock(true, forge::Text(Type_UIGameString::Item_DetailInfo_SelectUnable));
}

// Use this after the stones in the bag have changed: RefreshStoneList alone works on m_Stone as it
// stands.
void GUICarving::InitStoneData() {
  if (GItemMgr* items = Items()) m_Stone = items->GetTypeItems(ContentsType::HolyStone, true);
  StoneListArray();
  RefreshStoneList();
}

// Keeps stones without a job (0) and those of the main item's job. For a main item of job 2,
// stones of job 0 and 2 stay and one of job 3 goes. Without a main item the list is left whole.
void GUICarving::StoneListArray() {
  const ItemPtr main = GetMainItem();
  if (!main) return;
  const Type_Job job = main->GetJob();
  std::erase_if(m_Stone, [job](const ItemPtr& stone) {
    const Type_Job own = stone->GetJob();
    return static_cast<int32_t>(own) != 0 && own != job;
  });
}

void GUICarving::RefreshStoneList() {
  GUICarvingInfo* info = CarvingInfoPanel.Get();
  ShowLabel(m_NoStoneGuideLabel, false);
  const int32_t price = info ? info->GetRequireUpgradeGold() : 0;
  if (GUIKavraFont* label = UpgradePrice.Get()) label->SetText(std::to_string(price));
  if (info) {
    // Exactly one of the two level-up buttons is shown: a price of 0 gives the inactive one, 1 or
    // more the active one.
    forge::Show(info->BtnLevelActive, price >= 1);
    forge::Show(info->BtnLevelDiactive, price < 1);
  }
  Type_UIGameString heading = Type_UIGameString::Forge_ItemCarving_HolyStoneGuide;
  Type_UIGameString empty = Type_UIGameString::Forge_ItemCarving_HolyStoneEmpty;
  if (m_Mode == GForgeMode::StoneLevelUp) {
    // Levelling up needs stones of the socket's own group, so the others are erased from m_Stone
    // itself.
    RemoveNoOverlapStone(GetMainItem(), m_Stone);
    if (info) forge::Show(info->BtnLevelGroup, true);
    heading = Type_UIGameString::Forge_ItemCarving_LevelUpGuide;
    empty = Type_UIGameString::Forge_ItemCarving_LevelUpStoneEmpty;
  } else {
    // Here nothing leaves m_Stone: stones of groups already set are noted in overLapList, and
    // ChangeScrollByStone locks them.
    RemoveOverlapStone(GetMainItem(), m_Stone);
    if (info) forge::Show(info->BtnLevelGroup, false);
  }
  if (GUIKavraFont* label = m_NoStoneTopGuildLabel.Get()) label->SetText(heading);
  // Checked after the filtering, so the empty message also appears when the bag has stones but
  // none suits this step.
  if (m_Stone.empty())
    if (GUIKavraFont* label = m_NoStoneGuideLabel.Get()) {
      label->gameObject()->SetActive(true);
      label->SetText(empty);
    }
  forgelist::Sort(HolystoneSort.Get(), m_Stone, ContentsType::HolyStone, GLocalSortType::Forge_Carving_Holystone,
                  [this] { RefreshStoneList(); });
  GUIScrollView* list = StoneScrollView.Get();
  if (!list) return;
  const TypeScollReset reset = m_StoneScrollTop ? TypeScollReset::Top : TypeScollReset::Stay;
  m_StoneScrollTop = false;
  list->SetScrollItem(static_cast<int>(m_Stone.size()),
                      [this](engine::GameObject* row, int wrapIndex, int realIndex) {
                        ChangeScrollByStone(row, wrapIndex, realIndex);
                      },
                      reset, 0);
  // Row actions can outlive the panel, so they hold a Ref and test it at the time of the touch.
  engine::Ref<GUICarvingInfo> panel(info);
  for (GUIItemSlot* slot : list->gameObject()->GetComponentsInChildren<GUIItemSlot>(false)) {
    slot->SetState(Type_ItemSlotState::Custom);
    slot->AddSlotAction([panel](const ItemPtr& stone) {
      if (panel.Get()) panel->SetStoneInfo(stone);
    });
  }
}

void GUICarving::ChangeScrollByStone(engine::GameObject* row, int wrapIndex, int realIndex) {
  GUIItemSlot* slot = forgelist::FillRow<GUIItemSlot>(row, wrapIndex, realIndex, m_Stone);
  if (!slot) return;
  // A row made after the list's refresh gets the same state and action.
  engine::Ref<GUICarvingInfo> panel = CarvingInfoPanel;
  slot->SetState(Type_ItemSlotState::Custom);
  slot->AddSlotAction([panel](const ItemPtr& stone) {
    if (panel.Get()) panel->SetStoneInfo(stone);
  });
  slot->SetClickAction(nullptr);
  if (realIndex < 0 || realIndex >= static_cast<int>(m_Stone.size())) return;
  const ItemPtr& stone = m_Stone[static_cast<size_t>(realIndex)];
  // The mode test matters because overLapList is not cleared for a level-up, where the stones of a
  // set group are exactly the ones needed.
  if (m_Mode == GForgeMode::StoneChange && std::find(overLapList.begin(), overLapList.end(), stone) != overLapList.end())
    slot->SetLock(true, forge::Text(Type_UIGameString::Item_DetailInfo_SelectUnable));
}

// With sockets 5, 0 and 7, the stones of groups 5 and 7 are noted and the empty socket is skipped.
// Two sockets of one group enter a stone twice, which the lookup tolerates.
void GUICarving::RemoveOverlapStone(const ItemPtr& item, const std::vector<ItemPtr>& stones) {
  if (!item || !item->ItemData) return;
  overLapList.clear();
  const GItemData& d = *item->ItemData;
  for (int32_t group : {d.Socket01, d.Socket02, d.Socket03}) {
    if (group <= 0) continue;
    for (const ItemPtr& stone : stones)
      if (GroupOf(*stone) == group) overLapList.push_back(stone);
  }
}

// The counterpart of RemoveOverlapStone. If socket 2 is chosen and holds group 7, only stones of
// group 7 remain; without a valid or filled socket the list stays unchanged.
void GUICarving::RemoveNoOverlapStone(const ItemPtr& item, std::vector<ItemPtr>& stones) {
  GUICarvingInfo* info = CarvingInfoPanel.Get();
  if (!item || !item->ItemData || !info) return;
  const GItemData& d = *item->ItemData;
  int32_t group = 0;
  switch (info->GetSelectSocketIndex()) {
    case 1: group = d.Socket01; break;
    case 2: group = d.Socket02; break;
    case 3: group = d.Socket03; break;
    default: return;
  }
  if (group <= 0) return;
  std::erase_if(stones, [group](const ItemPtr& stone) { return GroupOf(*stone) != group; });
}

void GUICarving::SlotChangeState(Type_ItemSlotState state) { forgelist::SetState(ItemScrollView.Get(), state); }

// Goes back one step per call: from StoneChange the first call leads to Select, the second to
// None, and the third closes the window.
void GUICarving::OnCancel() {
  switch (m_Mode) {
    case GForgeMode::None: CloseWindow(false); break;
    case GForgeMode::Select: OnResetBtnEvt(); break;
    case GForgeMode::StoneChange: OnChangeCancelEvt(); break;
    case GForgeMode::StoneLevelUp: SetChangeMode(GForgeMode::Select); break;
  }
}

void GUICarving::OnResetBtnEvt() {
  if (GItemMgr* items = Items()) items->ClearInventorySelects();
  ResetData();
}

// Leaves the stone step but keeps the main item, unlike OnResetBtnEvt, which clears the page.
void GUICarving::OnChangeCancelEvt() {
  if (GItemMgr* items = Items()) items->ClearInventorySelects();
  RefreshStoneList();
  SetChangeMode(GForgeMode::Select);
}

void GUICarving::RecvAddStoneProcess(int32_t errorCode) {
  if (errorCode == 0) {
    if (GUICarvingInfo* info = CarvingInfoPanel.Get()) info->RecvAddStoneProcess();
    return;
  }
  // The box can stay open longer than the page, so its callback checks the Ref before resetting.
  engine::Ref<GUICarving> self(this);
  forge::Box(MessageBoxType::Only_OK, "실패", "각인실패.(임시)", [self] {
    if (self.Get()) self->HideReset();
  });
}

// Another code than 0 changes nothing here, whereas a failed add shows a box and then resets.
void GUICarving::RecvUpgradeStoneProcess(int32_t errorCode) {
  if (errorCode != 0) return;
  if (GUICarvingInfo* info = CarvingInfoPanel.Get()) info->RecvUpgradeStoneProcess();
}

void GUICarving::OnStoneSlotClick(const ItemPtr& item) {
  GItemPopupMgr* popups = item ? GItemPopupMgr::Get() : nullptr;  // made on the first popup of the session
  if (!popups) return;
  // The cast gives null for a missing popup or one of another kind, and then no carve button is
  // added.
  auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(popups->ShowItemPopup(Type_ItemPopup::Right, item, engine::Vector3()));
  if (!bar) return;
  bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Custom, item);
  engine::Ref<GUICarving> self(this);
  bar->SetCenter(Type_UIGameString::Forge_ItemCarving_Carving, [self](const ItemPtr& stone) {
    if (GSoundMgr::IsSafe())
      GSoundMgr::Get()->Play(GPathUtil::Get()->BuildSoundUI("SO_Ui_Btn_Click_Confirm_01"), false, -1.0f);
    if (self.Get()) self->ConfirmCarvingTest(stone);
  }, true);
}

void GUICarving::RemoveStoneItem(const ItemPtr& item) {
  if (GUICarvingInfo* info = CarvingInfoPanel.Get()) info->SetStoneInfo(item);
}

// The popup path selects the stone and then goes through the panel's add
// confirm, with its checks.
void GUICarving::ConfirmCarvingTest(const ItemPtr& holystone) {
  GUICarvingInfo* info = CarvingInfoPanel.Get();
  if (!info || !holystone) return;
  GItemMgr* items = Items();
  // The bag's selects are slot numbers, so the stone is looked up by its slot and not by pointer.
  const bool selected = items && std::find(items->GetInventorySelects().begin(), items->GetInventorySelects().end(),
                                           holystone->GetSlot()) != items->GetInventorySelects().end();
  // RemoveStoneItem also goes through SetStoneInfo, so passing a stone that is already selected
  // could take it off again just before the confirm.
  if (!selected) info->SetStoneInfo(holystone);
  info->OnAddStoneConfirm();
}

void GUICarving::RemoveItemList(const ItemPtr& item) { std::erase(m_Item, item); }
void GUICarving::RemoveStoneList(const ItemPtr& item) { std::erase(m_Stone, item); }

// Switches the list without touching the mode or the main item, unlike OnCategory; other
// categories leave the list alone.
void GUICarving::SortItemList(Type_ItemCategory type) {
  SetScrollTop();
  switch (type) {
    case Type_ItemCategory::Accessory: m_ContentType = ContentsType::AccessoryMenu; break;
    case Type_ItemCategory::Protection: m_ContentType = ContentsType::DefenceMenu; break;
    case Type_ItemCategory::Weapon: m_ContentType = ContentsType::WeaponMenu; break;
    default: return;
  }
  RefreshItemList();
}

GLocalSortType GUICarving::GetConvertType_Item(ContentsType type) {
  switch (type) {
    case ContentsType::WeaponMenu:
    case ContentsType::DefenceMenu:
    // The sort position is the menu's own value plus 7, so a value of 3 would give 10. Reordering
    // either enumeration breaks this link.
    case ContentsType::AccessoryMenu: return static_cast<GLocalSortType>(static_cast<int32_t>(type) + 7);
    default: return GLocalSortType::None;
  }
}

// ---------------------------------------------------------------------------
// GUIHolyStoneSlot

void GUIHolyStoneSlot::SetActionEvent(std::function<void(const ItemPtr&)> evt, GUICarving* owner) {
  Event = std::move(evt);
  EventOwner.Reset(owner);
}

void GUIHolyStoneSlot::ResetUI() {
  if (engine::TextureWidget* icon = ItemIcon.Get()) icon->gameObject()->SetActive(false);
  forge::Show(Select, false);
  forge::Show(Lock, false);
}

void GUIHolyStoneSlot::SetInfo(const DBC_Item* row) {
  ResetUI();
  if (!row) return;
  if (engine::TextureWidget* icon = ItemIcon.Get()) {
    icon->gameObject()->SetActive(true);
    GUITextureUtil::SetItemIcon(icon, row->Icon, row->ItemType);
  }
}

void GUIHolyStoneSlot::SetInfo(const ItemPtr& item, bool isActive) {
  // Stored before the checks, so an inactive slot shows no icon yet still knows its item for
  // ShowPopup.
  ItemInfo = item;
  ResetUI();
  if (!item || !isActive || !item->ItemTable) return;
  if (engine::TextureWidget* icon = ItemIcon.Get()) {
    icon->gameObject()->SetActive(true);
    GUITextureUtil::SetItemIcon(icon, item->ItemTable->Icon, item->ItemTable->ItemType);
  }
  SetSelectUI();
}

// Only ever turns the mark on; ResetUI has to run first to clear an old one.
void GUIHolyStoneSlot::SetSelectUI() {
  if (Select.Get() && ItemInfo && ItemInfo->IsSelect) Select->SetActive(true);
}

// Drops the item and hides the icon for false as well, so unlocking leaves an empty slot that has
// to be filled again.
void GUIHolyStoneSlot::SetLock(bool isLock) {
  ItemInfo.reset();
  forge::Show(Lock, isLock);
  if (engine::TextureWidget* icon = ItemIcon.Get()) icon->gameObject()->SetActive(false);
  forge::Show(Select, false);
}

void GUIHolyStoneSlot::SetEmpty() {
  ItemInfo.reset();
  ResetUI();
}

void GUIHolyStoneSlot::ShowPopup() {
  // Event is tested here but not called: it shows that the slot has been wired, and the popup
  // itself is opened through GUIForge.
  if (ItemInfo && Event && EventOwner.Get()) GUIForge::ShowCarvingHolyStone(ItemInfo);
}

void GUIHolyStoneSlot::Close() {
  if (engine::TextureWidget* icon = ItemIcon.Get()) GUITextureUtil::FreeIcon(icon);
}

// ---------------------------------------------------------------------------
// GUIWindowCarving

void GUIWindowCarving::onCreate() {
  // The layer and the prefab path are set ahead of the base's onCreate, so that they are in place
  // when it runs.
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Forge_Carving"));
  GUIWindow::onCreate();
}

void GUIWindowCarving::onInitialize() {
  GUIWindow::onInitialize();
  m_Part.Reset(GetChildWnd<GUICarving>());
}

// A null item takes precedence over isAdd and starts the page afresh on the weapon tab. Otherwise
// isAdd chooses the item, and false takes the main item off.
void GUIWindowCarving::Begin(const std::shared_ptr<GItem>& item, bool isAdd) {
  onShow({});
  GUICarving* part = Part();
  if (!part) return;
  if (!item)
    part->onShow(ObjectArray{});
  else if (isAdd)
    part->OnSlotItemClick(item);
  else
    part->RemoveMainItem(nullptr);
}

void GUIWindowCarving::onClose() {
  // The item popup belongs to GItemPopupMgr and not to this window, so it has to be hidden
  // separately.
  HidePopup();
  GUIWindow::onClose();
}

bool GUIWindowCarving::onBack() {
  GUIWindow::onBack();
  return false;
}

// The reverse of the other two replies: success needs nothing from this method, and a refusal is
// passed to the panel.
void GUICarving::RecvReleaseStoneProcess(int32_t errorCode) {
  if (errorCode == 0) return;
  if (GUICarvingInfo* info = CarvingInfoPanel.Get()) info->RecvReleaseRefused();
}
