#pragma once
// GMailMgr: the mailbox as the server last sent it. The server owns every
// mail: each mail list replaces the mailbox whole (counts included), and a
// mail changes only as a reply reports it. It answers the mail windows'
// questions (the mails of an account tab in expiry order, unread tabs,
// whether a mail may be deleted, whether a free mail may still be sent) and
// carries the hooks through which the mail replies reach the open windows.
//
// Mails are kept by id in the order they were stored; a list that holds one
// id twice keeps the later mail in the earlier one's place. Lists handed out
// are copies. Hooks run only when set. Lifetime: a plain singleton for the
// run. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_Mail.h"
#include "masterdata/types/Type_MailAccount.h"
#include "core/codec/GOrderedMap.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GMailRefresh.h"

class GMailMgr : public GSingletoneByClass<GMailMgr> {
 public:
  using Action = std::function<void()>;
  static constexpr int32_t M_MAX_SENDMAILFREE_COUNT = 5;
  static constexpr int32_t M_MAX_SENDMAILFREE_GUILD_COUNT = 5;

  void SetMails(const std::vector<GMailMessage>& list, int32_t sendMailCount, int32_t sendGuildMailCount);
  void SetFreeSendMailCount(int32_t count) { FreeSendMailCount = count; }
  void SetFreeGuildSendMailCount(int32_t count) { FreeSendGuildMailCount = count; }
  bool IsCanFreeMail() const { return FreeSendMailCount < M_MAX_SENDMAILFREE_COUNT; }
  bool IsCanFreeGuildMail() const { return FreeSendGuildMailCount < M_MAX_SENDMAILFREE_GUILD_COUNT; }

  // The mails of that account tab, those without an expiry time first, then
  // from the earliest expiry on; equal times keep the store order.
  std::vector<GMailMessage> GetMailList(Type_MailAccount account) const;
  static bool CheckMailType(Type_Mail type, Type_MailAccount account);
  bool IsNew(Type_MailAccount account) const;
  const GMailMessage* GetMailByMailId(int64_t id) const;
  // False only for a mail whose item or gold is not taken yet.
  bool IsCanDelete(int64_t id) const;
  void SetRead(int64_t id);
  void SetTakeItem(int64_t id);
  void SetDelete(int64_t id);
  void UpdateMails(const GMailMessage& mail);
  void RefreshUI(bool FirstOpenTab) const { m_Refresh.RefreshUI(FirstOpenTab); }
  size_t MailCount() const { return m_Mails.size(); }

  void SetRefreshAction(GMailRefresh::Callback callback) { m_Refresh.SetRefreshAction(std::move(callback)); }
  void ClearRefreshAction() { m_Refresh.ClearRefreshAction(); }
  void SetRecvEvent(Action callback) { m_RecvWndEvent = std::move(callback); }
  void ClearRecvEvent() { m_RecvWndEvent = nullptr; }
  void OnInfoWindowAct() const {
    if (m_RecvWndEvent) m_RecvWndEvent();
  }
  void SetCheckPlayer(std::function<void(bool)> callback) { m_CheckExistPlayer = std::move(callback); }
  // The recipient check refused by the server (it confirms no one).
  void SetCheckPlayerRefused(Action callback) { m_CheckPlayerRefused = std::move(callback); }
  void ClearCheckPlayer() {
    m_CheckExistPlayer = nullptr;
    m_CheckPlayerRefused = nullptr;
  }
  void OnChechPlayer(bool exists) const {
    if (m_CheckExistPlayer) m_CheckExistPlayer(exists);
  }
  void OnCheckPlayerRefused() const {
    if (m_CheckPlayerRefused) m_CheckPlayerRefused();
  }
  void SetTakeAction(Action callback) { m_TakeItemEvent = std::move(callback); }
  void ClearTakeAction() { m_TakeItemEvent = nullptr; }
  void TakeAction() const {
    if (m_TakeItemEvent) m_TakeItemEvent();
  }
  bool IsTakeAction() const { return static_cast<bool>(m_TakeItemEvent); }
  void SetTakeActionList(std::function<void(const GMailMessage&)> callback) { m_TakeItemList = std::move(callback); }
  void ClearTakeActionList() { m_TakeItemList = nullptr; }
  void TakeActionList(const GMailMessage* mail) const {
    if (mail && m_TakeItemList) m_TakeItemList(*mail);
  }

  int32_t FreeSendMailCount = 0;
  int32_t FreeSendGuildMailCount = 0;

 private:
  friend class GSingletoneByClass<GMailMgr>;
  GMailMgr() = default;
  static void SortByExpiry(std::vector<GMailMessage>& mails);

  GOrderedMap<int64_t, GMailMessage> m_Mails;
  GMailRefresh m_Refresh;
  Action m_RecvWndEvent;
  std::function<void(bool)> m_CheckExistPlayer;
  Action m_CheckPlayerRefused;
  Action m_TakeItemEvent;
  std::function<void(const GMailMessage&)> m_TakeItemList;
};
