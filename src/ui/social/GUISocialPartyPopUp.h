#pragma once
// The party invitation popup ("Social_Party_JoinPopUp", top-most, modal),
// shown by the party manager in one of three modes:
// - send: asks to invite a player; OK reopens it in the wait mode and sends
//   GROUP_INVITE, Cancel sends nothing;
// - receive: another player's invitation with a 10 s gauge; accept or decline
//   answers the leader; no answer in time closes it without a word;
// - wait: the own invitation's 10 s gauge; cancel withdraws it.
// The count-down runs on real time. The part keeps the names and ids of its
// last mode (the wait mode shows the player of the send before it). The back
// key closes the popup, sends nothing and goes on to the windows below.
//
// GUISocialPartyBattlePopUp is the shell of the party leader's call to a stage
// entry ("Entry_JoinPopUp"), whose content is the battle-invitation part.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "engine/Object.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"

struct PartyPopupArgs;

class GUIKavraFont;
namespace engine {
class Sprite;
class Widget;
}

class GUIPartyInvite : public GUIWndBase {
 public:
  static constexpr float ORIGINAL_TIME = 10.0f;
  enum class eAvatarGroupInfo : int32_t { None = 0, Sender = 1, Target = 2 };

  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<engine::Sprite> m_BackGround;
  engine::Ref<engine::GameObject> m_WaitGage;
  engine::Ref<engine::GameObject> m_InviteOk, m_InviteCancel, m_AcceptOk, m_AcceptCancel, m_WaitCancel;
  engine::Ref<GUIKavraFont> m_InviteText, m_InviteAcceptText, m_InviteWaitText, m_WaitSec;
  engine::Ref<engine::Sprite> m_WaitGageSpr;
  BOOST_DESCRIBE_CLASS(GUIPartyInvite, (),
                       (m_Title, m_BackGround, m_WaitGage, m_InviteOk, m_InviteCancel, m_AcceptOk, m_AcceptCancel,
                        m_WaitCancel, m_InviteText, m_InviteAcceptText, m_InviteWaitText, m_WaitSec, m_WaitGageSpr),
                       (), ())

  float m_CurTime = 0;
  float m_StartTime = 0;
  std::string m_InviteTitle, m_InviteTextBase, m_AcceptTitle, m_AcceptTextBase, m_WaitTitle, m_WaitTextBase;
  bool m_InviteStart = false;
  eAvatarGroupInfo m_Groupinfo = eAvatarGroupInfo::None;
  std::string m_LeaderName;
  uint32_t m_LeaderId = 0;
  std::string m_TargetName;
  uint32_t m_TargetId = 0;
  engine::Widget* m_WigetGage() const;
  float m_GageOrigWidth = 0;

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onUpdate() override;

  void InitInvite(const std::string& targetName, uint32_t targetId);
  void InitInviteRecv(const std::string& leaderName, uint32_t leaderId);
  void InitInviteWait();

  void GroupInviteOk();
  void GroupInviteCancel();
  void GroupInviteWaitCancel();
  void GroupInviteAcceptOk();
  void GroupInviteAcceptCancel();

 private:
  enum class Mode { Send, Receive, Wait };
  void ShowMode(Mode mode);
  void CloseShell();
  bool m_Ready = false;  // every control the part needs is wired
};

class GUISocialPartyPopUp : public GUIWindow {
 public:
  void onCreate() override;
  void onInitialize() override;
  // [mode number, the other player's name, that player's id]; the typed show
  // comes to the same code.
  void onShow(const ObjectArray& Param) override;
  bool onBack() override;
  GUIPartyInvite* Part();

  // Shows the popup in its mode; an invitation sent or received needs the
  // other player's id.
  static GUISocialPartyPopUp* ShowInvite(const PartyPopupArgs& args);

 private:
  void Begin(const PartyPopupArgs& args);

  engine::Ref<GUIPartyInvite> m_Ctrl;
};

class GUISocialPartyBattlePopUp : public GUIWindow {
 public:
  void onCreate() override;
  // Shows the leader's call to the stage of `fieldId`, sent by `name`.
  void Begin(uint32_t leader, const std::string& name, int32_t fieldId);
};
