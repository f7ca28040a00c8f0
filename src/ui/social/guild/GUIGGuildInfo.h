#pragma once
// The info page of the player's own guild (menu value Guild_Info): the guild
// as GUILD_INFO brings it, today's and yesterday's attendance, the member
// list, and the buttons for attendance, its reward, the reward and skill
// popups, leaving, the introduction (masters and vice masters) and the
// management window. It asks for the guild at every Show and draws it once
// when the answer comes.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "ui/social/guild/GUIGuildInfoBase.h"

namespace engine {
class InputField;
}
class GUIGuildPopup_RewardList;
class GUIGuildPopup_SkillList;
class GUIWindowGuildManagement;

class GUIGGuildInfo : public GUIGuildInfoBase {
 public:
  static constexpr size_t kMaxCommentUnits = 50;  // the creation page's M_MAX_COMMENT_LENGTH

  engine::Ref<GUIKavraFont> PrevAttendance;
  engine::Ref<GUIKavraFont> TodayAttendance;
  engine::Ref<engine::GameObject> AttendanceBtn;
  engine::Ref<engine::GameObject> RewardAttendanceBtn;
  engine::Ref<engine::GameObject> ManagementBtn;
  engine::Ref<engine::GameObject> AttendanceNewMark;
  engine::Ref<engine::GameObject> AttendanceRewardNewMark;
  engine::Ref<engine::GameObject> ManagerNewMark;
  engine::Ref<GUIGuildPopup_RewardList> RewardList;
  engine::Ref<GUIGuildPopup_SkillList> SkillList;
  engine::Ref<engine::InputField> ExplainInput;
  BOOST_DESCRIBE_CLASS(GUIGGuildInfo, (GUIGuildInfoBase),
                       (PrevAttendance, TodayAttendance, AttendanceBtn, RewardAttendanceBtn, ManagementBtn,
                        AttendanceNewMark, AttendanceRewardNewMark, ManagerNewMark, RewardList, SkillList,
                        ExplainInput),
                       (), ())

  engine::Ref<GUIWindowGuildManagement> Management;

  void Show(const ObjectArray& param) override;
  void Close() override;
  bool OnBack() override;
  void SetInfo(const GGuildData* data) override;

  void Initialize();
  void RecvEvent();
  void RecvModifyComment();

  void On_Attendance();
  void On_TakeAttenceReward();
  void On_ShowAttendanceReward();
  void On_ShowGuildSkill();
  void On_ExitGuild();
  void On_GuildManagement();
  void On_ModifyComment();

 private:
  engine::Action RecvEventDelegate() { return engine::Action::Bind(this, &GUIGGuildInfo::RecvEvent); }
  engine::Action RecvModifyCommentDelegate() {
    return engine::Action::Bind(this, &GUIGGuildInfo::RecvModifyComment);
  }
};
