/*
 * Raises an item's level by spending other items as experience. A click in the list goes through
 * GUIReinforce::OnSlotClick to the info panel: the first item becomes the main one, later ones are
 * offered as materials, whose selection lives in GItemMgr. SetCurrentExp works out the preview of
 * level, stats and price, and OnConfirm checks and sends the request. The answer returns through
 * RecvProcess, which opens the result screen or starts the page over; ConfirmNextStep puts the
 * same item back for another round. The page's m_Mode and the panel's m_SelectItem have to change
 * together.
 */
#include "ui/forge/GUIReinforce.h"

#include <algorithm>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Text.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "masterdata/types/Type_Ability.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/GTCPSender.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/ForgeItemPanel.h"
#include "ui/forge/ForgeList.h"
#include "ui/forge/GUIForgeItemPageImpl.h"
#include "ui/forge/ForgeText.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/forge/GUIForge.h"
#include "ui/forge/GUIForgeResultManager.h"
#include "ui/forge/GUIWindowForge.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIPopupOptionText.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

namespace {

using ItemPtr = std::shared_ptr<GItem>;
constexpr int32_t kMaxLevel = GUIReinforce::ReinforceMaxLevel;

GItemMgr* Items() { return GItemMgr::GetIfSafe(); }

// Missing item data counts as level 0 and, below, as experience 0.
int32_t LevelOf(const GItem& item) { return item.ItemData ? item.ItemData->Level : 0; }
int32_t ExpOf(const GItem& item) { return item.ItemData ? item.ItemData->Exp : 0; }

void Number(const engine::Ref<GUIKavraFont>& label, int32_t value) {
  if (GUIKavraFont* l = label.Get()) l->SetText(std::to_string(value));
}

void Label(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}

void HidePopup() {
  if (GItemPopupMgr::IsSafe()) GItemPopupMgr::Get()->HideItemPopup();
}

}  // namespace

// ---------------------------------------------------------------------------
// GUIReinforceInfo

void GUIReinforceInfo::OnEnable() {
  if (m_SelectItem)
    if (GUIPopupOptionText* options = OptionText.Get()) options->Set(m_SelectItem);
}

// The item is dropped before SetInventoryTabMenu, which shows or hides the guide label by whether
// one is selected.
void GUIReinforceInfo::ResetData() {
  SetChangeMode(GForgeMode::None);
  InitUIStr();
  m_SelectItem.reset();
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetEmpty();
  if (GUIPopupOptionText* options = OptionText.Get()) options->Close();
  m_SelectMaterialItem.clear();
  m_UiGauge.ClearGauge(ReinforcePanel.Get());
  SetInventoryTabMenu();
}

void GUIReinforceInfo::SetItemIcon(GUIItemSlot* slot) {
  forgepage::SetMainIcon(ItemIcon, slot, ItemIconGrid.Get(), ReinforcePanel);
}

void GUIReinforceInfo::SetItemIconEmpty() { forgepage::FreeIcon(ItemIcon); }

void GUIReinforceInfo::SetChangeMode(GForgeMode mode) {
  forgepage::ShowMode(mode, m_ItemSelectState, NoneGroup, SelectGroup);
  if (GUIReinforce* panel = ReinforcePanel.Get()) panel->SlotChangeState(m_ItemSelectState);
}

void GUIReinforceInfo::InitUIStr() {
  Label(PhysicAp, GUtil::SetUIStringByAbility(Type_Ability::PhysicAp));
  Label(MagicAp, GUtil::SetUIStringByAbility(Type_Ability::MagicAp));
  Label(SoulAp, GUtil::SetUIStringByAbility(Type_Ability::SoulAp));
}

void GUIReinforceInfo::SetInventoryTabMenu() { forge::Show(m_GuideLabel, m_SelectItem != nullptr); }

// Without a main item the given one becomes it; with one, it is handled as a material. A null item
// changes nothing.
void GUIReinforceInfo::SetInfo(const ItemPtr& item) {
  if (!item) return;
  if (m_SelectItem) IOMaterial(item);
  else SelectMainItem(item);
  SetChangeMode(GForgeMode::Select);
}

// The order matters: the item is set first because the steps after it read it, and the ladder is
// loaded before SetItemTopInfo, which builds the gauge from its rows.
void GUIReinforceInfo::SelectMainItem(const ItemPtr& item) {
  SetChangeMode(GForgeMode::Select);
  m_SelectItem = item;
  GetUpgradeTable();
  SetItemTopInfo();
  if (GUIPopupOptionText* options = OptionText.Get()) options->Set(item);
  SetInventoryTabMenu();
}

void GUIReinforceInfo::IOMaterial(const ItemPtr& item) {
  GItemMgr* items = Items();
  if (!items || !item) return;
  const auto& selects = items->GetInventorySelects();
  // A slot that is already selected skips the cap check, so that it can still be changed once the
  // materials reach the cap.
  const bool selected = std::find(selects.begin(), selects.end(), item->GetSlot()) != selects.end();
  if (selected || OnCheckError()) items->SetInventorySelect(item->GetSlot());
  if (GUIReinforce* panel = ReinforcePanel.Get()) panel->SlotChangeState(m_ItemSelectState);
}

// Returns true when another material may be added, and false after telling the player that the cap
// is reached.
bool GUIReinforceInfo::OnCheckError() {
  if (CheckMaxExp()) return true;
  forge::Box(MessageBoxType::Only_OK, Type_UIGameString::Warning,
             forge::Text(Type_UIGameString::Forge_ItemReinforce_MaxReinforce_PopUp01));
  return false;
}

// Compares total experience with the cap of 30 levels at the first row's cost. With 100 per level
// the cap is 3000: level 28 with 50 experience is 2850, so 100 from materials passes (2950) and
// 150 does not (3000). IOMaterial asks before it selects the new material, so the last one may go
// over the cap. Without a ladder no material is accepted.
bool GUIReinforceInfo::CheckMaxExp() {
  if (!m_SelectItem) return true;
  if (m_ReinforceTable.empty()) return false;
  return GetCurrentItemExp() + GetCurrentSelectItemsExp() < kMaxLevel * m_ReinforceTable.front()->RequireEXP;
}

// Turns level and experience into one total at the first row's cost: level 3 with 40 experience
// and 100 per level gives 340.
int32_t GUIReinforceInfo::GetCurrentItemExp() const {
  if (!m_SelectItem || m_ReinforceTable.empty()) return 0;
  return ExpOf(*m_SelectItem) + LevelOf(*m_SelectItem) * m_ReinforceTable.front()->RequireEXP;
}

// Also refills m_SelectMaterialItem from the bag's selected slots; OnConfirm and OnMsgBoxConfirm
// read that list. A material gives its base value, its own experience and the accumulated value of
// its level row: 50 + 20 + 300 = 370. Slots that no longer hold an item are skipped.
int32_t GUIReinforceInfo::GetCurrentSelectItemsExp() {
  m_SelectMaterialItem.clear();
  GItemMgr* items = Items();
  if (!items) return 0;
  int32_t sum = 0;
  for (int32_t slot : items->GetInventorySelects()) {
    ItemPtr material = items->GetInventoryItem(slot);
    if (!material) continue;
    m_SelectMaterialItem.push_back(material);
    if (material->ItemTable) sum += material->ItemTable->MaterialEXP;
    sum += ExpOf(*material);
    if (material->ItemExtTable) sum += material->ItemExtTable->AccumulationEXP;
  }
  return sum;
}

void GUIReinforceInfo::GetUpgradeTable() {
  m_ReinforceTable.clear();
  currentLevTbl = nullptr;
  if (m_SelectItem && m_SelectItem->ItemTable) {
    m_ReinforceTable = DBC_Item_Reinforcement::Ladder(*m_SelectItem->ItemTable);
    currentLevTbl = DBC_Item_Reinforcement::Find(*m_SelectItem->ItemTable, LevelOf(*m_SelectItem));
  }
  // The snapshot is taken on selection, before any request for this item is sent.
  SetOldItem();
}

void GUIReinforceInfo::SetItemTopInfo() {
  if (!m_SelectItem) return;
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetInfo(m_SelectItem);
  if (GUIKavraFont* job = ItemRequireJob.Get())
    job->SetText(Type_UIGameString::Item_Info_Job,
                 DBC_Type_Job::ToColorString(static_cast<int32_t>(m_SelectItem->GetJob())));
  std::vector<int> steps;
  for (const DBC_Item_Reinforcement* row : m_ReinforceTable) steps.push_back(row->RequireEXP);
  // Cleared first, so that the gauge of the former item does not stay beside the new one.
  m_UiGauge.ClearGauge(ReinforcePanel.Get());
  // The gauge gets one experience step per ladder row and writes the level and percent labels
  // through the callback.
  if (engine::Sprite* bar = ItemLevelGauage.Get())
    m_UiGauge.AddGaugeForLevel(bar, MaxLevelGauageWidth, LevelOf(*m_SelectItem), kMaxLevel, steps, 0.5f,
                               [this](int step, int percent) { SetLevel(step, percent); }, false, true);
  SetCurrentExp();
}

void GUIReinforceInfo::SetLevel(int level, int percent) {
  if (GUIKavraFont* label = ItemNameLevel.Get()) label->SetText(Type_UIGameString::Item_Info_Level, level, kMaxLevel);
  if (GUIKavraFont* label = ItemExpLabel.Get())
    label->SetText(Type_UIGameString::Reinforce_RegisterWin_LevelPercent, percent);
}

// Recomputes the whole preview from the current selection. It has to run after a change of the
// materials; the list rows do so through their click action.
void GUIReinforceInfo::SetCurrentExp() {
  if (!m_SelectItem || !m_SelectItem->ItemTable) return;
  const DBC_Item& row = *m_SelectItem->ItemTable;
  const int32_t level = LevelOf(*m_SelectItem);
  const int32_t e = ExpOf(*m_SelectItem);
  const int32_t s = GetCurrentSelectItemsExp();
  // Starts again from the item's own level, so that taking a material away lowers the preview too.
  currentLevTbl = DBC_Item_Reinforcement::Find(row, level);
  if (currentLevTbl && !m_UiGauge.m_GaugeInfo.empty()) {
    m_UiGauge.SetMaterialCount2(s + e + (currentLevTbl->Level - 1) * currentLevTbl->RequireEXP, 0);
    m_UiGauge.SetGauge2(ReinforcePanel.Get(), -1);
  }

  // The level walk: each step spends the experience of its level; it ends at
  // level 30, or at the last level before a missing row (taken as the cap).
  if (const DBC_Item_Reinforcement* own = m_SelectItem->ItemExtTable) {
    // Example: level 3 with 40 experience plus 250 from materials, and costs of 100, 120 and 150
    // from level 3 up. 290 pays 100 (level 4, 190 left), then 120 (level 5, 70 left); 70 is under
    // 150, so the preview is level 5.
    int32_t t = e + s;
    int32_t d = own->RequireEXP;
    int32_t walked = level;
    while (t >= d) {
      const DBC_Item_Reinforcement* next = DBC_Item_Reinforcement::Find(row, walked + 1);
      if (!next) break;
      ++walked;
      currentLevTbl = next;
      // currentLevTbl already points to the top row here, so the leftover experience need not be
      // spent.
      if (walked >= kMaxLevel) break;
      t -= d;
      d = next->RequireEXP;
    }
  }

  const Type_ItemCategory category = m_SelectItem->GetCategory();
  // Both sides must give stats, the item at its present level and at the previewed one; otherwise
  // the labels keep their former text.
  GUIForge::Stats origin, next;
  if (GUIForge::CategoryStats(category, &row, m_SelectItem->ItemExtTable, origin) &&
      GUIForge::CategoryStats(category, &row, currentLevTbl, next)) {
    GUIForge::ItemDescribeInfo(ItemInfo1.Get(), ItemInfo2.Get(), ItemInfo3.Get(), category);
    Number(ItemInfo1_OriginValue, origin.physic);
    Number(ItemInfo1_NextValue, next.physic);
    Label(ItemInfo1_IntervalValue, GUIForge::CalcResultArrow(next.physic, origin.physic));
    Number(ItemInfo2_OriginValue, origin.magic);
    Number(ItemInfo2_NextValue, next.magic);
    Label(ItemInfo2_IntervalValue, GUIForge::CalcResultArrow(next.magic, origin.magic));
    Number(ItemInfo3_OriginValue, origin.soul);
    Number(ItemInfo3_NextValue, next.soul);
    Label(ItemInfo3_IntervalValue, GUIForge::CalcResultArrow(next.soul, origin.soul));
  }
  Label(TotalAmount, GUtil::ConvertIntAddToComma(PreviewGold()));
  SetConfirmBtn();
}

int32_t GUIReinforceInfo::PreviewLevel() const { return currentLevTbl ? currentLevTbl->Level : 0; }

// The price per material is that of the previewed level, not the present one: at 200 gold for that
// level, 3 materials cost 600. More materials can thus raise both factors.
int32_t GUIReinforceInfo::PreviewGold() const {
  GItemMgr* items = Items();
  const int32_t count = items ? static_cast<int32_t>(items->GetInventorySelects().size()) : 0;
  return currentLevTbl ? currentLevTbl->RequireGold * count : 0;
}

void GUIReinforceInfo::SetConfirmBtn() {
  GItemMgr* items = Items();
  // One material is enough to enable the button; gold and rarity are checked only in OnConfirm.
  const bool any = items && !items->GetInventorySelects().empty();
  forge::Show(ConfirmActiveBtn, any);
  forge::Show(ConfirmDiactiveBtn, !any);
}

// Keeps values rather than the item pointer, because the result screen reads the new level from
// that same item.
void GUIReinforceInfo::SetOldItem() {
  m_OldItem = forgepage::OldItemOf(m_SelectItem);
  if (m_SelectItem && m_SelectItem->ItemData) m_OldItem.School = static_cast<int32_t>(m_SelectItem->ItemData->School);
}

void GUIReinforceInfo::OnConfirm() {
  // CheckConfirmError comes first, because it also refills the material list that the loop below
  // goes through.
  if (!CheckConfirmError() || !m_SelectItem) return;
  if (LevelOf(*m_SelectItem) == kMaxLevel) return;
  const int32_t mainRare = static_cast<int32_t>(m_SelectItem->GetRare());
  for (const ItemPtr& material : m_SelectMaterialItem) {
    // One rarer material is enough to ask, and the question is asked once for the whole selection.
    if (static_cast<int32_t>(material->GetRare()) > mainRare) {
      // The box may outlive the page, so its action holds a reference to the page and looks the
      // panel up again when the player agrees.
      engine::Ref<GUIReinforce> panel = ReinforcePanel;
      forge::Box(MessageBoxType::OK_Cancel, "확인",
                 forge::Text(Type_UIGameString::Forge_ItemReinforce_CompareMaterialRare_PopUp), [panel] {
                   if (GUIReinforce* p = panel.Get())
                     if (GUIReinforceInfo* info = p->ReinforceInfoPanel.Get()) info->OnMsgBoxConfirm();
                 });
      return;
    }
  }
  OnMsgBoxConfirm();
}

// Returns true when the request may go on. On false the player has already been shown the reason.
bool GUIReinforceInfo::CheckConfirmError() {
  GItemMgr* items = Items();
  const size_t count = items ? items->GetInventorySelects().size() : 0;
  if (count == 0) {
    forge::Box(MessageBoxType::Only_OK, Type_UIGameString::Warning, forge::Text(Type_UIGameString::Reinforce_SelectGuide));
    return false;
  }
  GetCurrentSelectItemsExp();
  // Widened before multiplying: 20,000,000 gold × 200 materials is 4,000,000,000, beyond the
  // 32-bit range.
  const int64_t price = currentLevTbl ? static_cast<int64_t>(currentLevTbl->RequireGold) * static_cast<int64_t>(count) : 0;
  if (forge::PlayerGold() < price) {
    forge::Box(MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
               forge::Text(Type_UIGameString::Forge_ItemReinforce_ShortageGold_PopUp), [] { GUtil::OpenGoldShop(); });
    return false;
  }
  return true;
}

// Reached directly or from the rarity question, during which the page may have been reset; hence
// the second test of the item. The slots sent are those of m_SelectMaterialItem, not a fresh
// reading of the selection.
void GUIReinforceInfo::OnMsgBoxConfirm() {
  if (!m_SelectItem) return;
  std::vector<int32_t> slots;
  for (const ItemPtr& material : m_SelectMaterialItem) slots.push_back(material->GetSlot());
  GTCPSender::ItemReinforce(m_SelectItem->GetSlot(), slots);
  // The request waits for its answer under the wait indicator, which forgets
  // it after its time-out.
  m_AwaitingAnswer = AwaitingReinforcement();
}

// Tells whether the wait indicator is still on this request; without a wait manager nothing counts
// as awaited.
bool GUIReinforceInfo::AwaitingReinforcement() {
  const GPacketWaitUiMgr* wait = GPacketWaitUiMgr::GetIfSafe();
  return wait && wait->GetSendOpCode() == OperationCode::ITEM_UPGRADE_LEVEL_1;
}

// Called every frame by the page. When the request is marked as sent but the indicator no longer
// holds it, the answer is treated as lost; RecvProcess clears the mark, so this happens once per
// request.
void GUIReinforceInfo::CheckAnswerLost() {
  if (!m_AwaitingAnswer || AwaitingReinforcement()) return;
  GLog::LogWarning("the reinforcement's answer did not come: the page starts over");
  RecvProcess(-1);
}

// A refusal returns the whole page to item choice (the page's reset includes
// this panel's).
void GUIReinforceInfo::RecvProcess(int32_t errorCode) {
  m_AwaitingAnswer = false;
  // Goes through the page when there is one, and falls back to the panel's own reset otherwise.
  const auto reset = [this] {
    if (GUIReinforce* panel = ReinforcePanel.Get()) panel->ResetData();
    else ResetData();
  };
  // Starts over without a box, unlike the other refusals below.
  if (errorCode == static_cast<int32_t>(ErrorCode::NotEnoughGold)) {
    reset();
    return;
  }
  // An answer that comes after the page started over has no item to show the
  // result of: the page shows the bag as it is now.
  if (errorCode == static_cast<int32_t>(ErrorCode::Success) && !m_SelectItem) {
    reset();
    return;
  }
  if (errorCode == static_cast<int32_t>(ErrorCode::Success)) {
    // The page is not reset here: m_SelectItem has to stay for ConfirmNextStep to read.
    forgepage::OpenResult(this, ForgeReinforceResult{m_OldItem, m_SelectItem});
    return;
  }
  forge::Box(MessageBoxType::Only_OK, Type_UIGameString::Warning,
             errorCode == static_cast<int32_t>(ErrorCode::ItemNotFound) ? "ERROR - 강화_존재하지않는아이템입니다."
                                                                          : "Reinforce Error");
  reset();
}

void GUIReinforceInfo::ConfirmNextStep() {
  GUIReinforce* panel = ReinforcePanel.Get();
  if (!panel) return;
  // Copied before the reset, which clears m_SelectItem. An item below level 30 is then clicked in
  // again as the main item; at 30 the page stays at item choice.
  const ItemPtr item = m_SelectItem;
  panel->ResetData();
  if (item && LevelOf(*item) < kMaxLevel) panel->OnSlotClick(item);
}

// ---------------------------------------------------------------------------
// GUIReinforce

template class GUIForgeItemPage<GUIReinforce, GUIReinforceInfo>;

void GUIReinforce::onShow(const ObjectArray& param) {
  GUIForgeItemPage::onShow(param);
  m_Init = true;
}

void GUIReinforce::onClose() {
  GUIForgeItemPage::onClose();
  m_Init = false;
}

void GUIReinforce::onUpdate() {
  GUIWndBase::onUpdate();
  if (GUIReinforceInfo* info = ReinforceInfoPanel.Get()) info->CheckAnswerLost();
  engine::Panel* own = gameObject()->GetComponent<engine::Panel>();
  if (!own) return;
  // The list is kept one depth above the page, so a page at 10 gives a list at 11. Doing it every
  // frame lets the list follow a page whose depth changes.
  const int depth = own->depth() + 1;
  if (GUIScrollView* list = ItemScrollView.Get())
    if (engine::Panel* p = list->gameObject()->GetComponent<engine::Panel>()) p->SetDepth(depth);
}

// The click and check actions hold a reference to the info panel and test it on each call; with
// the panel gone, the check answers true. The row also takes over the panel's current select
// state.
void GUIReinforce::BindSlot(GUIContentSlot& slot) {
  engine::Ref<GUIReinforceInfo> info = ReinforceInfoPanel;
  slot.AddSlotAction([](const ItemPtr& item) { GUIForge::ShowReinforce(item); });
  slot.SetClickAction([info] {
    if (info.Get()) info->SetCurrentExp();
  });
  slot.SetCheckAction([info] { return !info.Get() || info->OnCheckError(); });
  if (GUIReinforceInfo* panel = info.Get()) slot.SetState(panel->m_ItemSelectState);
}

void GUIReinforce::ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex) {
  GUIContentSlot* slot = BindRow(row, wrapIndex, realIndex);  // also a row made after the refresh
  if (!slot || realIndex < 0 || realIndex >= static_cast<int>(m_Item.size())) return;
  const ItemPtr& item = m_Item[static_cast<size_t>(realIndex)];
  // A level-30 item is locked only while the main item is being chosen. Once there is one, this
  // item may still serve as a material.
  if (!GetMainItem() && item->ItemData && item->ItemData->Level == ReinforceMaxLevel)
    slot->SetLock(true, forge::Text(Type_UIGameString::Item_DetailInfo_SelectUnable));
}

// In None the click chooses the main item, moves the mode to Select and refreshes the list for
// that item's category. In Select the click goes to the materials and the list is not rebuilt. A
// null item leaves the mode at None.
void GUIReinforce::OnSlotClick(const ItemPtr& item) {
  GUIReinforceInfo* info = ReinforceInfoPanel.Get();
  if (!info) return;
  if (m_Mode == GForgeMode::Select) {
    info->SetInfo(item);
  } else if (m_Mode == GForgeMode::None) {
    info->SetInfo(item);
    if (!item) return;
    m_Mode = GForgeMode::Select;
    ListCategoryOf(item);
    RefreshList();
  }
}

// Goes back one step: from the materials to item choice (false, the window stays), or from item
// choice out of the window (true).
bool GUIReinforce::OnCancel() {
  if (m_Mode == GForgeMode::Select) {
    OnResetBtnEvt();
    return false;
  }
  CloseWindow(false);
  return true;
}

void GUIReinforce::RecvProcess(int32_t errorCode) {
  if (GUIReinforceInfo* info = ReinforceInfoPanel.Get()) info->RecvProcess(errorCode);
}

engine::GameObject* GUIReinforce::GetItemSlotIndex(int index) const {
  return forgelist::RowAt(ItemScrollView.Get(), index);
}

// The two equipment menus each have their own sort type; other menus have none.
GLocalSortType GUIReinforce::GetConvertType(ContentsType type) {
  switch (type) {
    case ContentsType::WeaponMenu: return GLocalSortType::Forge_Reinforce_Weapon;
    case ContentsType::DefenceMenu: return GLocalSortType::Forge_Reinforce_Armor;
    default: return GLocalSortType::None;
  }
}

// ---------------------------------------------------------------------------
// GUIReinforceResult

void GUIReinforceResult::SetInfo(const GDummyDataInfo& oldItem, const ItemPtr& newItem, GUIContentSlot* instanceSlot) {
  forgepage::TakeResult(*this, oldItem, newItem, instanceSlot);
}

// Does nothing without a new item. The old stats come from the snapshot's table id and level; if
// that row is missing, the old rarity is reported as 0.
void GUIReinforceResult::SetInfoAfter() {
  if (!m_NewItem) return;
  if (GUIContentSlot* icon = ItemIcon.Get()) icon->SetInfo(m_NewItem);
  const int32_t newLevel = LevelOf(*m_NewItem);
  if (GUIKavraFont* l = PrevLevel.Get()) l->SetText(Type_UIGameString::Forge_ItemReinforce_PreLevel, m_OldItem.Lev);
  if (GUIKavraFont* l = CurrentLevel.Get()) l->SetText(Type_UIGameString::Forge_ItemReinforce_CurrentLevel, newLevel);
  GUIForge::ItemDescribeInfo(ItemPhysic.Get(), ItemMagic.Get(), ItemSoul.Get(), m_NewItem->GetCategory());
  const DBC_Item* oldRow = DBC_Item::GetById(m_OldItem.TableId);
  GUIForge::SetItemNewCompare(ItemPhysicValue_Origin.Get(), ItemPhysicValue_Next.Get(), ItemMagicValue_Origin.Get(),
                              ItemMagicValue_Next.Get(), ItemSoulValue_Origin.Get(), ItemSoulValue_Next.Get(),
                              m_NewItem, oldRow, m_OldItem.Lev);
  const int32_t oldRare = oldRow ? oldRow->Rare : 0;
  forge::TrackEquipment("장비강화", {forgepage::OldItemTriple(m_OldItem, oldRare), forge::ItemTriple(*m_NewItem)});
}

// ---------------------------------------------------------------------------
// GUIWindowReinforce

void GUIWindowReinforce::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Forge_Reinforce"));
  GUIWindow::onCreate();
}

void GUIWindowReinforce::onInitialize() {
  GUIWindow::onInitialize();
  m_Equipment.Reset(GetChildWnd<GUIReinforce>());
}

void GUIWindowReinforce::onClose() {
  HidePopup();
  GUIWindow::onClose();
}

// Four cases: no item begins the plain page; with no main item yet, the given one becomes it; an
// item that is already the main one is removed; a different one leaves the page as it is.
void GUIWindowReinforce::Begin(const std::shared_ptr<GItem>& item) {
  onShow({});
  GUIReinforce* part = Part();
  if (!part) return;
  if (!item)
    part->Begin();
  else if (!part->GetMainItem())
    part->OnSlotClick(item);
  else if (part->GetMainItem() == item)
    part->RemoveMainItem(nullptr);
}

engine::GameObject* GUIWindowReinforce::GetItemSlotIndex(int nSlotIndex) const {
  GUIReinforce* part = m_Equipment.Get();
  return part ? part->GetItemSlotIndex(nSlotIndex) : nullptr;
}
