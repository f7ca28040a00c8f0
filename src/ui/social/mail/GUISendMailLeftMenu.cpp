/*
 * Settles who gets the mail and what it costs, for the writing form to read when it sends. A name
 * is either typed, which sends a check and remembers it in m_Checking until RecvExistPlayer or
 * RecvCheckRefused handles the answer, or picked in a popup, which ends in SenderList. Both ways
 * set IsConfirm and m_Price and fire checkEvent so that the form updates its label. The answer
 * carries no name, so it is matched by comparing m_Checking with the field.
 */
#include "ui/social/mail/GUISendMailLeftMenu.h"

#include <algorithm>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "engine/widgets/InputField.h"
#include "masterdata/enumtables/DBC_Type_Mail.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GMailMgr.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/mail/GUIMailSenderList.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;

namespace {

// The one charge row prices both player and guild mail. It may be null, so callers test it.
const DBC_Type_Mail* ChargeRow() { return DBC_Type_Mail::GetById(static_cast<Type_Mail>(GUISendMailLeftMenu::kFriendMailType)); }

// Player mail and guild mail have separate free allowances; without a mail manager nothing is
// free.
bool FreeLeft(bool normalMail) {
  GMailMgr* mails = GMailMgr::Get();
  if (!mails) return false;
  return normalMail ? mails->IsCanFreeMail() : mails->IsCanFreeGuildMail();
}

}  // namespace

std::string GUISendMailLeftMenu::GetRecvPlayerID() const {
  const engine::InputField* input = m_Input.Get();
  return input ? input->value() : std::string();
}

void GUISendMailLeftMenu::SetRecipient(const std::string& text) {
  if (engine::InputField* input = m_Input.Get()) input->SetValue(text);
}

void GUISendMailLeftMenu::Initialize(const std::string& receiverId) {
  gameObject()->SetActive(true);
  const GPlayerData* me = GAvatar::FindPlayerData();
  const bool guildList = me && me->GuildId != 0 && me->GuildGrade != kGuildMember;
  SetActive(OpenGuildMemberActive, guildList);
  SetActive(OpenGuildMemberDiactive, !guildList);
  // Comes before the name is set and checked below, because it clears m_Checking and would make
  // the menu ignore the answer.
  ResetUI();
  GMailMgr* mails = GMailMgr::Get();
  const int32_t used = mails ? mails->FreeSendMailCount : 0;
  SetText(m_FreeSendMailGuide, UIText(Type_UIGameString::Mail_FreeSendCount,
                                      std::max(0, GMailMgr::M_MAX_SENDMAILFREE_COUNT - used),
                                      GMailMgr::M_MAX_SENDMAILFREE_COUNT));
  SetRecipient(receiverId);
  if (mails) {
    mails->SetCheckPlayer([this](bool exists) { RecvExistPlayer(exists); });
    mails->SetCheckPlayerRefused([this] { RecvCheckRefused(); });
  }
  if (!receiverId.empty()) OnChechCorrectPlayerId(receiverId);
}

// A fresh form: no recipient, not the whole guild, the price of one paid mail
// unless a free one remains (shown as the fixed paid price until a recipient
// is confirmed).
void GUISendMailLeftMenu::ResetUI() {
  IsConfirm = false;
  m_AllGuildMember = false;
  m_ReceiverName.clear();
  m_Checking.clear();
  m_AfterCheck = nullptr;
  const bool free = FreeLeft(true);
  const DBC_Type_Mail* row = ChargeRow();
  // m_Price is what the form compares with the player's gold; SetPrice below changes the display
  // alone. With no free mail left it is the row's charge, or 100 without a row.
  m_Price = free ? 0 : (row ? row->MailCharge : kPaidPrice);
  SetPrice(true, free ? 0 : kPaidPrice);
}

// The check callbacks set in Initialize capture this menu, so they are given up when it closes.
void GUISendMailLeftMenu::Close() {
  gameObject()->SetActive(false);
  if (GMailMgr* mails = GMailMgr::Get()) mails->ClearCheckPlayer();
}

void GUISendMailLeftMenu::OnSubmitRecipient() { OnChechCorrectPlayerId(GetRecvPlayerID()); }

// m_Checking stays as it is: IsChecking compares it with the field, so it turns false on a changed
// name and true again if the asked name is typed back before the answer.
void GUISendMailLeftMenu::OnRecipientEdited() { IsConfirm = false; }

// A name that fails the word check sends nothing and leaves a pending check in place. Otherwise
// the new check replaces the old one, and a send waiting for the old one is dropped.
void GUISendMailLeftMenu::OnChechCorrectPlayerId(const std::string& playerId) {
  if (!GUtil::IsCheckWord(playerId)) return;
  m_Checking = playerId;
  m_AfterCheck = nullptr;
  GTCPSender::CheckExistPlayerId(playerId);
}

void GUISendMailLeftMenu::RecvExistPlayer(bool isExist) {
  // An answer about a name that is no longer in the field confirms nothing.
  if (m_Checking.empty() || GetRecvPlayerID() != m_Checking) {
    GLog::LogWarning("[Mail] the recipient check answered for another name");
    m_AfterCheck = nullptr;
    return;
  }
  m_Checking.clear();
  IsConfirm = isExist;
  m_AllGuildMember = false;
  // Moved out before it runs: the waiting send ends in ResetUI, which clears m_AfterCheck and
  // would otherwise destroy the function during its own call.
  std::function<void(bool)> then = std::move(m_AfterCheck);
  m_AfterCheck = nullptr;
  if (!isExist) {
    GSystemMessageBox::Get()->Show(UIText(Type_UIGameString::Mail_PopUp_NoUser), 2.0f);
    // Puts back the last accepted name, or an empty one on a fresh form. IsConfirm is false by
    // now, so that name needs a new check.
    SetRecipient(m_ReceiverName);
    return;
  }
  m_ReceiverName = GetRecvPlayerID();
  if (checkEvent) checkEvent();
  if (const DBC_Type_Mail* row = ChargeRow()) {
    m_Price = FreeLeft(true) ? 0 : row->MailCharge;
    SetPrice(true, m_Price);
  }
  // Runs last, because the waiting send reads IsConfirm and m_Price.
  if (then) then(true);
}

// Here the name stays in the field, and the message appears only if a send was waiting for the
// answer.
void GUISendMailLeftMenu::RecvCheckRefused() {
  if (m_Checking.empty() || GetRecvPlayerID() != m_Checking) return;
  m_Checking.clear();
  IsConfirm = false;
  const bool sendWaited = static_cast<bool>(m_AfterCheck);
  m_AfterCheck = nullptr;
  if (sendWaited) GSystemMessageBox::Get()->Show(UIText(Type_UIGameString::Mail_PopUp_NoUser), 2.0f);
}

// The free allowance, not the price, chooses which group shows; while a free mail is left, price
// is ignored.
void GUISendMailLeftMenu::SetPrice(bool isNormalMail, int32_t price) {
  const bool free = FreeLeft(isNormalMail);
  SetActive(FreeGroup, free);
  SetActive(NotFreeGroup, !free);
  if (!free) SetText(PriceLabel, std::to_string(price));
}

void GUISendMailLeftMenu::SenderList(const std::vector<std::string>* list, bool AllGuildMember) {
  if (!list) return;
  m_AllGuildMember = AllGuildMember;
  int32_t paid = 0;
  if (list->size() == 1 && !AllGuildMember) {
    // Replacing the text also makes a late answer about another typed name fail the comparison in
    // RecvExistPlayer.
    SetRecipient(list->front());
    m_ReceiverName = list->front();
    IsConfirm = true;
    if (checkEvent) checkEvent();
    paid = 1;
  } else if (AllGuildMember && list->size() > 1) {
    const std::string all = UIText(Type_UIGameString::Mail_SendMail_TotalGuild);
    SetRecipient(all);
    m_ReceiverName = all;
    IsConfirm = true;
    if (checkEvent) checkEvent();
    paid = static_cast<int32_t>(list->size());
  }
  const DBC_Type_Mail* row = ChargeRow();
  if (!row) return;
  // The charge is per recipient: at a charge of 100, a guild list of 30 costs 3000 and one picked
  // player 100. A free mail of the matching kind makes it 0.
  m_Price = FreeLeft(!AllGuildMember) ? 0 : paid * row->MailCharge;
  SetPrice(!AllGuildMember, m_Price);
}

void GUISendMailLeftMenu::OnFriendList() {
  if (GUIMgr* mgr = GUIMgr::Get())
    mgr->OpenUI<GUIWindowMailSenderList>([this](GUIWindowMailSenderList& popup) {
      popup.Begin(GMailSenderPopup::Friend,
                  [this](const std::vector<std::string>* names, bool all) { SenderList(names, all); });
    });
}

void GUISendMailLeftMenu::OnGuildMemberList() {
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (!me || me->GuildId == 0) {
    OkBox(kConfirm, "[T]가입된 길드가없습니다");
    return;
  }
  if (GUIMgr* mgr = GUIMgr::Get())
    mgr->OpenUI<GUIWindowMailSenderList>([this](GUIWindowMailSenderList& popup) {
      popup.Begin(GMailSenderPopup::Guild,
                  [this](const std::vector<std::string>* names, bool all) { SenderList(names, all); });
    });
}

void GUISendMailLeftMenu::OnGuildReject() { OkBox(kConfirm, UIText(Type_UIGameString::System_Main_ContentsReady)); }
