/*
 * Drives the item popup that shows one item's details and lets the player open, use or sell it,
 * plus the shell window that hosts it. SetInfo stores the item in m_Item and fills the view; Open
 * then runs ClickEvent, which is either the default ItemOpenEvent or a caller's own action. The
 * default path branches on item type, asks for confirmation or an amount, and ends in a Confirm
 * method that sends the request. Since SetInfo puts the default action back, the shell remembers
 * the item and any custom button so that UpdatePopup can restore both.
 */
#include "ui/forge/GUIPopupRandomBox.h"

#include <algorithm>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GFormat.h"
#include "core/GUtil.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Table.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Item.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GDrawSupport.h"
#include "ui/forge/GUIRandomItemOpen.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/items/GUIPopupProtect.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"
#include "net/GGameEvents.h"

namespace {

using GDrawSupport::Shown;
using GDrawSupport::Text;
// Overload for plain game objects; null is skipped, so callers can pass the result of Get()
// untested.
void Shown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
using GDrawSupport::AskBox;
using GDrawSupport::OkBox;
using GDrawSupport::UIText;
// Null when there is no GUIMgr; callers then ask nothing and send nothing.
GUIWindowPopupItemDivide* DividePopup() {
  GUIMgr* ui = GUIMgr::Get();
  return ui ? ui->ShowUI<GUIWindowPopupItemDivide>() : nullptr;
}
constexpr const char* kNoRewardGroup = "[T]RewardGroup Id is Empty";

}  // namespace

// The amount offered for opening boxes, never below 1: a missing row gives 1, and a MaxOpenAtOnce
// of 0 is raised to 1.
int32_t GUIPopupRandomBox::OpenCount(const GItem& item) {
  const DBC_Item* row = item.Row();
  if (!row) return 1;
  return std::max(1, row->MaxOpenAtOnce(item.GetStackCount()));
}

// Fills the view from the item and can be called again while the popup is open. An item that is
// null or has no table row is still stored, but the labels keep their former content, so the
// button handlers test m_Item themselves.
void GUIPopupRandomBox::SetInfo(const std::shared_ptr<GItem>& item) {
  Show();
  m_Item = item;
  if (!item || !item->ItemTable) return;
  const DBC_Item& row = *item->ItemTable;
  // The icon is allocated once and refilled by later calls, until onClose gives it back. The dummy
  // is hidden but still supplies the icon's position.
  if (!m_RealItemSlot.Get()) {
    m_RealItemSlot.Reset(GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, gameObject(), nullptr));
    Shown(ItemSlotDummy.Get(), false);
  }
  if (GUIItemSlot* slot = m_RealItemSlot.Get()) {
    slot->SetInfo(item);
    slot->SetState(Type_ItemSlotState::None);
    if (engine::GameObject* dummy = ItemSlotDummy.Get())
      slot->transform()->SetLocalPosition(dummy->transform()->localPosition());
  }
  const Type_ItemRare rare = item->GetRare();
  Text(ItemGrade, DBC_Type_ItemRare::ToColorString(rare));
  Text(ItemName, DBC_Type_ItemRare::ToColorString(rare, row.ItemName()));
  if (GUIKavraFont* l = LevelLimit.Get()) l->SetText(Type_UIGameString::Item_DetailInfo_UseLevel, row.RequireLevel);

  // A row with Job 0 suits every job. Otherwise the player's job must match: with row.Job 3 and a
  // player of job 2, met is false and the red label takes the text. Missing player data also
  // counts as not met.
  bool met = true;
  std::string job;
  if (row.Job != 0) {
    const GPlayerData* avatar = GAvatar::FindPlayerData();
    met = avatar && avatar->Job == row.Job;
    const DBC_Type_Job* jobRow = DBC_Type_Job::GetById(row.Job);
    job = GFormat::Format(UIText(Type_UIGameString::Item_Info_Job), jobRow ? jobRow->Name() : std::to_string(row.Job));
  } else {
    job = UIText(Type_UIGameString::Item_Info_AllJob);
  }
  Shown(JobLimit, met);
  Shown(JobLimit_Red, !met);
  Text(met ? JobLimit : JobLimit_Red, job);
  Text(CountValue, std::to_string(item->GetStackCount()));
  Text(ItemStory, row.Script());

  // For these three box types the opening window is loaded here, without being shown.
  switch (static_cast<Type_Item>(row.ItemType)) {
    case Type_Item::RandomAccBox:
    case Type_Item::RandomWeaBox:
    case Type_Item::RandomAmoBox:
      if (GUIMgr* ui = GUIMgr::Get()) ui->LoadUI<GUIWndRandomItemOpen>();
      break;
    default: break;
  }
  if (GUIPopupProtect* protect = Protect.Get()) protect->SetInfo(item);
  // The order matters: SetCenterButtonDefault turns the centre button on, so Useable has to be
  // applied after it, and the table is laid out once the buttons' visibility is settled.
  SetCenterButtonDefault();
  Shown(BtnCenter.Get(), row.Useable);
  Shown(BtnRight.Get(), !item->HasFlags(ItemFlags::Store));
  RepositionButtons();
}

void GUIPopupRandomBox::RepositionButtons() {
  if (engine::Table* table = BtnTable.Get()) table->Reposition();
}

// Points the centre button back at ItemOpenEvent and picks its caption: consumables and buffs read
// as "use", everything else, including no item at all, as "open".
void GUIPopupRandomBox::SetCenterButtonDefault() {
  ClickEvent = [this](const std::shared_ptr<GItem>& item) { ItemOpenEvent(item); };
  const DBC_Item* row = m_Item ? m_Item->Row() : nullptr;
  const auto type = row ? static_cast<Type_Item>(row->ItemType) : Type_Item::None;
  const bool use = type == Type_Item::ConsumeItem || type == Type_Item::BuffItem;
  if (GUIKavraFont* l = BtnCenterLabel.Get())
    l->SetText(use ? Type_UIGameString::Item_Info_BTN_Use : Type_UIGameString::Item_Info_BTN_Open);
  Shown(BtnCenter.Get(), true);
}

// Must run after SetInfo, which would otherwise overwrite the action and caption. It shows the
// button even for an item that isn't Useable, hence the new layout.
void GUIPopupRandomBox::SetCenterButtonCustom(const std::string& caption, ClickAction act) {
  ClickEvent = std::move(act);
  Text(BtnCenterLabel, caption);
  Shown(BtnCenter.Get(), true);
  RepositionButtons();
}

void GUIPopupRandomBox::Open() {
  if (ClickEvent && m_Item) ClickEvent(m_Item);
}

// Closes the window that owns this part, not the part alone; without a GUIMgr or a GUIWindowBase
// owner nothing happens.
void GUIPopupRandomBox::CloseButton() {
  GUIMgr* ui = GUIMgr::Get();
  if (auto* shell = dynamic_cast<GUIWindowBase*>(owner()); ui && shell) ui->CloseUI(shell, false);
}

void GUIPopupRandomBox::onClose() {
  GUIWndBase::onClose();
  if (GUIItemSlot* slot = m_RealItemSlot.Get()) GItemIconMgr::FreeItemIcon(slot);
  // Without this reset the next SetInfo would take the freed icon for a live one and not allocate
  // another.
  m_RealItemSlot.Reset();
  Shown(ItemSlotDummy.Get(), true);
}

// Reads what m_Item's slot holds now, not the stored pointer. When there is no item, no manager or
// an empty slot, it shows the error box and returns null, so callers just stop.
std::shared_ptr<GItem> GUIPopupRandomBox::StillInBag() const {
  GItemMgr* items = GItemMgr::Get();
  std::shared_ptr<GItem> inSlot = m_Item && items ? items->GetInventoryItem(m_Item->GetSlot()) : nullptr;
  if (!inSlot) OkBox("확인", "[Error]NotExistItem.");
  return inSlot;
}

void GUIPopupRandomBox::ItemOpenEvent(const std::shared_ptr<GItem>& item) {
  if (!item || !item->ItemTable || !StillInBag()) return;
  // The answers arrive after this method has returned, so each callback holds this reference and
  // tests it before touching the popup.
  const engine::Ref<GUIPopupRandomBox> self(this);
  const std::string name = item->ItemTable->ItemName();
  switch (static_cast<Type_Item>(item->ItemTable->ItemType)) {
    case Type_Item::CardPack:
      AskBox(Type_UIGameString::Confirm,
             GFormat::Format(UIText(Type_UIGameString::Item_DetailInfo_CardPack_PopUp), name), [self] {
               if (self) self->CardPackConfirm();
             });
      return;
    case Type_Item::ConsumeItem:
      // Consumables offer the whole stack, whereas the boxes in the default case are capped by
      // OpenCount.
      if (GUIWindowPopupItemDivide* divide = DividePopup())
        divide->ShowPopupByStringOne(item->GetStackCount(), Type_UIGameString::Item_Info_PopUp_UseControlBar,
                                     [self](int32_t n) {
                                       if (self) self->ConsumeConfirm(n);
                                     });
      return;
    case Type_Item::BuffItem:
      AskBox(Type_UIGameString::Confirm, GFormat::Format(UIText(Type_UIGameString::Item_Info_PopUp_Use), name),
             [self] {
               if (self) self->BuffConfirm();
             });
      return;
    default:
      if (GUIWindowPopupItemDivide* divide = DividePopup())
        divide->ShowPopupByStringOne(OpenCount(*item), Type_UIGameString::Item_Info_PopUp_UseControlBar,
                                     [self](int32_t n) {
                                       if (self) self->BoxConfirm(n);
                                     });
      return;
  }
}

void GUIPopupRandomBox::CardPackConfirm() {
  // A local copy keeps the item usable after CloseButton, whatever becomes of m_Item.
  const std::shared_ptr<GItem> item = m_Item;
  if (!item || !item->ItemTable) return;
  const DBC_Item& row = *item->ItemTable;
  if (row.RewardGroup == 0) return OkBox("확인", kNoRewardGroup);
  CloseButton();
  const GCardDeckMgr* cards = GCardDeckMgr::Get();
  // No card manager counts as no free space. With 3 free and an ItemCount of 5, 3 < 5 refuses the
  // pack and the box names the 3; the popup is already closed by then.
  const int32_t free = cards ? cards->Card_IsSpaceEnoughCount() : 0;
  if (free < row.ItemCount) {
    OkBox(Type_UIGameString::Confirm, GFormat::Format(UIText(Type_UIGameString::Item_Info_PopUp_CardSlotFull), free));
    return;
  }
  GTCPSender::CardRandomBox(item->GetSlot(), true);
  GEventHub::Publish(GameEvent::BoxOpened{GameEvent::eOpenedBox::CardPack, item->GetTableId(), 1});
}

void GUIPopupRandomBox::BoxConfirm(int32_t count) {
  const std::shared_ptr<GItem> item = m_Item;
  GItemMgr* items = GItemMgr::Get();
  if (!item || !item->ItemTable || !items) return;
  const DBC_Item& row = *item->ItemTable;
  if (row.RewardGroup == 0) return OkBox("확인", kNoRewardGroup);
  bool ok = false;
  // Room is checked for the total yield, not the number of boxes: 3 boxes with an ItemCount of 2
  // ask for 6. On refusal the returned text is the message, and the popup stays open.
  const std::string text = items->CheckRandomBoxItem(static_cast<Type_Item>(row.ItemType), count * row.ItemCount, ok);
  if (!ok) return OkBox("확인", text);
  CloseButton();
  GTCPSender::ItemRandomBox(count, item->GetSlot(), true);
  GEventHub::Publish(GameEvent::BoxOpened{GameEvent::eOpenedBox::ItemBox, item->GetTableId(), count});
  Close(false);
}

void GUIPopupRandomBox::ConsumeConfirm(int32_t count) {
  if (!m_Item) return;
  GTCPSender::ItemUseConsumeable(m_Item->GetSlot(), m_Item->GetTableId(), count);
  CloseButton();
}

void GUIPopupRandomBox::BuffConfirm() {
  if (!m_Item) return;
  GTCPSender::ItemUseBuff(m_Item->GetSlot(), m_Item->GetTableId());
  CloseButton();
}

// Sells in up to two steps: an amount for a stack, then a confirmation with the price. An item for
// which HasError reports a problem goes no further.
void GUIPopupRandomBox::Sell() {
  const std::shared_ptr<GItem> item = m_Item;
  if (!item || !item->ItemTable) return;
  if (GItemMessage::HasError(item, false, false)) return;
  const DBC_Item& row = *item->ItemTable;
  const engine::Ref<GUIPopupRandomBox> self(this);
  // Shared last step of both paths. The price is worked out for the chosen count, and any warning
  // for the item is appended to the question.
  auto ask = [self, item, &row](int32_t count) {
    const std::string text =
        GFormat::Format(UIText(Type_UIGameString::CharMenu_EquipmentPopUp_SellWant),
                        GUtil::ConvertIntAddToComma(static_cast<int>(row.SalePrice(count)))) +
        GItemMessage::CheckWarning(item.get());
    AskBox(Type_UIGameString::Confirm, text, [self, count] {
      if (self) self->SellConfirm(count);
    });
  };
  // Only a real stack asks for an amount: from a stack of 5 the player may pick 3, and ask(3) then
  // shows SalePrice(3). A single item goes straight to the confirmation.
  if (row.Stackable && item->GetStackCount() > 1) {
    if (GUIWindowPopupItemDivide* divide = DividePopup())
      divide->ShowPopupByStringTwo(item->GetStackCount(), row.SellGold, Type_UIGameString::Item_Info_PopUp_StackableSell,
                                   Type_UIGameString::Item_Info_PopUp_StackableSellPrice, [self, ask](int32_t count) {
                                     if (!self) return;
                                     self->m_TempCount = count;
                                     ask(count);
                                   });
    return;
  }
  ask(item->GetStackCount());
}

// The slot is read again because the bag may have changed while the questions were open.
void GUIPopupRandomBox::SellConfirm(int32_t count) {
  const std::shared_ptr<GItem> item = StillInBag();
  if (!item) return;
  // Slots and counts are parallel lists, here with one entry each.
  GTCPSender::ItemSell({item->GetSlot()}, {count});
  Close(false);
}

// ---------------------------------------------------------------- shells

void GUIWndRandomBoxShell::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = false;
  m_bCoverLowerWindows = false;
  // The prefab path is in the list before the base onCreate runs, and the part is looked up only
  // after it.
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Popup_RandomBox"));
  GUIWindow::onCreate();
  m_RandomBox.Reset(GetChildWnd<GUIPopupRandomBox>());
  if (GUIPopupRandomBox* part = m_RandomBox.Get()) part->transform()->SetLocalPosition(m_PartPosition);
}

// A new item drops the previous custom button, so a caller wanting one must set it after Show.
// Returns null when the part is missing.
GUIPopupRandomBox* GUIWndRandomBoxShell::Show(const std::shared_ptr<GItem>& item) {
  m_PrevItem = item;
  m_Custom.reset();
  GUIPopupRandomBox* part = m_RandomBox.Get();
  if (part) part->SetInfo(item);
  return part;
}

// Refreshes the same item. SetInfo reinstalls the default button, so the custom one is applied
// again afterwards; its action is passed as a copy and stays available for the next refresh.
void GUIWndRandomBoxShell::UpdatePopup() {
  GUIPopupRandomBox* part = m_RandomBox.Get();
  if (!part) return;
  part->SetInfo(m_PrevItem);
  if (m_Custom) part->SetCenterButtonCustom(m_Custom->caption, m_Custom->act);
}

void GUIWndRandomBoxShell::SetCenterButtonCustom(const std::string& caption, GUIPopupRandomBox::ClickAction act) {
  // Stored before act is moved away below, and kept even without a part.
  m_Custom = CustomButton{caption, act};
  if (GUIPopupRandomBox* part = m_RandomBox.Get()) part->SetCenterButtonCustom(caption, std::move(act));
}

void GUIWndRandomBoxShell::SetCenterButtonDefault() {
  // Forgetting the custom button first keeps a later UpdatePopup from bringing it back.
  m_Custom.reset();
  if (GUIPopupRandomBox* part = m_RandomBox.Get()) part->SetCenterButtonDefault();
}

bool GUIWndRandomBoxShell::onBack() {
  GUIWindow::onBack();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return true;
}
