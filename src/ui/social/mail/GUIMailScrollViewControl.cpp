/*
 * Fills one tab's list from the mail manager and drives its take-all as a chain of single
 * requests. InitMailData copies the mails and installs the refresh callback, through which
 * RefreshUI copies them again; ChangeScroll then binds a row to its mail. Take-all starts in
 * OnAllRecvMailItem, and AllRecvMailItem sends at most one request per call, to be called again by
 * the answer. PushIndex, the awaited ids and m_RewardData carry the walk's state between those
 * calls. Every end of a walk passes through EndAllRecv, which drops the take callbacks.
 */
#include "ui/social/mail/GUIMailScrollViewControl.h"

#include <algorithm>
#include <utility>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Item.h"
#include "net/GTCPSender.h"
#include "player/items/GItemMgr.h"
#include "player/social/GMailMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/mail/GUIMailRecvGuide.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/social/mail/GUIWindowMailWindow.h"
#include "ui/widgets/GUIGiftMailSlot.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

using namespace GUISocialUtil;

namespace {

// Lets gold take the same path as an item in AllRecvMailItem: a table row found means there is
// something to request.
constexpr int32_t kGoldItem = 1;

GMailMgr* Mails() { return GMailMgr::Get(); }

}  // namespace

// The tests run from cheapest to strictest: goods pass at once, a stackable item passes without a
// free slot when its table id is already in the inventory, and anything else needs at least one
// free slot.
bool GUIMailScrollViewControl::FitsInventory(const DBC_Item& item) {
  if (item.Category == kGoods) return true;
  GItemMgr* items = GItemMgr::Get();
  // Without the item manager nothing but goods fits, so the walk leaves such mails in the tab.
  if (!items) return false;
  if (item.Stackable && items->GetInvenItemByTableId(item.ID)) return true;
  return items->GetInventoryFreeSlot(&item) >= 1;
}

void GUIMailScrollViewControl::InitMailData(Type_MailAccount mailType, std::function<void(const GMailMessage*)> act) {
  gameObject()->SetActive(true);
  m_IsFristOpenTab = true;
  m_MailType = mailType;
  m_ClickAction = std::move(act);
  GMailMgr* mails = Mails();
  if (!mails) return;
  m_Mail = mails->GetMailList(mailType);
  SetActive(m_AllRecvBtnBlocker, m_Mail.empty());
  SetTitle(mailType);
  // The callback holds this tab, so Close has to clear it. The rows are not filled here; the
  // caller follows with RefreshUI.
  mails->SetRefreshAction([this](bool first) { RefreshUI(first); });
}

void GUIMailScrollViewControl::SetTitle(Type_MailAccount category) {
  std::string name;
  switch (category) {
    case Type_MailAccount::CharacterMail: name = UIText(Type_UIGameString::Mail_Menu_GiftMail); break;
    case Type_MailAccount::AccountMail: name = UIText(Type_UIGameString::Mail_Menu_AccountMail); break;
    case Type_MailAccount::FriendMail: name = UIText(Type_UIGameString::Mail_Menu_FriendMail); break;
    default: break;
  }
  // With 12 mails the count text gets 12 and 300. A type outside the three cases leaves the name
  // empty, but the count is still shown.
  SetText(TitleLabel, name + UIText(Type_UIGameString::Mail_GiftMailCount, static_cast<int32_t>(m_Mail.size()),
                                    M_MAX_MAILCOUNT));
}

void GUIMailScrollViewControl::RefreshUI(bool FirstOpenTab) {
  if (GUIMgr* mgr = GUIMgr::Get())
    if (GUIWindowMailWindow* wnd = mgr->GetUI<GUIWindowMailWindow>()) wnd->RefreshButton();
  GMailMgr* mails = Mails();
  if (!mails) return;
  // The whole list is replaced, which can invalidate pointers into the old one that went to rows
  // or to the click action.
  m_Mail = mails->GetMailList(m_MailType);
  // The count in the title follows every change of the mailbox, not only the tab's opening.
  SetTitle(m_MailType);
  if (m_Mail.empty()) {
    SetActive(NoMailGuide, true);
    // Null tells the click action that there is no mail to show; this happens on every refresh of
    // an empty tab, not just the first.
    if (m_ClickAction) m_ClickAction(nullptr);
  } else {
    SetActive(NoMailGuide, false);
    // The first mail is selected only when the tab opens, so a later refresh does not move the
    // reader to another mail.
    if (FirstOpenTab && m_ClickAction) m_ClickAction(&m_Mail.front());
  }
  GUIScrollView* list = m_ScrollView.Get();
  if (!list) return;
  list->SetScrollItem(
      static_cast<int>(m_Mail.size()), [this](engine::GameObject* obj, int w, int r) { ChangeScroll(obj, w, r); },
      FirstOpenTab ? TypeScollReset::Top : TypeScollReset::Stay, 0);
  m_IsFristOpenTab = false;
  for (GUIGiftMailSlot* row : list->gameObject()->GetComponentsInChildren<GUIGiftMailSlot>(true))
    row->SetClickAction(m_ClickAction);
}

void GUIMailScrollViewControl::ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex) {
  GUIGiftMailSlot* row = obj ? obj->GetComponent<GUIGiftMailSlot>() : nullptr;
  if (!row) {
    GLog::LogError("GiftMailSlot is null index = {0}", wrapIndex);
    return;
  }
  row->SetClickAction(m_ClickAction);
  // Rows are recycled, so an index outside the list must empty the row, or it would go on showing
  // its former mail.
  if (realIndex >= 0 && realIndex < static_cast<int>(m_Mail.size())) {
    row->SetInfo(&m_Mail[static_cast<size_t>(realIndex)]);
    row->gameObject()->SetActive(true);
  } else {
    row->SetEmpty();
  }
}

void GUIMailScrollViewControl::Close() {
  if (GMailMgr* mails = Mails()) mails->ClearRefreshAction();
  gameObject()->SetActive(false);
  m_RewardData.clear();
}

// -- take all

void GUIMailScrollViewControl::OnAllRecvMailItem() {
  m_RewardData.clear();
  PushIndex = 0;
  m_AwaitedTake = 0;
  m_AwaitedDelete = 0;
  // Must be set before the first step, which returns at once without it.
  m_TakingAll = true;
  AllRecvMailItem();
}

void GUIMailScrollViewControl::Wait(int64_t mailId) {
  m_AwaitedTake = mailId;
  m_AnswerTimer.Start(kAnswerTimeout);
}

void GUIMailScrollViewControl::WaitForDeletion(int64_t mailId) {
  m_AwaitedDelete = mailId;
  m_AnswerTimer.Start(kAnswerTimeout);
}

void GUIMailScrollViewControl::AddRewardData(const GMailMessage& mail) {
  // A copy is kept because the walk erases the mail from m_Mail while the summary still needs it.
  m_RewardData.push_back(mail);
  if (m_TakingAll) WaitForDeletion(mail.EntityId);
}

bool GUIMailScrollViewControl::LeftMails() const {
  // The letters before PushIndex are those the walk passed; from PushIndex on
  // it has not finished with them (at the walk's end there are none).
  const size_t passed = std::min(PushIndex, m_Mail.size());
  for (size_t i = 0; i < passed; ++i)
    if (m_AwaitedDelete == 0 || m_Mail[i].EntityId != m_AwaitedDelete) return true;
  return false;
}

// One step of the walk. Say A holds an item that fits, B one that does not, and C no attachment.
// The first call requests A's item; called again with A marked taken, it erases A and requests its
// deletion, so B moves to index 0. The next call passes B and C, reaches PushIndex 2 and shows the
// summary with LeftMails true.
void GUIMailScrollViewControl::AllRecvMailItem() {
  GMailMgr* mails = Mails();
  if (!mails || !m_TakingAll) return;
  // Called by an answer: no deletion is owed any more.
  m_AwaitedDelete = 0;
  mails->SetTakeAction([this] { AllRecvMailItem(); });
  mails->SetTakeActionList([this](const GMailMessage& mail) { AddRewardData(mail); });
  while (PushIndex < m_Mail.size()) {
    const GMailMessage& mail = m_Mail[PushIndex];
    // Called again for the mail just asked for, still untaken: the take was
    // refused. The mail stays in the tab; the walk goes on past it.
    if (m_AwaitedTake != 0 && mail.EntityId == m_AwaitedTake && !mail.IsTaken) {
      m_AwaitedTake = 0;
      ++PushIndex;
      continue;
    }
    m_AwaitedTake = 0;
    const DBC_Item* row = nullptr;
    if (mail.ItemId >= 1 && !mail.IsTaken) {
      row = DBC_Item::GetById(mail.ItemId);
      // An item without a table row, or one that does not fit, is passed without a request; the
      // walk goes on, as a later mail may still fit.
      if (!row || !FitsInventory(*row)) {
        ++PushIndex;
        continue;
      }
    } else if (mail.Gold >= 1 && !mail.IsTaken) {
      // Gold counts only when the mail has no item, and it skips the inventory test.
      row = DBC_Item::GetById(kGoldItem);
    }
    if (row) {
      // The awaited id and the timer are set before the request goes out, so the answer finds them
      // in place.
      Wait(mail.EntityId);
      GTCPSender::MailTakeItem(mail.EntityId);
      return;
    }
    if (mail.IsTaken) {
      // The id is copied first, because the erase leaves the reference `mail` invalid.
      const int64_t id = mail.EntityId;
      // The next mail moves into this index, so PushIndex must not advance here.
      m_Mail.erase(m_Mail.begin() + static_cast<std::ptrdiff_t>(PushIndex));
      WaitForDeletion(id);
      GTCPSender::MailDelete(id);
      return;
    }
    ++PushIndex;
  }
  ShowAllRecvSaveItem(LeftMails());
}

void GUIMailScrollViewControl::onUpdate() {
  GUIWndBase::onUpdate();
  if (m_TakingAll && m_AnswerTimer.IsStart() && m_AnswerTimer.IsFinish()) {
    GLog::LogWarning("[Mail] no answer for {0} s: the take-all ends", kAnswerTimeout);
    // The owed answer may still come, and the letters not reached yet may
    // still be taken: with nothing taken the walk ends without a word (the
    // wait indicator showed the request), else the summary tells what was.
    if (m_RewardData.empty()) {
      EndAllRecv();
    } else {
      ShowAllRecvSaveItem(LeftMails());
    }
  }
}

// m_RewardData is left alone, since ShowAllRecvSaveItem reads it after this call.
void GUIMailScrollViewControl::EndAllRecv() {
  m_TakingAll = false;
  m_AwaitedTake = 0;
  m_AwaitedDelete = 0;
  m_AnswerTimer.Stop();
  if (GMailMgr* mails = Mails()) {
    mails->ClearTakeAction();
    mails->ClearTakeActionList();
  }
  SetActive(m_AllRecvBtnBlocker, m_Mail.empty());
}

void GUIMailScrollViewControl::ShowAllRecvSaveItem(bool IsInvenLack) {
  EndAllRecv();
  if (!m_RewardData.empty()) {
    if (GUIMgr* mgr = GUIMgr::Get()) {
      // The lambda carries its own copy, so the summary does not depend on m_RewardData, which
      // Close and the next take-all clear.
      std::vector<GMailMessage> taken = m_RewardData;
      mgr->OpenUI<GUIWindowMailRecvGuide>(
          [taken, IsInvenLack](GUIWindowMailRecvGuide& w) { w.Begin(taken, IsInvenLack); });
    }
  } else {
    OkBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_MailFull));
  }
}
