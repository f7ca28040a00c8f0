#pragma once
// A member row of the guild windows, in one of five list types: the info
// page's member list (a party invitation for online members but oneself),
// the join applications (accept, reject), the expel list, the vice-master
// list (appoint or dismiss) and the hand-over list. Every action but the
// invitation and the acceptance asks first; the server decides.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>

#include "engine/Object.h"
#include "net/protocol/GGuildMemberInfo.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIKavraFont;
class GUIMsnUserIcon;

class GUIGGuildMemberListSlot : public GUIScrollViewItemBase {
 public:
  enum class GType_GuildList : int32_t {
    GuildMain = 0,
    JoinAccept = 1,
    ManagementList = 2,
    ManagementSubMaster = 3,
    MasterChange = 4,
  };

  engine::Ref<GUIMsnUserIcon> UserIcon;
  engine::Ref<engine::GameObject> Group_Main;
  engine::Ref<engine::GameObject> Group_JoinAccept;
  engine::Ref<engine::GameObject> Group_MemberList;
  engine::Ref<engine::GameObject> Group_SubManager;
  engine::Ref<engine::GameObject> Group_MasterChange;
  engine::Ref<GUIKavraFont> Grade;
  engine::Ref<GUIKavraFont> Name;
  engine::Ref<GUIKavraFont> Explain;
  engine::Ref<engine::GameObject> Btn_PartyOn;
  engine::Ref<engine::GameObject> Btn_ReleaseManagerOn;
  engine::Ref<engine::GameObject> Btn_AssignManagerOn;
  BOOST_DESCRIBE_CLASS(GUIGGuildMemberListSlot, (),
                       (UserIcon, Group_Main, Group_JoinAccept, Group_MemberList, Group_SubManager,
                        Group_MasterChange, Grade, Name, Explain, Btn_PartyOn, Btn_ReleaseManagerOn,
                        Btn_AssignManagerOn),
                       (), ())

  std::optional<GGuildMemberInfo> m_Data;

  // Rows are filled only through SetInfo.
  void SetValue(const ObjectArray& Param) override;
  void OnFree() override;
  void SetInfo(const GGuildMemberInfo* data, GType_GuildList type);
  void ResetUI();

  void OnRequestParty();
  void OnAccept();
  void OnReject();
  void OnRemove();
  void OnLeaderChange();
  void OnAssignManager();
  void OnReleaseManager();
};
