#pragma once
// The recipient popup of the writing tab: the player's friends, or the own
// guild's members without the player (with a choice of all of them). It
// answers the writing tab once: with one name, with every listed name for the
// whole guild, or with none when closed by its button. GUIWindowMailSenderList
// is its modal shell from "Mail_SenderPopup"; the back key closes it without
// an answer.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "net/protocol/GGuildMemberInfo.h"
#include "net/protocol/records/SocialMessages.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

class GUIKavraFont;
class GUIScrollView;

enum class GMailSenderPopup : int32_t { Friend = 0, Guild = 1, Max = 2147483647 };

class GUIMailSenderList : public GUIWndBase {
 public:
  using ConfirmAction = std::function<void(const std::vector<std::string>* names, bool allGuildMember)>;

  engine::Ref<engine::GameObject> AllSelectGuildMemberButton;
  engine::Ref<GUIKavraFont> TitleLabel;
  engine::Ref<GUIScrollView> m_ScrollView;
  BOOST_DESCRIBE_CLASS(GUIMailSenderList, (), (AllSelectGuildMemberButton, TitleLabel, m_ScrollView), (), ())

  ConfirmAction confirmAction;
  std::vector<GFriendInfo> m_FriendList;
  std::vector<GGuildMemberInfo> m_GuildMemberList;
  GMailSenderPopup m_PopupType = GMailSenderPopup::Friend;

  void Begin(GMailSenderPopup popupType, ConfirmAction action);
  void GetFriendListEvent();
  void GetGuildMemberListEvent();
  void OnSlotAction(const std::string& name);
  void OnSendAllGuildMemeber();
  void OnClose();
  void onClose() override;

 private:
  void ChangeScroll_Friend(engine::GameObject* obj, int wrapIndex, int realIndex);
  void Fill(size_t count);
  void Answer(const std::vector<std::string>* names, bool all);
  engine::Action GuildEvent() { return engine::Action::Bind(this, &GUIMailSenderList::GetGuildMemberListEvent); }
};

class GUIWindowMailSenderList : public GUIWindow {
 public:
  static constexpr const char* kTemplateName = "Mail_SenderPopup";
  engine::Ref<GUIMailSenderList> m_SenderList;

  void onCreate() override;
  bool onBack() override;
  // The typed show: the list of `type`, whose confirm runs `action`.
  void Begin(GMailSenderPopup type, GUIMailSenderList::ConfirmAction action);
};
