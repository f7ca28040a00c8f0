/*
 * Binds a mail to a list row and manages the pooled attachment icon on it. SetInfo resets the row,
 * keeps its own copy of the mail and fills in the texts, the sender and the attachment;
 * ClickAction later passes that copy on. The static helpers work on whichever icon reference they
 * are given, so other mail parts can share them. End, which OnFree also runs, gives the icon back.
 */
#include "ui/social/mail/GUIMailSlotBase.h"

#include "core/GUtil_Text.h"
#include "masterdata/store/GUtil_TimeText.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_System_MailForm.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/mail/GUIMailItemBase.h"
#include "ui/social/GUIPlayerIconSlot.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"

using namespace GUISocialUtil;

GUIMailItemBase* GUIMailSlotBase::AllocAttachment(engine::Ref<GUIMailItemBase>& icon, engine::GameObject* anchor) {
  if (!icon)
    if (GUIMgr* mgr = GUIMgr::Get())
      if (engine::GameObject* go = mgr->AllocRecycleUI(GUIMailItemBase::kTemplateName, anchor)) {
        icon.Reset(go->GetComponent<GUIMailItemBase>());
        if (anchor) go->transform()->SetPosition(anchor->transform()->position());
      }
  // A reused icon is emptied on every call, because ShowAttachment draws nothing for a mail
  // without an attachment and the old item would stay visible.
  if (GUIMailItemBase* i = icon.Get()) i->SetEmpty();
  return icon.Get();
}

void GUIMailSlotBase::FreeAttachment(engine::Ref<GUIMailItemBase>& icon) {
  if (GUIMailItemBase* i = icon.Get()) {
    i->Close();
    if (GUIMgr* mgr = GUIMgr::Get()) mgr->FreeRecycleUI(i->gameObject());
  }
  // Cleared so that the next AllocAttachment fetches a new icon instead of using one the pool owns
  // again.
  icon.Reset(nullptr);
}

void GUIMailSlotBase::ShowAttachment(GUIMailItemBase* icon, const GMailMessage& mail) {
  if (!icon) return;
  // The item wins over gold: a mail with item 500 and 100 gold shows just the item.
  if (mail.ItemId >= 1) icon->SetInfo(mail.ItemId, mail.ItemCount, mail.IsTaken);
  else if (mail.Gold >= 1) icon->SetInfo(kGoldItem, mail.Gold, mail.IsTaken);
}

void GUIMailSlotBase::ShowSenderIcon(GUIPlayerIconSlot* icon, const GMailMessage& mail) {
  if (!icon) return;
  if (mail.SenderAvatar >= 1) icon->SetIcon(GUIPlayerIconSlot::UserIconType::Avatar, mail.SenderAvatar);
  else icon->SetIcon(GUIPlayerIconSlot::UserIconType::Player, mail.SenderJob);
}

void GUIMailSlotBase::ResetUI() {
  SetText(MainLabel, Empty);
  SetText(PlayerId, Empty);
  SetText(ExpireTimeLeft, Empty);
  SetActive(New, false);
  SetActive(Select, false);
}

void GUIMailSlotBase::SetEmpty() {
  ResetUI();
  m_Data.reset();
  // The attachment icon is not freed here; it stays with the row for the next SetInfo.
  SetActive(ParentFolder, false);
}

void GUIMailSlotBase::SetInfo(const GMailMessage* data) {
  ResetUI();
  m_Data.reset();
  // Unlike SetEmpty, null leaves ParentFolder as it was.
  if (!data) return;
  GUIMailItemBase* icon = AllocAttachment(ItemIcon, ItemIconCreatePosition.Get());
  // The row keeps a copy, so a click still works after the tab's list has been replaced.
  m_Data = *data;
  SetActive(ParentFolder, true);
  SetText(ExpireTimeLeft, data->ExpireTime ? GUtil::ConvertRemainTimeByExpireTime(*data->ExpireTime)
                                           : UIText(Type_UIGameString::Mail_TimeInfinite));
  SetActive(ExpireTimeLeft, true);
  // The first form of the mail's type gives the title, and also the sender's name and icon unless
  // a player wrote the mail.
  const DBC_System_MailForm* form =
      DBC_System_MailForm::First([type = data->MailType](const DBC_System_MailForm& row) { return row.MailType == type; });
  if (!form) {
    SetText(MainLabel, "[T]ErrorData - Mail");
  } else {
    SetText(MainLabel, form->TitleScript());
    if (data->MailType == kFriendMail) {
      SetText(PlayerId, Escaped(data->SenderName));
      ShowSenderIcon(PlayerIcon.Get(), *data);
    } else {
      SetText(PlayerId, form->SenderName());
      if (GUIPlayerIconSlot* p = PlayerIcon.Get()) p->SetIconByGM(form->Icon);
    }
  }
  SetActive(New, !data->IsRead);
  ShowAttachment(icon, *data);
}

void GUIMailSlotBase::ClickAction() {
  // A row without a mail reports null, so the action must accept it.
  if (action) action(m_Data ? &*m_Data : nullptr);
}

void GUIMailSlotBase::End() { FreeAttachment(ItemIcon); }

void GUIMailSlotBase::OnFree() {
  GUIScrollViewItemBase::OnFree();
  End();
}
