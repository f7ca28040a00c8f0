#pragma once
// The friends window's content: the friend-list page (friends with their
// medal, mail, party and removal buttons, and sending or taking medals for
// all friends) and the add-friends page (requests received, suggested
// players, requests sent, a search by name and a refresh limited to one
// request per half second). Opening a page closes both first.

#include <boost/describe/class.hpp>

#include <string>

#include "core/GTimer.h"
#include "engine/Object.h"
#include "player/social/GMsnMgr.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/social/msn/GUIMsnMedalRecursion.h"

namespace engine {
class InputField;
}
class GUIMsnButtonController;
class GUIMsnScrollViewBase;

class GUIMsnFriendMenus : public GUIWndBase {
 public:
  engine::Ref<GUIMsnScrollViewBase> MsnFriendScrollView;
  engine::Ref<engine::GameObject> MyButton;
  engine::Ref<engine::GameObject> SendOnButton;
  engine::Ref<engine::GameObject> RecvOnButton;
  BOOST_DESCRIBE_CLASS(GUIMsnFriendMenus, (), (MsnFriendScrollView, MyButton, SendOnButton, RecvOnButton), (), ())

  using GUIWndBase::Close;
  void Initialize();
  void Close();
  void ResetUI() { Close(); }
  void RefreshMedalButton();
  void OnAllSendMedal();
  void OnAllRecvMedal();
  void onDestory() override;

  GUIMsnMedalRecursion& Recursion() { return m_Recursion; }

 private:
  GUIMsnMedalRecursion m_Recursion;
  bool m_ReportFriendCount = false;
};

class GUIMsnFriendAddMenus : public GUIWndBase {
 public:
  static constexpr float M_DELAY_REFRESH_LIST = 0.5f;

  engine::Ref<GUIMsnScrollViewBase> MsnFriendScrollView;
  engine::Ref<engine::GameObject> MyButton;
  engine::Ref<engine::InputField> m_Input;
  engine::Ref<GUIMsnButtonController> ButtonController;
  BOOST_DESCRIBE_CLASS(GUIMsnFriendAddMenus, (), (MsnFriendScrollView, MyButton, m_Input, ButtonController), (), ())

  using GUIWndBase::Close;
  void Initialize();
  void Close();
  void SetSwitchMenu(GType_MsnStatus type);
  void OnAcceptMenu() { SetSwitchMenu(GType_MsnStatus::Accept); }
  void OnSuggestMenu() { SetSwitchMenu(GType_MsnStatus::Suggest); }
  void OnStanbyMenu() { SetSwitchMenu(GType_MsnStatus::Request); }
  void OnSubmitFindPlayer();
  void OnRefreshList();

  GType_MsnStatus CurrentType() const { return m_CurrentType; }

 private:
  GTimer m_Timer;
  GType_MsnStatus m_CurrentType = GType_MsnStatus::Accept;
};

class GUIMsn : public GUIWndBase {
 public:
  engine::Ref<GUIMsnFriendMenus> FriendMenu;
  engine::Ref<GUIMsnFriendAddMenus> FriendAddMenu;
  BOOST_DESCRIBE_CLASS(GUIMsn, (), (FriendMenu, FriendAddMenu), (), ())

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void OnFriendMenu();
  void OnFriendAddMenu();
  void ResetUI();
  void ShowMessageBox(const std::string&) {}
};
