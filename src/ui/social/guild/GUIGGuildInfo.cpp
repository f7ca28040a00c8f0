/*
 * Fills the page by request and answer. Show hides what depends on the guild, puts RecvEvent on
 * the model's refresh list and asks for the guild; RecvEvent hands the model's guild to SetInfo,
 * which draws it. The member rows, the popups and the leave question later read the inherited
 * m_Data. A changed introduction takes a similar path through RecvModifyComment, which resets the
 * guild UI instead of drawing.
 */
#include "ui/social/guild/GUIGGuildInfo.h"

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "core/Utf16.h"
#include "engine/widgets/InputField.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GGuildMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/guild/GUIGGuildMemberListSlot.h"
#include "ui/social/guild/GUIGuildPopup_RewardList.h"
#include "ui/social/guild/GUIGuildPopup_SkillList.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/social/guild/GUIWindowGuildManagement.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;
using GType_GuildList = GUIGGuildMemberListSlot::GType_GuildList;

namespace {

constexpr int32_t kMaster = 1;
constexpr int32_t kViceMaster = 2;

// Without a model the grade is 0, which matches neither constant, so the management controls stay
// hidden.
int32_t MyGrade() {
  GGuildMgr* guild = GGuildMgr::Get();
  return guild ? guild->GetMyGrade() : 0;
}

}  // namespace

void GUIGGuildInfo::Show(const ObjectArray& param) {
  GUIGuildInfoBase::Show(param);
  Initialize();
  const GPlayerData* me = GAvatar::FindPlayerData();
  GGuildMgr* guild = GGuildMgr::Get();
  // The step goes on the refresh list before the request is sent, so it is in place when the
  // answer comes. With no guild, no player data or no model, the player gets the popup below
  // instead.
  if (me && me->GuildId != 0 && guild) {
    guild->AddRefreshAction(RecvEventDelegate());
    GTCPSender::GuildMyInfo();
    return;
  }
  OkBox(kConfirm, UIText(Type_UIGameString::Guild_MemberGroup_deportationPopUp_Text));
  if (guild) guild->ResetGuildUI();
}

// Clears what an earlier visit left visible, so no button shows before the new answer has been
// drawn.
void GUIGGuildInfo::Initialize() {
  SetActive(ManagementBtn, false);
  SetActive(ExplainInput, false);
  SetActive(AttendanceBtn, false);
  SetActive(RewardAttendanceBtn, false);
  SetActive(AttendanceNewMark, false);
  SetActive(AttendanceRewardNewMark, false);
  SetActive(ManagerNewMark, false);
}

void GUIGGuildInfo::RecvEvent() {
  GGuildMgr* guild = GGuildMgr::Get();
  if (!guild) return;
  // Taking itself off first makes this a single draw per Show; a later refresh would otherwise set
  // the list again and throw the scroll position back to the top.
  guild->RemoveRefreshAction(RecvEventDelegate());
  if (const std::shared_ptr<GGuildData>& mine = guild->GetMyGuild()) SetInfo(mine.get());
}

void GUIGGuildInfo::SetInfo(const GGuildData* data) {
  GUIGuildInfoBase::SetInfo(data);
  if (!data) return;
  SetText(TodayAttendance, UIText(Type_UIGameString::Guild_JoinGuildInfo_TodayAttendanceButton, data->CheckInCount,
                                  data->MemberCountMax));
  SetText(PrevAttendance, UIText(Type_UIGameString::Guild_JoinGuildInfo_PreviousAttendanceButton,
                                 data->PrevCheckInCount, data->MemberCountMax));
  // The first two lines show exactly one of the two buttons: attendance while it can still be
  // given, the reward button afterwards. The reward's new mark follows its own flag, IsCanReward.
  SetActive(AttendanceBtn, data->IsCanAttendance);
  SetActive(RewardAttendanceBtn, !data->IsCanAttendance);
  SetActive(AttendanceNewMark, data->IsCanAttendance);
  SetActive(AttendanceRewardNewMark, data->IsCanReward);
  SetActive(ManagerNewMark, false);
  if (GUIScrollView* list = m_ScrollView.Get()) {
    // The row callback can run after this call has ended, so it reads m_Data and not the data
    // pointer. The index is checked against m_Data as well, and a row outside it is set with null.
    list->SetScrollItem(
        static_cast<int>(data->Members.size()),
        [this](engine::GameObject* obj, int, int realIndex) {
          GUIGGuildMemberListSlot* row = obj ? obj->GetComponent<GUIGGuildMemberListSlot>() : nullptr;
          if (!row) {
            GLog::LogWarning("[GuildMemberSlot] is null");
            return;
          }
          const bool inside = m_Data && realIndex >= 0 && realIndex < static_cast<int>(m_Data->Members.size());
          row->SetInfo(inside ? &m_Data->Members[static_cast<size_t>(realIndex)] : nullptr, GType_GuildList::GuildMain);
        },
        TypeScollReset::Top, 0);
  }
  // This only switches the controls on; switching them off is left to Initialize at the next Show.
  const int32_t grade = MyGrade();
  if (grade == kMaster || grade == kViceMaster) {
    SetActive(ManagementBtn, true);
    SetActive(ExplainInput, true);
  }
}

void GUIGGuildInfo::Close() {
  GUIGuildInfoBase::Close();
  if (GUIGuildPopup_RewardList* reward = RewardList.Get()) reward->Close();
  if (GUIGuildPopup_SkillList* skill = SkillList.Get()) skill->Close();
  if (GUIWindowGuildManagement* management = Management.Get(); management && management->IsVisible())
    management->CloseWindow(false);
  // An answer that arrives after closing must not draw on the closed page.
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->RemoveRefreshAction(RecvEventDelegate());
}

// Returns false when the back step was spent on closing a popup, and closes one popup per call,
// the reward list first.
bool GUIGGuildInfo::OnBack() {
  if (GUIGuildPopup_RewardList* reward = RewardList.Get(); reward && reward->IsOpen()) {
    reward->Close();
    return false;
  }
  if (GUIGuildPopup_SkillList* skill = SkillList.Get(); skill && skill->IsOpen()) {
    skill->Close();
    return false;
  }
  return true;
}

void GUIGGuildInfo::On_Attendance() { GTCPSender::GuildAttendance(); }

void GUIGGuildInfo::On_TakeAttenceReward() { GTCPSender::GuildAttendanceReward(); }

// The reward and skill popups exclude each other, so each of these two handlers closes the other
// popup before opening its own. Before the guild is drawn they pass level 0 or an empty skill
// list.
void GUIGGuildInfo::On_ShowAttendanceReward() {
  if (GUIGuildPopup_SkillList* skill = SkillList.Get()) skill->Close();
  if (GUIGuildPopup_RewardList* reward = RewardList.Get()) reward->ShowPopup(m_Data ? m_Data->Level : 0);
}

void GUIGGuildInfo::On_ShowGuildSkill() {
  if (GUIGuildPopup_RewardList* reward = RewardList.Get()) reward->Close();
  if (GUIGuildPopup_SkillList* skill = SkillList.Get()) skill->ShowPopup(m_Data ? m_Data->Spells : std::vector<int32_t>{});
}

void GUIGGuildInfo::On_ExitGuild() {
  // The master cannot leave and only gets a notice. For others the request waits for the question,
  // and its callback captures nothing, so it does not depend on this page.
  if (MyGrade() == kMaster) {
    OkBox(kConfirm, UIText(Type_UIGameString::Guild_JoinGuildInfo_SecessionImpossiblePopUp_Text));
    return;
  }
  AskBox(kConfirm,
         UIText(Type_UIGameString::Guild_JoinGuildInfo_GuildSecessionPopUp_Text, Escaped(m_Data ? m_Data->Name : "")),
         [] { GTCPSender::GuildLeave(); });
}

void GUIGGuildInfo::On_GuildManagement() {
  // The window is kept in Management so that Close can shut it together with this page.
  if (GUIMgr* mgr = GUIMgr::Get()) Management.Reset(mgr->ShowUI<GUIWindowGuildManagement>());
  if (GUIGuildPopup_RewardList* reward = RewardList.Get()) reward->Close();
  if (GUIGuildPopup_SkillList* skill = SkillList.Get()) skill->Close();
}

void GUIGGuildInfo::On_ModifyComment() {
  engine::InputField* input = ExplainInput.Get();
  const std::string text = input ? input->value() : std::string();
  // The limit applies to the text as typed, before the filter: 50 units pass, 51 are refused. An
  // empty field passes too.
  if (Utf16Length(text) > kMaxCommentUnits) {
    OkBox(kConfirm, UIText(Type_UIGameString::Guild_JoinGuildInfo_GuildIntroducePopUp_Text));
    return;
  }
  GGuildMgr* guild = GGuildMgr::Get();
  if (!guild) return;
  // The message carries introduction, emblem and free join together, so the last two are sent back
  // unchanged. The model's guild stands in when the page has not drawn one yet.
  const GGuildData* shown = m_Data ? &*m_Data : guild->GetMyGuild().get();
  if (!shown) return;
  const std::string filtered = GUtil::ChatFilter(text);
  guild->SetRefreshAction(RecvModifyCommentDelegate());
  GTCPSender::GuildModInfo(filtered, shown->Emblem, shown->IsFreeJoin);
  if (input) input->SetValue("");
}

void GUIGGuildInfo::RecvModifyComment() {
  GGuildMgr* guild = GGuildMgr::Get();
  if (!guild) return;
  guild->RemoveRefreshAction(RecvModifyCommentDelegate());
  guild->ResetGuildUI();
}
