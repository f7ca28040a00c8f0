/*
 * Runs the promotion page from the choice of an item to the result screen. An item that passes
 * LimitContent goes to GUIPromotionInfo, which loads its branches and opens branch 1; each branch
 * press refills the materials, the price and the preview. Confirming checks materials and gold,
 * then sends the item's slot and the branch number. A success answer starts the PlayPromotion
 * coroutine, which ends by opening the result; any other answer shows a box and resets the page.
 * The list panel keeps the mode, while the info part keeps the chosen item and branch.
 */
#include "ui/forge/GUIPromotion.h"

#include <algorithm>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Text.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/enumtables/DBC_Type_UIWindow.h"
#include "masterdata/store/GLocalSortMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Advancement.h"
#include "net/GTCPSender.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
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
#include "core/GCommandHandlers.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"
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

// Runs when the animation starts and when the window closes; does nothing while IsSafe says no.
void HidePopup() {
  if (GItemPopupMgr::IsSafe()) GItemPopupMgr::Get()->HideItemPopup();
}

// An id without a row gives an empty string, so callers can pass an id they have not checked.
std::string RareName(int32_t rare) {
  const DBC_Type_ItemRare* row = DBC_Type_ItemRare::GetById(rare);
  return row ? GUtil::SetStringColor(row->Color, row->Name()) : std::string();
}

void ShowLabel(const engine::Ref<GUIKavraFont>& label, bool shown) {
  if (GUIKavraFont* l = label.Get()) l->gameObject()->SetActive(shown);
}

}  // namespace

// ---------------------------------------------------------------------------
// GUIPromotionMaterialInfo

void GUIPromotionMaterialInfo::Initialize() {
  // The icon of an earlier call goes back to GItemIconMgr first; Reset alone would drop the handle
  // while the icon stayed allocated. ResetData calls this on rows that may still hold one.
  FreeItem();
  MaterialIcon.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Small, ItemIconPos.Get(), nullptr));
  if (GUIItemSlot* icon = MaterialIcon.Get()) {
    icon->SetEmpty();
    icon->SetSimplePopup();
  }
  InitUI();
}

void GUIPromotionMaterialInfo::InitUI() {
  if (GUIKavraFont* name = MaterialName.Get()) name->SetText("");
  forge::Show(Button, false);
}

// The look of a row while no item is chosen. The name object is switched off here, and SetInfo
// switches it on again.
void GUIPromotionMaterialInfo::ShowOnlyIcon() {
  if (GUIItemSlot* icon = MaterialIcon.Get()) icon->SetEmpty();
  ShowLabel(MaterialName, false);
  forge::Show(Button, false);
}

// Fills the row for one required material. The owned count is read once per call, so a change in
// the bag shows only after another call.
void GUIPromotionMaterialInfo::SetInfo(const MaterialInfo& info) {
  isEmpty = false;
  m_Material = DBC_Item::GetById(info.Id);
  const int32_t owned = GUtil::GetMyItemCount(info.Id);
  if (GUIItemSlot* icon = MaterialIcon.Get()) {
    icon->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    icon->SetInfoMdb(m_Material, 1);
  }
  SetMaterialColor(owned >= info.Count);
  SetButton();
  const bool short_ = owned < info.Count;
  // Just one of the two count labels is visible. With 3 owned and 5 needed, short_ is true and
  // CurCount_NotEnough shows 3; with 5 owned, CurCount_Enough shows 5. MaxCount shows 5 in both
  // cases.
  ShowLabel(CurCount_NotEnough, short_);
  ShowLabel(CurCount_Enough, !short_);
  if (GUIKavraFont* l = short_ ? CurCount_NotEnough.Get() : CurCount_Enough.Get()) l->SetText(std::to_string(owned));
  if (GUIKavraFont* l = MaxCount.Get()) l->SetText(std::to_string(info.Count));
  if (GUIKavraFont* name = MaterialName.Get()) {
    name->SetText(m_Material ? m_Material->ItemName() : std::string());
    name->gameObject()->SetActive(true);
  }
}

void GUIPromotionMaterialInfo::SetMaterialColor(bool) {
  if (GUIItemSlot* icon = MaterialIcon.Get()) icon->SetColliderStatus(true);
}

// A ShortCut of 0 or less means there is no window to lead to, so the button is hidden. It reads
// m_Material, which SetInfo therefore sets beforehand.
void GUIPromotionMaterialInfo::SetButton() { forge::Show(Button, m_Material && m_Material->ShortCut > 0); }

// ShortCut is an id in DBC_Type_UIWindow, and that row's Name_Ref is the command to run. A hidden
// button or a row without a material ignores the press; an id without a window row is logged and
// opens nothing.
void GUIPromotionMaterialInfo::OnButton() {
  engine::GameObject* button = Button.Get();
  if (!button || !button->activeInHierarchy() || !m_Material) return;
  if (const DBC_Type_UIWindow* window = DBC_Type_UIWindow::GetById(m_Material->ShortCut))
    GCommandHandlers::Invoke(window->Name_Ref);
  else
    GLog::LogWarning("DBC_Type_UIWindow does not contain Id :{0} {1}", m_Material->ShortCut, "PromotionMaterial");
}

void GUIPromotionMaterialInfo::Close() {
  // Keeps PlayPromotion from starting effects at this row. The icon goes back too, so the row
  // needs Initialize before it can show a material again.
  isEmpty = true;
  FreeItem();
}

// Clearing the handle after the icon is given back makes a second call do nothing, which matters
// because Close and Initialize both come through here.
void GUIPromotionMaterialInfo::FreeItem() {
  if (GUIItemSlot* icon = MaterialIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  MaterialIcon.Reset();
}

// ---------------------------------------------------------------------------
// Branch buttons and preview

void GUIPromotionTreeSlot::Initialize() {
  // Keeps an icon it already has, so SetSlotIcon can call this on every refresh without taking a
  // second one.
  if (!ItemIcon.Get()) ItemIcon.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Small, ItemDummyPosition.Get(), nullptr));
}

void GUIPromotionTreeSlot::SetInfo(int32_t itemId) {
  const DBC_Item* row = DBC_Item::GetById(itemId);
  GUIItemSlot* icon = ItemIcon.Get();
  // An unknown item id leaves the icon as it was.
  if (!row || !icon) return;
  icon->SetInfoMdb(row, 1);
  icon->SetColliderStatus(false);
}

void GUIPromotionTreeSlot::SetSelect(bool selected) {
  m_IsSelected = selected;
  SetOnOffSprite();
}

// The Off object is shown for the selected branch and hidden for the others, whatever its name
// suggests.
void GUIPromotionTreeSlot::SetOnOffSprite() { forge::Show(Off, m_IsSelected); }

void GUIPromotionTreeSlot::Dispose() {
  if (GUIItemSlot* icon = ItemIcon.Get()) GItemIconMgr::FreeItemIcon(icon);
  ItemIcon.Reset();
}

void GUIPromotionTreeInfo::SetInfo(const ItemPtr& mainItem, const DBC_Item* item) {
  // The option list is closed before the null checks, so a call with an unknown result item still
  // takes the old options away, while the other labels keep their text.
  if (GUIPopupOptionText* options = OptionText.Get()) options->Close();
  if (!mainItem || !item) return;
  if (GUIKavraFont* name = ItemName.Get())
    name->SetText(Type_UIGameString::ItemInfo_Name, DBC_Type_ItemRare::ToColorString(item->Rare),
                  DBC_Type_ItemRare::ToColorString(item->Rare, item->ItemName()));
  if (GUIKavraFont* job = ItemOnlyJob.Get()) {
    const DBC_Type_Job* row = DBC_Type_Job::GetById(item->Job);
    job->SetText(Type_UIGameString::Item_DetailInfo_Job, row ? row->Name() : std::string());
  }
  // Labels and values both go by the category of the current item, so each value stands beside its
  // own label.
  const Type_ItemCategory category = mainItem->GetCategory();
  GUIForge::ItemDescribeInfo(ItemInfo1.Get(), ItemInfo2.Get(), ItemInfo3.Get(), category);
  GUIForge::SetItemCompare(ItemInfo1_Value.Get(), ItemInfo2_Value.Get(), ItemInfo3_Value.Get(), mainItem, item,
                           category);
  gameObject()->SetActive(true);
  if (GUIPopupOptionText* options = OptionText.Get()) options->Set(mainItem, item);
}

void GUIPromotionTreeInfo::OnDisable() {
  if (GUIPopupOptionText* options = OptionText.Get()) options->Close();
}

// Gives each branch of the item a button and hides the rest: with two branches and three buttons,
// indices 0 and 1 are shown and index 2 is hidden. Without an item the list is empty, so all
// buttons are hidden. Initialize comes before SetInfo, which does nothing without an icon.
void GUIPromotionTree::SetSlotIcon() {
  const auto branches =
      m_SelectItem ? DBC_Item_Advancement::Branches(m_SelectItem->GetTableId()) : std::vector<const DBC_Item_Advancement*>{};
  for (size_t i = 0; i < TreeIcon.size(); ++i) {
    GUIPromotionTreeSlot* button = TreeIcon[i].Get();
    if (!button) continue;
    if (i < branches.size()) {
      button->Initialize();
      button->gameObject()->SetActive(true);
      button->SetInfo(branches[i]->ResultItemID);
    } else {
      button->gameObject()->SetActive(false);
    }
  }
}

void GUIPromotionTree::SetInfomation(int32_t selectIndex, int32_t resultItemID) {
  m_SelectIndex = selectIndex;
  if (GUIPromotionTreeInfo* info = TreeInfomation.Get()) info->SetInfo(m_SelectItem, DBC_Item::GetById(resultItemID));
  SetSlotIconOnOff();
}

void GUIPromotionTree::SetSlotIconOnOff() {
  // Buttons are indexed from 0 but m_SelectIndex counts from 1, so an m_SelectIndex of 2 selects
  // TreeIcon[1] and clears the others.
  for (size_t i = 0; i < TreeIcon.size(); ++i)
    if (GUIPromotionTreeSlot* button = TreeIcon[i].Get()) button->SetSelect(static_cast<int32_t>(i) + 1 == m_SelectIndex);
}

void GUIPromotionTree::Initialize(const ItemPtr& item) {
  m_SelectIndex = 1;
  m_SelectItem = item;
  SetSlotIcon();
}

void GUIPromotionTree::Close() {
  for (const auto& button : TreeIcon)
    if (GUIPromotionTreeSlot* b = button.Get()) b->Dispose();
}

// ---------------------------------------------------------------------------
// GUIPromotionInfo

void GUIPromotionInfo::ResetData() {
  SetChangeMode(GForgeMode::None);
  m_SelectItem.reset();
  // 0 stands for no branch: SelectedBranch then returns null, so a confirm that still arrives
  // sends nothing.
  m_Selectindex = 0;
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetEmpty();
  for (size_t i = 0; i < MaterialInfos.size(); ++i) {
    if (GUIPromotionMaterialInfo* row = MaterialInfos[i].Get()) {
      row->Initialize();
      row->ShowOnlyIcon();
    }
    // SetMaterialItem may have hidden this slot for a branch with fewer materials, so it is shown
    // again.
    if (i < MaterialSlot.size()) forge::Show(MaterialSlot[i], true);
  }
  if (engine::Grid* grid = MaterialTable.Get()) grid->Reposition();
}

void GUIPromotionInfo::SetItemIcon(GUIItemSlot* slot) {
  forgepage::SetMainIcon(ItemIcon, slot, ItemIconGrid.Get(), PromotionPanel);
}

void GUIPromotionInfo::SetItemIconEmpty() { forgepage::FreeIcon(ItemIcon); }

// Gives back the icons of the branch buttons and material rows and ends running effects. The main
// icon is released by SetItemIconEmpty instead.
void GUIPromotionInfo::Close() {
  if (GUIPromotionTree* tree = TreePanel.Get()) tree->Close();
  for (const auto& row : MaterialInfos)
    if (GUIPromotionMaterialInfo* r = row.Get()) r->Close();
  RemoveFx();
}

void GUIPromotionInfo::SetChangeMode(GForgeMode mode) {
  // The inventory is touched only when ShowMode returns true, and is then visible in None alone.
  // The panel's slots are told the select state on every call, after ShowMode has run.
  if (forgepage::ShowMode(mode, m_ItemSelectState, NoneGroup, SelectGroup))
    forge::Show(Inventory, mode == GForgeMode::None);
  if (GUIPromotion* panel = PromotionPanel.Get()) panel->SlotChangeState(m_ItemSelectState);
}

void GUIPromotionInfo::SetInfo(const ItemPtr& item) {
  if (!item) return;
  SetChangeMode(GForgeMode::Select);
  SetMainItem(item);
}

// The item must not be null; SetInfo checks that. The order matters: SetOldItem reads
// m_SelectItem, OnTree1 needs the branch list, and the preview it fills reads the tree's
// m_SelectItem. All of these are therefore set before branch 1 is opened.
void GUIPromotionInfo::SetMainItem(const ItemPtr& item) {
  m_SelectItem = item;
  if (GUIItemSlot* icon = ItemIcon.Get()) icon->SetInfo(item);
  SelectTreeItemMaterial = DBC_Item_Advancement::Branches(item->GetTableId());
  SetOldItem();
  if (GUIPromotionTree* tree = TreePanel.Get()) {
    tree->m_SelectIndex = 1;
    tree->m_SelectItem = item;
    tree->SetSlotIcon();
  }
  OnTree1();
}

// Keeps the item's data from before the request goes out, since the result screen compares it with
// the promoted item.
void GUIPromotionInfo::SetOldItem() { m_OldItem = forgepage::OldItemOf(m_SelectItem); }

void GUIPromotionInfo::OnTree(int32_t branch) {
  // Branch numbers start at 1. A number beyond the item's branches is ignored and the earlier
  // choice stays: with two branches, 1 and 2 are accepted and 3 does nothing.
  if (branch < 1 || branch > static_cast<int32_t>(SelectTreeItemMaterial.size())) return;
  m_Selectindex = branch;
  SetMaterialItem();
  if (GUIPromotionTree* tree = TreePanel.Get())
    tree->SetInfomation(m_Selectindex, SelectTreeItemMaterial[static_cast<size_t>(branch - 1)]->ResultItemID);
}

// Checks the range again because m_Selectindex is 0 until a branch is opened and after ResetData.
// Branch 1 is entry 0 of the list.
const DBC_Item_Advancement* GUIPromotionInfo::SelectedBranch() const {
  if (m_Selectindex < 1 || m_Selectindex > static_cast<int32_t>(SelectTreeItemMaterial.size())) return nullptr;
  return SelectTreeItemMaterial[static_cast<size_t>(m_Selectindex - 1)];
}

void GUIPromotionInfo::SetMaterialItem() {
  const DBC_Item_Advancement* branch = SelectedBranch();
  if (!branch) return;
  // Rebuilt for each branch, since CheckHaveMaterial and with it the confirm button go by this
  // list.
  requireMaterialList.clear();
  for (const auto& [id, count] : branch->Materials()) requireMaterialList.push_back(MaterialInfo{id, count});
  for (size_t i = 0; i < MaterialInfos.size(); ++i) {
    GUIPromotionMaterialInfo* row = MaterialInfos[i].Get();
    if (!row) continue;
    // Row i shows material i. With two materials and three rows, rows 0 and 1 are filled, and row
    // 2 is closed with its slot hidden. An id of 0 or less counts as no material. MaterialSlot is
    // a separate list and may be shorter, hence its own bounds check.
    if (i < requireMaterialList.size() && requireMaterialList[i].Id > 0) {
      if (i < MaterialSlot.size()) forge::Show(MaterialSlot[i], true);
      row->gameObject()->SetActive(true);
      // A branch with fewer materials may have closed this row and given its icon back, so it
      // takes a new one before SetInfo fills it.
      if (!row->MaterialIcon.Get()) row->Initialize();
      row->SetInfo(requireMaterialList[i]);
    } else {
      row->Close();
      if (i < MaterialSlot.size()) forge::Show(MaterialSlot[i], false);
    }
  }
  // Laid out only now, when it is settled which rows and slots are shown.
  if (engine::Grid* grid = MaterialTable.Get()) grid->Reposition();
  if (GUIKavraFont* total = TotalAmount.Get()) total->SetText(GUtil::ConvertIntAddToComma(branch->RequireGold));
  SetConfirmButton();
}

// Owning exactly the needed count is enough. An empty list gives true, so a branch without
// materials depends on gold alone.
bool GUIPromotionInfo::CheckHaveMaterial() const {
  return std::all_of(requireMaterialList.begin(), requireMaterialList.end(),
                     [](const MaterialInfo& m) { return GUtil::GetMyItemCount(m.Id) >= m.Count; });
}

// The button follows the materials only. Too little gold leaves it active, and the player learns
// of it when confirming.
void GUIPromotionInfo::SetConfirmButton() {
  const bool ok = CheckHaveMaterial();
  forge::Show(ConfirmActiveBtn, ok);
  forge::Show(ConfirmDiactiveBtn, !ok);
}

// Returns true when the promotion may be sent, not when there is an error. Materials are checked
// before gold, so a player short of both sees only the material box. Gold equal to RequireGold
// passes. The OK of the gold box leads to the gold shop.
bool GUIPromotionInfo::CheckConfirmError() {
  const DBC_Item_Advancement* branch = SelectedBranch();
  if (m_Selectindex == 0 || !branch) return false;
  if (!CheckHaveMaterial()) {
    forge::Box(MessageBoxType::Only_OK, "경고", forge::Text(Type_UIGameString::Forge_ItemPromotion_ShortageMaterial_PopUp));
    return false;
  }
  if (forge::PlayerGold() < branch->RequireGold) {
    forge::Box(MessageBoxType::OK_Cancel, "경고", forge::Text(Type_UIGameString::Forge_ItemPromotion_ShortageGold_PopUp),
               [] { GUtil::OpenGoldShop(); });
    return false;
  }
  return true;
}

void GUIPromotionInfo::OnConfirm() {
  // The check runs first because it also shows the box that explains a refusal. The server gets
  // the item's slot and the branch number counted from 1.
  if (!CheckConfirmError() || !m_SelectItem) return;
  GTCPSender::ItemPromotion(m_SelectItem->GetSlot(), m_Selectindex);
}

void GUIPromotionInfo::RecvProcess() {
  // The panel runs the coroutine, not this part; without a panel nothing plays and no result
  // opens.
  if (GUIPromotion* panel = PromotionPanel.Get()) panel->StartCoroutine(PlayPromotion());
}

// Removes whatever effects are still held, at any point of the animation. The handles are dropped
// even when the effect manager is gone.
void GUIPromotionInfo::RemoveFx() {
  if (GUIFxMgr::IsSafe()) {
    for (const auto& fx : m_FxList) GUIFxMgr::Get()->Remove(fx);
    if (m_Fx) GUIFxMgr::Get()->Remove(m_Fx);
  }
  m_FxList.clear();
  m_Fx.reset();
}

engine::Routine GUIPromotionInfo::PlayPromotion() {
  // Asked after each wait whether this part still exists, since the page can be destroyed while
  // the coroutine sleeps. Members may be read only after that check.
  engine::Ref<GUIPromotionInfo> self(this);
  GUIMgr* ui = GUIMgr::GetIfSafe();
  // The waits below add up to 2.0 + 1.5 = 3.5 s, so the block of 5 s outlasts them and covers the
  // opening of the result.
  if (ui) ui->BlockTouchEventBySecond(5.0f);
  HidePopup();
  GUIFxMgr* fx = GUIFxMgr::GetIfSafe();
  GUIItemSlot* mainIcon = ItemIcon.Get();
  if (fx && mainIcon) {
    for (const auto& row : MaterialInfos) {
      GUIPromotionMaterialInfo* r = row.Get();
      // Closed rows report empty and are passed over, so effects start only from materials of the
      // chosen branch.
      GUIItemSlot* icon = r && !r->GetIsEmpty() ? r->MaterialIcon.Get() : nullptr;
      if (!icon) continue;
      if (auto start = fx->AddFx(icon, "EF_UI_Item_Material_Start", 100, false, GUIFxMgr::eZLayer::eMiddle))
        m_FxList.push_back(start);
      if (auto flight = fx->AddFx(icon, "EF_UI_Item_Socket_Material", 100, false, GUIFxMgr::eZLayer::eMiddle)) {
        // The 2.0 matches the first wait below, after which the flights are removed; change both
        // together.
        flight->MoveToRandomBezier(mainIcon->transform(), 2.0f);
        m_FxList.push_back(flight);
      }
    }
  }
  co_await engine::WaitForSeconds{2.0f};
  if (!self.Get()) co_return;
  if (GUIFxMgr::IsSafe()) {
    // The material effects end here. The closing effect goes into m_Fx, where RemoveFx can still
    // reach it if the page closes during the next wait.
    for (const auto& made : m_FxList) GUIFxMgr::Get()->Remove(made);
    m_FxList.clear();
    if (GUIItemSlot* icon = ItemIcon.Get())
      m_Fx = GUIFxMgr::Get()->AddFx(icon, "EF_UI_Item_Material_End", 100, false, GUIFxMgr::eZLayer::eMiddle);
  }
  co_await engine::WaitForSeconds{1.5f};
  if (!self.Get()) co_return;
  // m_Fx may be empty by now, because Close clears it through RemoveFx.
  if (m_Fx && GUIFxMgr::IsSafe()) GUIFxMgr::Get()->Remove(m_Fx);
  m_Fx.reset();
  if (ui) forgepage::OpenResult(this, ForgePromotionResult{m_OldItem, m_SelectItem});
}

void GUIPromotionInfo::ConfirmNextStep() {
  if (GUIPromotion* panel = PromotionPanel.Get()) panel->ResetData();
}

// ---------------------------------------------------------------------------
// GUIPromotion

template class GUIForgeItemPage<GUIPromotion, GUIPromotionInfo>;

// Each mode is stored, but the describe text reacts only to Select (shown) and None (hidden);
// other modes leave it as it was.
void GUIPromotion::SetChangeMode(GForgeMode mode) {
  m_Mode = mode;
  if (mode == GForgeMode::Select || mode == GForgeMode::None) forge::Show(DescribeText, mode == GForgeMode::Select);
}

// Cuts m_Item down to what the list may offer. The null check must stay first, as the later ones
// read the item. Only level 30 exactly passes: a promotable item at level 29 is dropped.
void GUIPromotion::IsValidCondition() {
  std::erase_if(m_Item, [](const ItemPtr& item) {
    return !item || !DBC_Item_Advancement::IsPromotable(item->GetTableId()) || !item->ItemData ||
           item->ItemData->Level != 30;
  });
}

// A tap goes through GUIForge::ShowPromotion and not straight to OnSlotClick. The slot also gets
// the current select state, so a row bound while scrolling matches the others.
void GUIPromotion::BindSlot(GUIContentSlot& slot) {
  slot.AddSlotAction([](const ItemPtr& item) { GUIForge::ShowPromotion(item); });
  if (GUIPromotionInfo* info = PromotionInfoPanel.Get()) slot.SetState(info->m_ItemSelectState);
}

void GUIPromotion::ChangeScroll(engine::GameObject* row, int wrapIndex, int realIndex) {
  BindRow(row, wrapIndex, realIndex);
}

// Takes or replaces the main item. In Select the new item simply replaces the old one. From None
// the list also moves to the item's category, the mode becomes Select, and RemoveItemList is
// called for the item. Other modes ignore the tap and skip the refresh.
void GUIPromotion::OnSlotClick(const ItemPtr& item) {
  if (!LimitContent(item)) return;
  GUIPromotionInfo* info = PromotionInfoPanel.Get();
  if (!info) return;
  if (m_Mode == GForgeMode::Select) {
    info->SetInfo(item);
  } else if (m_Mode == GForgeMode::None) {
    info->SetInfo(item);
    ListCategoryOf(item);
    SetChangeMode(GForgeMode::Select);
    RemoveItemList(item);
  } else {
    return;
  }
  RefreshList();
}

// Returns true when the item may be promoted. Otherwise the first matching reason is shown and the
// page is reset, so a refused tap also affects an item chosen before; a null item is refused
// without a box. Emptiness is tested before front(), which needs at least one row. A rarity of 6
// or more is refused even if the item has branches.
bool GUIPromotion::LimitContent(const ItemPtr& item) {
  if (!item) return false;
  const auto branches = DBC_Item_Advancement::Branches(item->GetTableId());
  const char* refusal = nullptr;
  if (branches.empty()) refusal = "DB정보가 존재하지않음......(에러)";
  else if (branches.front()->TreeCount == 0) refusal = "승급정보가 존재하지 않는 아이템입니다....(에러)";
  else if (static_cast<int32_t>(item->GetRare()) >= 6) refusal = "최대로 강화된 장비입니다.";
  if (!refusal) return true;
  forge::Box(MessageBoxType::Only_OK, "경고", refusal);
  ResetData();
  return false;
}

// With an item chosen it resets the page, with none it closes the window; other modes ignore it.
void GUIPromotion::OnCancel() {
  if (m_Mode == GForgeMode::Select) OnResetBtnEvt();
  else if (m_Mode == GForgeMode::None) CloseWindow(false);
}

void GUIPromotion::RecvProcess(int32_t errorCode) {
  if (errorCode == static_cast<int32_t>(ErrorCode::Success)) {
    // The page is not reset yet, because PlayPromotion still needs the main icon, the material
    // rows and m_SelectItem. ConfirmNextStep does the reset later.
    if (GUIPromotionInfo* info = PromotionInfoPanel.Get()) info->RecvProcess();
    return;
  }
  forge::Box(MessageBoxType::Only_OK, "실패", "승급실패.");
  ResetData();
}

// Just the weapon and defence tabs have a sort type here; other tabs get None.
GLocalSortType GUIPromotion::GetConvertType(ContentsType type) {
  switch (type) {
    case ContentsType::WeaponMenu: return GLocalSortType::Forge_Promotion_Weapon;
    case ContentsType::DefenceMenu: return GLocalSortType::Forge_Promotion_Armor;
    default: return GLocalSortType::None;
  }
}

// ---------------------------------------------------------------------------
// GUIPromotionResult

void GUIPromotionResult::SetInfo(const GDummyDataInfo& oldItem, const ItemPtr& newItem, GUIContentSlot* instanceSlot) {
  forgepage::TakeResult(*this, oldItem, newItem, instanceSlot);
}

void GUIPromotionResult::SetInfoAfter() {
  // Without the new item no label changes and nothing is reported. The old side comes from
  // m_OldItem alone: its TableId finds the former row with rarity and stats, and its Lev gives the
  // former level.
  if (!m_NewItem) return;
  if (GUIContentSlot* icon = ItemIcon.Get()) icon->SetInfo(m_NewItem);
  const DBC_Item* oldRow = DBC_Item::GetById(m_OldItem.TableId);
  if (GUIKavraFont* l = PrevRare.Get()) l->SetText(RareName(oldRow ? oldRow->Rare : 0));
  if (GUIKavraFont* l = CurrentRare.Get()) l->SetText(RareName(static_cast<int32_t>(m_NewItem->GetRare())));
  GUIForge::ItemDescribeInfo(ItemInfo1.Get(), ItemInfo2.Get(), ItemInfo3.Get(), m_NewItem->GetCategory());
  GUIForge::SetItemNewCompare(ItemPhysicValue_Origin.Get(), ItemPhysicValue_Next.Get(), ItemMagicValue_Origin.Get(),
                              ItemMagicValue_Next.Get(), ItemSoulValue_Origin.Get(), ItemSoulValue_Next.Get(),
                              m_NewItem, oldRow, m_OldItem.Lev);
  // Each run with an item reports the promotion, so a second call for the same result would report
  // it twice.
  forge::TrackEquipment("장비승급", {forgepage::OldItemTriple(m_OldItem, oldRow ? oldRow->Rare : 0)});
}

// ---------------------------------------------------------------------------
// GUIWindowPromotion

void GUIWindowPromotion::onCreate() {
  m_eZLayer = eZLayer::eMiddle;
  // The layer and the prefab path are set before the base onCreate, so it finds them in place.
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Forge_Promotion"));
  GUIWindow::onCreate();
}

void GUIWindowPromotion::onInitialize() {
  GUIWindow::onInitialize();
  // Looked up after the base has initialised. It can stay unset, which is why Begin checks Part.
  m_Part.Reset(GetChildWnd<GUIPromotion>());
}

void GUIWindowPromotion::Begin(const std::shared_ptr<GItem>& item, bool isAdd) {
  // The window is shown before the part is used. With an item and isAdd the call takes the same
  // way as a tap, LimitContent included. With isAdd false the item itself is not passed on; it
  // only tells this case from the start without an item.
  onShow({});
  GUIPromotion* part = Part();
  if (!part) return;
  if (!item)
    part->Begin();
  else if (isAdd)
    part->OnSlotClick(item);
  else
    part->RemoveMainItem(nullptr);
}

void GUIWindowPromotion::onClose() {
  HidePopup();
  GUIWindow::onClose();
}
