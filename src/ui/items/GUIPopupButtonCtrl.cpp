/*
 * Runs the button bar of an item popup, from choosing the buttons to sending the equip or sell
 * request. SetInfo stores the item, clears the old actions and lets SetType build the button set;
 * a press then goes through Press to the stored action. Equip and Sell work on m_Item rather than
 * on their argument. Selling takes two steps: Sell remembers the object id and asks, and
 * SellConfirm compares that id with the slot's content before it sends. Both paths end in Close,
 * which reaches the popup through the bar's parent.
 */
#include "ui/items/GUIPopupButtonCtrl.h"

#include "core/GFormat.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Text.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Table.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/enumtables/TypeRules.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_ItemCategory.h"
#include "net/GTCPSender.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIPopupBase.h"
#include "ui/items/GUIPopupForgeInfo.h"
#include "ui/items/GUIWindowPopupItemDivide.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  return loc ? loc->FindByUIString(id) : std::string();
}

void ShowBox(MessageBoxType type, Type_UIGameString title, const std::string& text,
             std::function<void()> ok = {}) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get()) box->Show(type, title, text, std::move(ok));
}

}  // namespace

void GUIPopupButtonCtrl::SetInfo(Type_PopupButton type, const std::shared_ptr<GItem>& item) {
  m_Item = item;
  // SetType hides the buttons but leaves their actions set, so they are cleared here; otherwise a
  // custom set could keep an action of the previous item.
  ResetAction();
  SetType(type, item);
}

void GUIPopupButtonCtrl::SetType(Type_PopupButton type, const std::shared_ptr<GItem>& item) {
  m_Type = type;
  SetActive(false, false, false);
  if (GUIPopupForgeInfo* smith = Smith.Get()) smith->Close();
  Reposition();
  // For the other types the bar stays empty, and the caller adds its buttons after this call.
  if (type != Type_PopupButton::Default) return;
  // The close flag is false because Sell only asks: with true, Press would close the popup while
  // the question is still open. SellConfirm closes it after sending.
  SetRight(Type_UIGameString::Sell, [this](const std::shared_ptr<GItem>& i) { Sell(i); }, false);
  SetItemFunction(item);
}

void GUIPopupButtonCtrl::SetItemFunction(const std::shared_ptr<GItem>& item) {
  // Items outside the gear categories keep Sell as their only default button.
  if (!item || !TypeRules::IsGearCategory(item->GetCategory())) return;
  Forge(item);
  SetEquipFunction(item);
}

void GUIPopupButtonCtrl::Forge(const std::shared_ptr<GItem>& item) {
  GUIPopupForgeInfo* smith = Smith.Get();
  if (!smith) return;
  smith->gameObject()->SetActive(true);
  smith->Set(item);
}

void GUIPopupButtonCtrl::SetEquipFunction(const std::shared_ptr<GItem>& item) {
  const bool worn = item && item->HasFlags(ItemFlags::Equipped);
  // The close flag is false here too: Equip closes the popup itself once a request is sent, and a
  // refusal leaves it open.
  SetCenter(worn ? Type_UIGameString::Release : Type_UIGameString::Equiped,
            [this](const std::shared_ptr<GItem>& i) { Equip(i); }, false);
  // Has to follow SetCenter, which resets the flag for whatever action it is given.
  m_CenterIsEquip = true;
}

void GUIPopupButtonCtrl::SetButton(engine::GameObject* button, GUIKavraFont* label, Type_UIGameString text) {
  if (button) button->SetActive(true);
  if (label) label->SetText(text);
  Reposition();
}

void GUIPopupButtonCtrl::SetLeft(Type_UIGameString text, ItemAction action, bool isCompleteClose,
                                 const std::string& /*buttonSound*/) {
  ActionLeft = std::move(action);
  m_CompleteCloseLeft = isCompleteClose;
  SetButton(ButtonLeft.Get(), TextLeft.Get(), text);
}

void GUIPopupButtonCtrl::SetCenter(Type_UIGameString text, ItemAction action, bool isCompleteClose,
                                   const std::string& /*buttonSound*/) {
  ActionCenter = std::move(action);
  m_CompleteCloseCenter = isCompleteClose;
  m_CenterIsEquip = false;
  SetButton(ButtonCenter.Get(), TextCenter.Get(), text);
}

void GUIPopupButtonCtrl::SetRight(Type_UIGameString text, ItemAction action, bool isCompleteClose,
                                  const std::string& /*buttonSound*/) {
  ActionRight = std::move(action);
  m_CompleteCloseRight = isCompleteClose;
  SetButton(ButtonRight.Get(), TextRight.Get(), text);
}

void GUIPopupButtonCtrl::SetActive(bool leftActive, bool centerActive, bool rightActive) {
  if (engine::GameObject* b = ButtonLeft.Get()) b->SetActive(leftActive);
  if (engine::GameObject* b = ButtonCenter.Get()) b->SetActive(centerActive);
  if (engine::GameObject* b = ButtonRight.Get()) b->SetActive(rightActive);
  Reposition();
}

void GUIPopupButtonCtrl::ResetAction() {
  ActionLeft = nullptr;
  ActionCenter = nullptr;
  ActionRight = nullptr;
  m_CenterIsEquip = false;
}

void GUIPopupButtonCtrl::Reposition() {
  if (engine::Table* table = ButtonTable.Get()) table->Reposition();
}

void GUIPopupButtonCtrl::SetUpdate(const std::shared_ptr<GItem>& item) {
  m_Item = item;
  // A centre button set by a caller is left alone. For the bar's own one the label is chosen
  // again, so it changes from Equiped to Release once the item carries the Equipped flag.
  if (m_CenterIsEquip) SetEquipFunction(item);
}

void GUIPopupButtonCtrl::Press(const ItemAction& action, bool close) {
  // A button without an action does nothing, even if its close flag is set.
  if (!action) return;
  // The action may replace the bar's actions: it runs from a copy.
  const ItemAction run = action;
  run(m_Item);
  if (close) Close();
}

void GUIPopupButtonCtrl::LeftButton() { Press(ActionLeft, m_CompleteCloseLeft); }
void GUIPopupButtonCtrl::CenterButton() { Press(ActionCenter, m_CompleteCloseCenter); }
void GUIPopupButtonCtrl::RightButton() { Press(ActionRight, m_CompleteCloseRight); }

void GUIPopupButtonCtrl::Equip(const std::shared_ptr<GItem>& /*item*/) {
  // The local pointer keeps the item alive to the end of the call, even if m_Item is replaced in
  // between.
  const std::shared_ptr<GItem> item = m_Item;
  if (!item || !item->ItemTable || !item->ItemData) return;
  const DBC_Item& row = *item->ItemTable;
  GUserDataMgr* user = GUserDataMgr::Get();
  const std::shared_ptr<PlayerDispData> disp = user ? user->GetPlayerDispData() : nullptr;
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  // The selected character's job; the avatar's before a character is chosen.
  const int32_t myJob = disp ? disp->Job : (avatar ? avatar->Job : 0);
  // A Job of 0 in the table row fits every job. With neither a selected character nor an avatar
  // myJob is 0, so an item bound to a job is refused.
  if (row.Job != 0 && row.Job != myJob) {
    const DBC_Type_Job* job = DBC_Type_Job::GetById(row.Job);
    ShowBox(MessageBoxType::Only_OK, Type_UIGameString::Confirm,
            GFormat::Format(UIText(Type_UIGameString::Item_DetailInfo_OtherJobItemEquip_PopUp),
                   job ? job->Name() : std::to_string(row.Job)));
    return;
  }
  // Tested only when avatar data exists. With a RequireLevel of 30, level 29 is refused and level
  // 30 passes.
  if (avatar && avatar->Level < row.RequireLevel) {
    ShowBox(MessageBoxType::Only_OK, Type_UIGameString::Warning,
            UIText(Type_UIGameString::Item_DetailInfo_EquipLevel_PopUp));
    return;
  }
  GItemMgr* items = GItemMgr::Get();
  if (!items) return;
  const auto& equip = items->GetEquip();
  auto worn = equip.find(item->GetEquipSlot());
  // What the equip slot holds picks the request: another item is swapped with this one, this very
  // item is taken off, and an empty slot gets a plain equip. The object id decides, not the
  // Equipped flag that chose the label.
  if (worn != equip.end() && worn->second) {
    if (worn->second->GetObjectId() != item->GetObjectId())
      GTCPSender::ItemSwap(worn->second->GetSlot(), item->GetSlot());
    else
      GTCPSender::ItemUnEquip(row.SlotType);
  } else {
    GTCPSender::ItemEquip(row.SlotType, item->GetSlot());
  }
  Close();
}

void GUIPopupButtonCtrl::Sell(const std::shared_ptr<GItem>& /*item*/) {
  const std::shared_ptr<GItem> item = m_Item;
  if (!item || !item->ItemTable) return;
  if (GItemMessage::HasError(item, false, false)) return;
  // Recorded before either question is asked, because SellConfirm refuses the sale when the id
  // does not match.
  m_SellObjectId = item->GetObjectId();
  const DBC_Item& row = *item->ItemTable;
  // A stack of 5 goes to the window that asks for a number; a stack of 1 gets the plain yes or no
  // question, like an item that does not stack.
  if (row.Stackable && item->GetStackCount() > 1) {
    SellConfirmDivide();
    return;
  }
  const std::string text = GFormat::Format(UIText(Type_UIGameString::CharMenu_EquipmentPopUp_SellWant),
                                  GUtil::ConvertIntAddToComma(row.SellGold)) +
                           GItemMessage::CheckWarning(item.get());
  // The answer comes later, when the bar may be gone, so the callback holds a Ref and tests it
  // instead of using a bare `this`.
  ShowBox(MessageBoxType::OK_Cancel, Type_UIGameString::Confirm, text, [self = engine::Ref<GUIPopupButtonCtrl>(this)] {
    if (self) self->SellConfirmNonStackable();
  });
}

void GUIPopupButtonCtrl::SellConfirmDivide() {
  const std::shared_ptr<GItem> item = m_Item;
  GUIMgr* ui = GUIMgr::Get();
  if (!item || !item->ItemTable || !ui) return;
  GUIWindowPopupItemDivide* divide = ui->ShowUI<GUIWindowPopupItemDivide>();
  if (!divide) return;
  divide->ShowPopupByStringTwo(item->GetStackCount(), item->ItemTable->SellGold,
                               Type_UIGameString::Item_Info_PopUp_StackableSell,
                               Type_UIGameString::Item_Info_PopUp_StackableSellPrice,
                               [self = engine::Ref<GUIPopupButtonCtrl>(this)](int32_t count) {
                                 if (self) self->SellConfirm(count);
                               });
}

void GUIPopupButtonCtrl::SellConfirm(int32_t count) {
  const std::shared_ptr<GItem> item = m_Item;
  GItemMgr* items = GItemMgr::Get();
  // The slot is looked up again, since the inventory can change while the question is open.
  const std::shared_ptr<GItem> inSlot = item && items ? items->GetInventoryItem(item->GetSlot()) : nullptr;
  // The slot must still hold the very item the question was about.
  if (!inSlot || inSlot->GetObjectId() != item->GetObjectId() || inSlot->GetObjectId() != m_SellObjectId) {
    if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
      box->Show(MessageBoxType::Only_OK, std::string("확인"), std::string("[Error]NotExistItem."));
    return;
  }
  // The request takes lists of slots and counts; this sale fills each with one entry.
  GTCPSender::ItemSell({item->GetSlot()}, {count});
  Close();
}

void GUIPopupButtonCtrl::SellConfirmNonStackable() {
  // Sells the whole count, which is 1 for a stackable item that came here from Sell.
  if (m_Item) SellConfirm(m_Item->GetStackCount());
}

void GUIPopupButtonCtrl::Close() {
  engine::Transform* parent = transform()->parent();
  if (!parent) return;
  if (auto* popup = parent->gameObject()->GetComponent<GUIPopupBase>()) popup->CloseButton();
}
