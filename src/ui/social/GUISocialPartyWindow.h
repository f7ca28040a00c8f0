#pragma once
// The party tab: up to three member slots of the own party, the leader first,
// then the members in the party record's order. Each slot shows name, job,
// where the member is, battle power and the portrait; its buttons ask for
// the member's details (everyone), make the member leader and kick (only the
// leader sees them); the own slot has none. The invite button is enabled
// without a party and for a leader of fewer than three, hidden for members;
// the break-up button shows its active look to the leader only. The names
// are shown with their markup escaped.
//
// GUISocialPartyWindow is the shell ("Social_Party", middle layer): the party
// manager refreshes it while it is visible; the back key closes it and goes
// on to the windows below.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "net/protocol/records/SocialMessages.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class GUIDoubleSprBtn;
class GUIKavraFont;
namespace engine {
class Widget;
}

class GUIPartySocial_Member : public engine::Behaviour {
 public:
  engine::Ref<GUIKavraFont> m_MyName, m_MyJob, m_Location, m_BattlePoint;
  engine::Ref<engine::Widget> m_PotraitDummy;
  engine::Ref<engine::GameObject> m_InfoBtn, m_LeaderChangeBtn, m_KickBtn;
  BOOST_DESCRIBE_CLASS(GUIPartySocial_Member, (),
                       (m_MyName, m_MyJob, m_Location, m_BattlePoint, m_PotraitDummy, m_InfoBtn, m_LeaderChangeBtn,
                        m_KickBtn),
                       (), ())

  GUIPrefab_Ctrl m_PortraitUICtrl;
  std::optional<NDGroupMemberInfo> Data;
  bool m_IsSet = false;
  bool IsInit() const { return m_IsSet; }

  // No data hides the slot.
  void SetUIFromData(const NDGroupMemberInfo* data, bool isAvatar, bool showLeaderOption, bool active);
  bool IsEqual(const NDGroupMemberInfo& data) const;
  void Hide();
  void Destroy();
  void OnDestroy() override { Destroy(); }

  void On_ShowInfo();
  void On_ChangeLeader();
  void On_Kick();
  void HideMessage() {}

 private:
  bool m_IsLeader = false;
};

class GUIPartySocial : public GUIWndBase {
 public:
  std::vector<engine::Ref<GUIPartySocial_Member>> m_Members;
  engine::Ref<GUIDoubleSprBtn> m_InviteFriend;
  engine::Ref<GUIDoubleSprBtn> m_PartyBreak;
  BOOST_DESCRIBE_CLASS(GUIPartySocial, (), (m_Members, m_InviteFriend, m_PartyBreak), (), ())

  std::vector<uint32_t> m_MemberData;
  std::shared_ptr<NDGroupUpdate> m_PartyData;

  void onShow(const ObjectArray& Param) override;
  void UpdateData() override;

  void On_PartyLeave();
  void On_PartyDestroy();
  void On_InviteFriend();
  void On_InviteRandom() {}
  void HideMessage() {}

 private:
  const NDGroupMemberInfo* FindMemberData(uint32_t playerId) const;
};

class GUISocialPartyWindow : public GUIWindow {
 public:
  void onCreate() override;
  bool onBack() override;
};
