#pragma once
// One receiving tab of the mailbox: the mails of one account group in a
// recycling list (title: the count against 300), the empty-state guide, and
// the take-all button. The tab reads its mails from the mail manager at every
// refresh and is the manager's one refresh callback while it is open.
//
// Take-all walks the tab's list one request at a time: each attachment that
// fits the inventory is taken, each mail whose attachment was taken is
// deleted, the rest are left. The answers call the next step through the
// manager's take callback. A take the server refuses leaves its mail in the
// tab and the walk moves past it. Each exchange of the walk (a take, a
// deletion) waits for its answer kAnswerTimeout seconds of game time at most;
// without it the walk ends. The end shows what was taken, merged by item; a
// mail whose take was answered counts as taken even while its deletion is
// still owed. A walk that gives up says nothing of the mail it has not
// finished with: taken nothing, it ends without a word; else its summary
// counts as left only the mails it passed.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GTimer.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "masterdata/types/Type_MailAccount.h"
#include "net/protocol/records/SocialMessages.h"
#include "ui/framework/GUIWndBase.h"

class DBC_Item;
class GUIKavraFont;
class GUIScrollView;

class GUIMailScrollViewControl : public GUIWndBase {
 public:
  // The base's Close(bool) stays callable beside this overload.
  using GUIWndBase::Close;
  static constexpr int32_t M_MAX_MAILCOUNT = 300;
  static constexpr float kAnswerTimeout = 10.0f;
  static constexpr int32_t kGoods = 14;  // Item Category: taken whatever the inventory holds

  engine::Ref<engine::GameObject> NoMailGuide;
  engine::Ref<GUIScrollView> m_ScrollView;
  engine::Ref<engine::GameObject> m_AllRecvBtnBlocker;
  engine::Ref<GUIKavraFont> TitleLabel;
  BOOST_DESCRIBE_CLASS(GUIMailScrollViewControl, (), (NoMailGuide, m_ScrollView, m_AllRecvBtnBlocker, TitleLabel), (),
                       ())

  std::vector<GMailMessage> m_Mail;
  Type_MailAccount m_MailType = Type_MailAccount::None;
  std::function<void(const GMailMessage*)> m_ClickAction;
  bool m_IsFristOpenTab = false;
  size_t PushIndex = 0;
  std::vector<GMailMessage> m_RewardData;

  // Whether an attachment item fits the inventory now.
  static bool FitsInventory(const DBC_Item& item);

  void InitMailData(Type_MailAccount mailType, std::function<void(const GMailMessage*)> act);
  void RefreshUI(bool FirstOpenTab);
  void Close();
  void OnAllRecvMailItem();
  void AllRecvMailItem();
  // The taken-mail callback: the mail's deletion goes out next, and the walk
  // waits for its answer.
  void AddRewardData(const GMailMessage& mail);
  void ShowAllRecvSaveItem(bool IsInvenLack);
  bool IsTakingAll() const { return m_TakingAll; }

  void onUpdate() override;

 private:
  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex);
  void SetTitle(Type_MailAccount category);
  void Wait(int64_t mailId);
  void WaitForDeletion(int64_t mailId);
  // The walk's end without a summary or a box.
  void EndAllRecv();
  // Whether the tab still holds a mail the walk passed and left: not counting
  // the one whose deletion is owed, nor those it has not reached.
  bool LeftMails() const;

  bool m_TakingAll = false;
  int64_t m_AwaitedTake = 0;    // the mail of the take that was sent last
  int64_t m_AwaitedDelete = 0;  // the mail whose deletion was sent last
  GTimer m_AnswerTimer;
};

// The three receiving tabs.
class GUIMailMenu_Gift : public GUIMailScrollViewControl {
 public:
  BOOST_DESCRIBE_CLASS(GUIMailMenu_Gift, (GUIMailScrollViewControl), (), (), ())
  void Initialize(std::function<void(const GMailMessage*)> click) {
    InitMailData(Type_MailAccount::CharacterMail, std::move(click));
  }
};
class GUIMailMenu_Account : public GUIMailScrollViewControl {
 public:
  BOOST_DESCRIBE_CLASS(GUIMailMenu_Account, (GUIMailScrollViewControl), (), (), ())
  void Initialize(std::function<void(const GMailMessage*)> click) {
    InitMailData(Type_MailAccount::AccountMail, std::move(click));
  }
};
class GUIMailMenu_Friend : public GUIMailScrollViewControl {
 public:
  BOOST_DESCRIBE_CLASS(GUIMailMenu_Friend, (GUIMailScrollViewControl), (), (), ())
  void Initialize(std::function<void(const GMailMessage*)> click) {
    InitMailData(Type_MailAccount::FriendMail, std::move(click));
  }
};
