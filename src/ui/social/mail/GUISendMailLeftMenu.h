#pragma once
// The recipient side of the writing tab: the recipient's name (checked with
// the server, or picked from the friend or guild list), the whole-guild
// choice for masters and vice masters, the free mails left and the price of
// the next send. A recipient counts as confirmed only for the name the
// server confirmed or the list gave; an edit of the name takes that back. A
// send tapped while the server checks the name waits for the check's answer.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class InputField;
}
class GUIKavraFont;

class GUISendMailLeftMenu : public engine::Behaviour {
 public:
  static constexpr int32_t kFriendMailType = 11;  // Type_Mail row of the charge
  static constexpr int32_t kPaidPrice = 100;      // shown while no recipient is confirmed
  static constexpr int32_t kGuildMember = 3;      // Type_GuildPosition without the guild list

  engine::Ref<engine::InputField> m_Input;
  engine::Ref<GUIKavraFont> m_InputLabel;
  engine::Ref<engine::GameObject> OpenGuildMemberActive;
  engine::Ref<engine::GameObject> OpenGuildMemberDiactive;
  engine::Ref<GUIKavraFont> m_FreeSendMailGuide;
  engine::Ref<engine::GameObject> FreeGroup;
  engine::Ref<engine::GameObject> NotFreeGroup;
  engine::Ref<GUIKavraFont> PriceLabel;
  BOOST_DESCRIBE_CLASS(GUISendMailLeftMenu, (),
                       (m_Input, m_InputLabel, OpenGuildMemberActive, OpenGuildMemberDiactive, m_FreeSendMailGuide,
                        FreeGroup, NotFreeGroup, PriceLabel),
                       (), ())

  std::string m_ReceiverName;
  std::function<void()> checkEvent;
  bool m_AllGuildMember = false;
  int32_t m_Price = 0;
  bool IsConfirm = false;

  void Initialize(const std::string& receiverId);
  void Close();
  void ResetUI();
  void SetCheckEvent(std::function<void()> evt) { checkEvent = std::move(evt); }
  void OnChechCorrectPlayerId(const std::string& playerId);
  void RecvExistPlayer(bool isExist);
  // The server refused to check the name: nothing is confirmed, the name stays.
  void RecvCheckRefused();
  void SenderList(const std::vector<std::string>* list, bool AllGuildMember);
  void SetPrice(bool isNormalMail, int32_t price);
  void OnFriendList();
  void OnGuildMemberList();
  void OnGuildReject();
  // The recipient input's submit and its edits.
  void OnSubmitRecipient();
  void OnRecipientEdited();

  bool IsAllGuildMember() const { return m_AllGuildMember; }
  // The server has not answered the check of the name in the field yet.
  bool IsChecking() const { return !m_Checking.empty() && GetRecvPlayerID() == m_Checking; }
  // Runs once when that check answers (with whether the player exists); a new
  // check, another name or a fresh form drops it.
  void AfterCheck(std::function<void(bool exists)> then) { m_AfterCheck = std::move(then); }
  std::string GetRecvPlayerID() const;
  int32_t GetSendPrice() const { return m_Price; }

 private:
  void SetRecipient(const std::string& text);
  std::string m_Checking;  // the name the last check asked about
  std::function<void(bool)> m_AfterCheck;
};
