#pragma once
// The mailbox's content: three receiving tabs (gift, account and friend
// mail), the writing tab, the reading pane and the tab buttons with their
// unread marks. Every show starts over: all parts hidden, MAIL_LIST sent,
// and the gift tab opened once the mailbox has been stored. Notice popups
// wait while the mailbox is open.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "masterdata/types/Type_MailAccount.h"
#include "net/protocol/records/SocialMessages.h"
#include "ui/framework/GUIWndBase.h"

class GUIMailMenu_Account;
class GUIMailMenu_Friend;
class GUIMailMenu_Gift;
class GUIMailScrollViewControl;
class GUIRecvMail;
class GUISendMail;

// The tab buttons and their unread marks, in the order gift, account, friend, writing.
class GUIMailButtonController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> buttons;
  std::vector<engine::Ref<engine::GameObject>> newIcons;
  BOOST_DESCRIBE_CLASS(GUIMailButtonController, (), (buttons, newIcons), (), ())

  // Lights the button of tab `index` (1 to 4).
  void SetButton(int32_t index);
  void ResetButton();
  void SetNewIcon(int32_t index, bool isNew);
};

class GUIMailWindow : public GUIWndBase {
 public:
  static constexpr int32_t kSendTab = 4;

  engine::Ref<GUIRecvMail> RecvMail;
  engine::Ref<GUISendMail> SendMail;
  engine::Ref<GUIMailMenu_Gift> GiftMail;
  engine::Ref<GUIMailMenu_Friend> FriendMail;
  engine::Ref<GUIMailMenu_Account> AccountMail;
  engine::Ref<GUIMailButtonController> ButtonController;
  BOOST_DESCRIBE_CLASS(GUIMailWindow, (), (RecvMail, SendMail, GiftMail, FriendMail, AccountMail, ButtonController), (),
                       ())

  int32_t m_Category = 1;

  void onShow(const ObjectArray& param) override;
  void onClose() override;

  void OnGiftMail() { SwitchMenu(1); }
  void OnAccountMail() { SwitchMenu(2); }
  void OnFriendMail() { SwitchMenu(3); }
  void OnSendMail() { SwitchMenu(kSendTab); }
  void SwitchMenu(int32_t category);
  void ReadMail(const GMailMessage* data);
  void RefreshButton();
  void OnReply(const std::string& playerId);
  GUISendMail* GetSendMail() const;
  void SetWindow() {}
  // The manager's first refresh after the show: the gift tab.
  void Initialize();

 private:
  void AllMenuDisable();
  GUIMailScrollViewControl* ListOf(int32_t category) const;
};
