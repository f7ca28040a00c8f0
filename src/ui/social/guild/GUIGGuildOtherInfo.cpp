/*
 * Requests another guild's data and shows it once it arrives. Begin subscribes to the guild
 * model's data refresh and sends the query; the callback leads to SetInfo, which unsubscribes,
 * opens the view and fills it. Close unsubscribes too, so an answer that comes after closing no
 * longer opens the popup.
 */
#include "ui/social/guild/GUIGGuildOtherInfo.h"

#include "core/GLog.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GGuildMgr.h"
#include "ui/social/guild/GUIGuildMemberSlotBase.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;

void GUIGGuildOtherInfo::Begin(const GGuildSummary* data) {
  if (!data) return;
  // Subscribed before the query goes out, so the answer finds the callback in place.
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->AddRefreshDataAction(DataDelegate());
  GTCPSender::GuildOtherInfo(data->GuildId);
}

void GUIGGuildOtherInfo::SetInfo(const GGuildData* data) {
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->RemoveRefreshDataAction(DataDelegate());
  // Show must come before the base SetInfo, because Show fetches the mark icon that SetInfo then
  // sets.
  GUIGuildInfoBase::Show({});
  GUIGuildInfoBase::SetInfo(data);
  SetActive(JoinButton, true);
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (me && me->GuildId > 0) SetActive(JoinButton, false);
  if (!data) return;
  if (GUIScrollView* list = m_ScrollView.Get())
    list->SetScrollItem(
        static_cast<int>(data->Members.size()),
        [this](engine::GameObject* obj, int, int realIndex) {
          GUIGuildMemberSlotBase* row = obj ? obj->GetComponent<GUIGuildMemberSlotBase>() : nullptr;
          if (!row) {
            GLog::LogWarning("[GuildMemberSlot] is null");
            return;
          }
          // Rows read m_Data, the copy made by the base class, since the data pointer may be gone
          // when the list asks for a row later. An index outside the members clears the row.
          const bool inside = m_Data && realIndex >= 0 && realIndex < static_cast<int>(m_Data->Members.size());
          row->SetInfo(inside ? &m_Data->Members[static_cast<size_t>(realIndex)] : nullptr);
        },
        TypeScollReset::Top, 0);
}

void GUIGGuildOtherInfo::On_JoinGuild() {
  if (!m_Data) return;
  // A join is offered only below the limit: 29 of 30 asks for confirmation, 30 of 30 shows the
  // notice that the guild is full.
  if (m_Data->MemberCountCur < m_Data->MemberCountMax) {
    const uint32_t id = m_Data->GuildId;
    AskBox(kNotice, UIText(Type_UIGameString::Guild_NonParticipationInfo_JoinApplyPopUp_Text, Escaped(m_Data->Name)),
           [id] { GTCPSender::GuildJoin(id); });
    return;
  }
  OkBox(kNotice, UIText(Type_UIGameString::Guild_NonParticipationInfo_ExcessStaffPopUp_Text));
}

void GUIGGuildOtherInfo::Close() {
  GUIGuildInfoBase::Close();
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->RemoveRefreshDataAction(DataDelegate());
}
