/*
 * Shows one mail from the pane's own copy, m_Data, which the button handlers act on; without a
 * copy they do nothing. SetInfo fills the pane and gives the mail manager a callback, and
 * ClosePane takes both back. A take runs from OnAttach through OnTakeItem to the server, and the
 * callback later leads into OnRecvAttach. That reloads the copy through RefreshUI before it offers
 * the deletion, because OnDelete decides by the copy's IsTaken.
 */
#include "ui/social/mail/GUIRecvMail.h"

#include "core/GFormat.h"
#include "core/GLog.h"
#include "core/GUtil_Text.h"
#include "masterdata/store/GUtil_TimeText.h"
#include "engine/widgets/Table.h"
#include "masterdata/enumtables/DBC_Type_Mail.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_System_MailForm.h"
#include "net/GTCPSender.h"
#include "player/social/GMailMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/mail/GUIMailItemBase.h"
#include "ui/social/mail/GUIMailScrollViewControl.h"
#include "ui/social/mail/GUIMailSlotBase.h"
#include "ui/social/GUIPlayerIconSlot.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/social/mail/GUIWindowMailWindow.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

// Each preset sets all three buttons, so no state carries over from the mail shown before. A
// button missing from the list is skipped. The table is laid out last, once it is settled which
// buttons are active.
void GUIMailRecvButtonController::SetButtonPreset(ButtonPreset preset) {
  auto show = [this](ButtonCategory b, bool on) {
    const auto i = static_cast<size_t>(b);
    if (i < Buttons.size()) SetActive(Buttons[i], on);
  };
  switch (preset) {
    case ButtonPreset::FriendMail:
      show(ButtonCategory::Delete, true);
      show(ButtonCategory::Reply, true);
      show(ButtonCategory::Attatch, false);
      break;
    case ButtonPreset::NormalMail:
      show(ButtonCategory::Delete, true);
      show(ButtonCategory::Attatch, true);
      show(ButtonCategory::Reply, false);
      break;
  }
  if (engine::Table* table = ParentTable.Get()) table->Reposition();
}

void GUIRecvMail::ResetUI() {
  SetText(SubLabel, "");
  SetText(PlayerId, "");
  SetText(MainLabel, "");
  SetActive(NoneGroup, false);
}

void GUIRecvMail::SetNoneGroup(bool isShow) { SetActive(NoneGroup, isShow); }

// Drops the manager's callback, which captures this pane, and frees the attachment icon. m_Data
// goes too, so a caller must read what it needs from it first, as OnDelete does with EntityId.
void GUIRecvMail::ClosePane() {
  SetActive(NoneGroup, false);
  if (GMailMgr* mails = GMailMgr::Get()) mails->ClearRecvEvent();
  gameObject()->SetActive(false);
  GUIMailSlotBase::FreeAttachment(ItemIcon);
  m_Data.reset();
}

void GUIRecvMail::SetInfo(const GMailMessage* data) {
  ResetUI();
  if (!data) {
    // ClosePane hides NoneGroup, so the group has to be shown after this call, not before.
    ClosePane();
    SetActive(NoneGroup, true);
    return;
  }
  m_Data = *data;
  const GMailMessage& mail = *m_Data;
  gameObject()->SetActive(true);
  GUIMailItemBase* icon = GUIMailSlotBase::AllocAttachment(ItemIcon, ItemIconCreatePosition.Get());
  GUIMailSlotBase::ShowAttachment(icon, mail);
  const bool friendMail = mail.MailType == GUIMailSlotBase::kFriendMail;
  if (friendMail) {
    SetText(PlayerId, Escaped(mail.SenderName));
    SetText(MainLabel, Escaped(mail.Body));
    GUIMailSlotBase::ShowSenderIcon(PlayerIcon.Get(), mail);
  } else if (const DBC_System_MailForm* form = DBC_System_MailForm::First(
                 [type = mail.MailType](const DBC_System_MailForm& row) { return row.MailType == type; })) {
    if (GUIPlayerIconSlot* p = PlayerIcon.Get()) p->SetIconByGM(form->Icon);
    SetText(PlayerId, form->SenderName());
    // ItemId decides what the text names: ItemId 0 with Gold 500 gives the gold item's name and
    // 500, ItemId 7 with ItemCount 3 gives that item's name and 3. Without an item row the label
    // stays blank from ResetUI.
    const bool item = mail.ItemId >= 1;
    if (const DBC_Item* row = DBC_Item::GetById(item ? mail.ItemId : GUIMailSlotBase::kGoldItem))
      SetText(MainLabel, GFormat::Format(form->Script(), row->ItemName(), item ? mail.ItemCount : mail.Gold));
  } else {
    SetText(MainLabel, "[T]ErrorData");
  }
  if (GUIMailRecvButtonController* buttons = RecvButtonController.Get())
    buttons->SetButtonPreset(friendMail ? GUIMailRecvButtonController::ButtonPreset::FriendMail
                                        : GUIMailRecvButtonController::ButtonPreset::NormalMail);
  const std::string left = mail.ExpireTime ? GUtil::ConvertRemainTimeByExpireTime(*mail.ExpireTime)
                                           : UIText(Type_UIGameString::Mail_TimeInfinite);
  SetText(SubLabel, UIText(Type_UIGameString::Mail_TimeRemainDetail, left));
  if (GMailMgr* mails = GMailMgr::Get()) mails->SetRecvEvent([this] { OnRecvAttach(); });
}

// Works on a local copy, since SetInfo overwrites m_Data. If the manager no longer holds the mail,
// the last known copy is shown again.
void GUIRecvMail::RefreshUI() {
  if (!m_Data) return;
  GMailMgr* mails = GMailMgr::Get();
  const GMailMessage* now = mails ? mails->GetMailByMailId(m_Data->EntityId) : nullptr;
  const GMailMessage shown = now ? *now : *m_Data;
  SetInfo(&shown);
}

void GUIRecvMail::OnDelete() {
  if (!m_Data) return;
  // A mail with 500 gold not yet taken is refused with a box; once taken, or with nothing
  // attached, it is deleted.
  if ((m_Data->Gold < 1 && m_Data->ItemId < 1) || m_Data->IsTaken) {
    GTCPSender::MailDelete(m_Data->EntityId);
    ClosePane();
    return;
  }
  OkBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_NoDelete));
}

void GUIRecvMail::OnReply() {
  if (!m_Data) return;
  if (GUIMgr* mgr = GUIMgr::Get())
    if (GUIWindowMailWindow* wnd = mgr->GetUI<GUIWindowMailWindow>()) wnd->OnReply(m_Data->SenderName);
}

void GUIRecvMail::OnAttach() {
  if (!m_Data) return;
  const GMailMessage& mail = *m_Data;
  if (mail.ItemId == 0 && mail.Gold == 0) {
    OkBox(kConfirm, "[T]Item is null");
    return;
  }
  // Gold alone needs no inventory room, so the check is for items.
  if (mail.ItemId > 0) {
    const DBC_Item* item = DBC_Item::GetById(mail.ItemId);
    if (!item) return;
    if (!GUIMailScrollViewControl::FitsInventory(*item)) {
      OkBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_InventoryFull));
      return;
    }
  }
  if (mail.IsTaken) {
    OkBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_AlreadyReceive));
    return;
  }
  const DBC_Type_Mail* type = DBC_Type_Mail::GetById(static_cast<Type_Mail>(mail.MailType));
  if (!type) {
    GLog::LogWarning("[RecvMail]OnTakeItem error");
    return;
  }
  if (type->AccountType == kAccountMail) {
    AskBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_ItemLock), [this] { OnTakeItem(); });
    return;
  }
  OnTakeItem();
}

// Sends the request and leaves IsTaken alone; the new state comes from the manager in RefreshUI.
// m_Data is tested again because the pane may have closed while the question box was open.
void GUIRecvMail::OnTakeItem() {
  if (m_Data) GTCPSender::MailTakeItem(m_Data->EntityId);
}

void GUIRecvMail::OnRecvAttach() {
  if (m_Data) RefreshUI();
  GMailMgr* mails = GMailMgr::Get();
  if (mails && mails->IsTakeAction()) return;
  AskBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_MailDelete), [this] { OnDelete(); }, [this] { RefreshUI(); });
}
