/*
 * Holds the mailbox in an ordered map by mail id and answers the mail windows from it. SetMails
 * replaces the contents and both counts before it refreshes, so the callback sees the new state.
 * The other setters change single mails.
 */
#include "player/social/GMailMgr.h"

#include <algorithm>

#include "masterdata/enumtables/DBC_Type_Mail.h"

void GMailMgr::SortByExpiry(std::vector<GMailMessage>& mails) {
  std::stable_sort(mails.begin(), mails.end(), [](const GMailMessage& a, const GMailMessage& b) {
    // Mails without an expiry time go first. Two such mails compare false both ways and so count
    // as equal, which the sort needs for a valid order.
    if (!a.ExpireTime || !b.ExpireTime) return !a.ExpireTime && b.ExpireTime;
    return *a.ExpireTime < *b.ExpireTime;
  });
}

void GMailMgr::SetMails(const std::vector<GMailMessage>& list, int32_t sendMailCount, int32_t sendGuildMailCount) {
  m_Mails.clear();
  std::vector<GMailMessage> sorted = list;
  SortByExpiry(sorted);
  for (const GMailMessage& mail : sorted) m_Mails.insert_or_assign(mail.EntityId, mail);
  FreeSendMailCount = sendMailCount;
  FreeSendGuildMailCount = sendGuildMailCount;
  RefreshUI(false);
}

// A type without a master data row matches no account, so such a mail is in no tab's list and does
// not make one look unread.
bool GMailMgr::CheckMailType(Type_Mail type, Type_MailAccount account) {
  const DBC_Type_Mail* row = DBC_Type_Mail::GetById(type);
  return row && static_cast<Type_MailAccount>(row->AccountType) == account;
}

std::vector<GMailMessage> GMailMgr::GetMailList(Type_MailAccount account) const {
  std::vector<GMailMessage> out;
  for (const auto& [id, mail] : m_Mails)
    if (CheckMailType(static_cast<Type_Mail>(mail.MailType), account)) out.push_back(mail);
  // Sorted again because UpdateMails can add a mail at the end or change an expiry time in place.
  SortByExpiry(out);
  return out;
}

bool GMailMgr::IsNew(Type_MailAccount account) const {
  for (const auto& [id, mail] : m_Mails)
    if (!mail.IsRead && CheckMailType(static_cast<Type_Mail>(mail.MailType), account)) return true;
  return false;
}

const GMailMessage* GMailMgr::GetMailByMailId(int64_t id) const {
  auto it = m_Mails.find(id);
  return it == m_Mails.end() ? nullptr : &it->second;
}

bool GMailMgr::IsCanDelete(int64_t id) const {
  const GMailMessage* mail = GetMailByMailId(id);
  // An unknown id counts as deletable. A mail with 100 gold gives false until SetTakeItem marks it
  // as taken.
  if (!mail) return true;
  const bool attachment = mail->ItemId > 0 || mail->Gold > 0;
  return !attachment || mail->IsTaken;
}

void GMailMgr::SetRead(int64_t id) {
  if (auto it = m_Mails.find(id); it != m_Mails.end()) it->second.IsRead = true;
  RefreshUI(false);
}

void GMailMgr::SetTakeItem(int64_t id) {
  if (auto it = m_Mails.find(id); it != m_Mails.end()) it->second.IsTaken = true;
  RefreshUI(false);
}

void GMailMgr::SetDelete(int64_t id) {
  // Refreshes only when a mail was really removed, unlike SetRead and SetTakeItem, which refresh
  // even for an unknown id.
  if (m_Mails.erase(id)) RefreshUI(true);
}

// Does not run the refresh callback; open windows show the change after the next RefreshUI.
void GMailMgr::UpdateMails(const GMailMessage& mail) { m_Mails.insert_or_assign(mail.EntityId, mail); }
