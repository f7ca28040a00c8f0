#pragma once
// The party-battle invitation: who invites the player to which stage, a
// 10-second countdown in real time (it runs on while the game is slowed or
// paused), and the answer to the leader: accept (STAGE_JOIN_ACCEPT) or
// decline (STAGE_JOIN_CANCEL, also when the time runs out). Its window's
// Begin starts it with the leader id, the inviter's name and the field id.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIBattleInvite : public GUIWndBase {
 public:
  static constexpr float MAXTIME = 10.0f;

  engine::Ref<GUIGageBase> m_Gage;
  engine::Ref<GUIKavraFont> m_Time;
  engine::Ref<GUIKavraFont> m_Context;
  BOOST_DESCRIBE_CLASS(GUIBattleInvite, (), (m_Gage, m_Time, m_Context), (), ())

  bool m_InviteStart = false;
  float m_CurTime = 10;
  float m_StartTime = 10;

  uint32_t MyLeader() const { return m_MyLeader; }

  // Starts the countdown of the call of `leader`, sent by `name`, to `fieldId`.
  void Begin(uint32_t leader, const std::string& name, int32_t fieldId);
  void onClose() override;
  void onUpdate() override;

  void OnAccept();
  void Decline();
  // Opens the stage-entry popup window.
  static void Recv_JoinAccept();

 private:
  void SetInviteText(const std::string& name, int32_t fieldId);
  uint32_t m_MyLeader = 0;
};
