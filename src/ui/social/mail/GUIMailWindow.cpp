/*
 * Switches the mail window between three receiving tabs, numbered 1 to 3, and the writing tab.
 * onShow closes everything, requests the mails and waits in the manager's refresh callback;
 * Initialize then opens tab 1, whose list installs its own callback. SwitchMenu and OnReply close
 * all parts before they open one, and m_Category records the open tab for RefreshButton.
 */
#include "ui/social/mail/GUIMailWindow.h"

#include "core/GLog.h"
#include "net/GTCPSender.h"
#include "player/social/GMailMgr.h"
#include "ui/social/mail/GUIMailScrollViewControl.h"
#include "ui/social/mail/GUIRecvMail.h"
#include "ui/social/mail/GUISendMail.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"

using namespace GUISocialUtil;

void GUIMailButtonController::ResetButton() {
  for (const auto& b : buttons) SetActive(b, false);
  for (const auto& n : newIcons) SetActive(n, false);
}

void GUIMailButtonController::SetButton(int32_t index) {
  ResetButton();
  // Tab numbers start at 1, so tab 1 lights buttons[0]; a number out of range leaves all buttons
  // off.
  if (index >= 1 && static_cast<size_t>(index) <= buttons.size()) SetActive(buttons[static_cast<size_t>(index - 1)], true);
}

void GUIMailButtonController::SetNewIcon(int32_t index, bool isNew) {
  if (index >= 1 && static_cast<size_t>(index) <= newIcons.size())
    SetActive(newIcons[static_cast<size_t>(index - 1)], isNew);
}

GUISendMail* GUIMailWindow::GetSendMail() const { return SendMail.Get(); }

GUIMailScrollViewControl* GUIMailWindow::ListOf(int32_t category) const {
  switch (category) {
    case 1: return GiftMail.Get();
    case 2: return AccountMail.Get();
    case 3: return FriendMail.Get();
    default: return nullptr;
  }
}

void GUIMailWindow::AllMenuDisable() {
  for (int32_t c = 1; c <= 3; ++c)
    if (GUIMailScrollViewControl* list = ListOf(c)) list->Close();
  if (GUIRecvMail* pane = RecvMail.Get()) pane->ClosePane();
  if (GUISendMail* send = SendMail.Get()) send->Close();
}

void GUIMailWindow::onShow(const ObjectArray& param) {
  GUIWndBase::onShow(param);
  // Closing the lists also clears the manager's refresh callback, so this has to come before the
  // window sets its own below.
  AllMenuDisable();
  GTCPSender::GetMaiList();
  if (GMailMgr* mails = GMailMgr::Get()) mails->SetRefreshAction([this](bool) { Initialize(); });
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIMailWindow>(true);
}

void GUIMailWindow::Initialize() {
  // The window waits for one refresh only; from here on the open tab's list takes over the
  // callback.
  if (GMailMgr* mails = GMailMgr::Get()) mails->ClearRefreshAction();
  m_Category = 1;
  if (GUISendMail* send = SendMail.Get()) send->Close();
  SwitchMenu(1);
}

void GUIMailWindow::onClose() {
  AllMenuDisable();
  if (GNoticePopupMgr* notices = GNoticePopupMgr::Get()) notices->SetPause<GUIMailWindow>(false);
  GUIWndBase::onClose();
}

void GUIMailWindow::SwitchMenu(int32_t category) {
  // Rejected before anything is closed, so the current tab stays open.
  if (category < 1 || category > kSendTab) {
    GLog::LogWarning("not support mailcategory type");
    return;
  }
  // Must precede InitMailData: the lists' Close clears the shared refresh callback, which would
  // otherwise remove the new tab's.
  AllMenuDisable();
  m_Category = category;
  if (category == kSendTab) {
    if (GUIRecvMail* pane = RecvMail.Get()) pane->SetNoneGroup(false);
    if (GUISendMail* send = SendMail.Get()) send->Initialize(std::string());
    RefreshButton();
    return;
  }
  GUIMailScrollViewControl* list = ListOf(category);
  if (GUIRecvMail* pane = RecvMail.Get()) pane->Initialize();
  if (list) {
    // The cast relies on the tab numbers being the values of Type_MailAccount.
    list->InitMailData(static_cast<Type_MailAccount>(category), [this](const GMailMessage* mail) { ReadMail(mail); });
    // Opening the tab selects its first mail, so ReadMail marks that mail as read if it was
    // unread.
    list->RefreshUI(true);
  }
  RefreshButton();
}

void GUIMailWindow::ReadMail(const GMailMessage* data) {
  // Null is passed on too, when the tab is empty.
  if (GUIRecvMail* pane = RecvMail.Get()) pane->SetInfo(data);
  if (data && !data->IsRead) GTCPSender::MailMarkRead(data->EntityId);
}

void GUIMailWindow::OnReply(const std::string& playerId) {
  AllMenuDisable();
  // Does not go through SwitchMenu, which would open the writing tab with an empty recipient.
  if (GUISendMail* send = SendMail.Get()) send->Initialize(playerId);
  m_Category = kSendTab;
  RefreshButton();
}

void GUIMailWindow::RefreshButton() {
  GUIMailButtonController* buttons = ButtonController.Get();
  if (!buttons) return;
  // Must come before the icons are set, since SetButton switches all of them off first.
  buttons->SetButton(m_Category);
  GMailMgr* mails = GMailMgr::Get();
  if (!mails) return;
  buttons->SetNewIcon(1, mails->IsNew(Type_MailAccount::CharacterMail));
  buttons->SetNewIcon(3, mails->IsNew(Type_MailAccount::FriendMail));
  buttons->SetNewIcon(2, mails->IsNew(Type_MailAccount::AccountMail));
}
