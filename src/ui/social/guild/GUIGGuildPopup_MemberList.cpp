/*
 * Shows a filtered list of guild members or applicants. Begin takes a copy of the list from the
 * guild model, sets the titles, filters the copy by grade and hands it to the scroll view, whose
 * rows read m_Data and m_Category when they are filled. A guild refresh runs Begin again with the
 * same category, so it must stay repeatable. Close ends the subscription.
 */
#include "ui/social/guild/GUIGGuildPopup_MemberList.h"

#include <algorithm>

#include "core/GLog.h"
#include "player/social/GGuildMgr.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

using namespace GUISocialUtil;

namespace {

constexpr int32_t kMaster = 1;
constexpr int32_t kViceMaster = 2;
constexpr int32_t kMember = 3;

}  // namespace

void GUIGGuildPopup_MemberList::Begin(GType_GuildList type) {
  GGuildMgr* guild = GGuildMgr::Get();
  if (!guild) return;
  // Removing before adding keeps a single subscription, however often Begin runs; without it each
  // refresh would add another one.
  guild->RemoveRefreshAction(RefreshDelegate());
  guild->AddRefreshAction(RefreshDelegate());
  m_Category = type;
  // This type has no list in the popup, so nothing is loaded or shown.
  if (type == GType_GuildList::GuildMain) return;
  if (type == GType_GuildList::JoinAccept) {
    // Applicants come from a different list of the model than the guild's own members, which may
    // be absent; in that case Begin stops before it changes the titles or the rows.
    m_Data = guild->GetMemberList();
  } else {
    std::optional<std::vector<GGuildMemberInfo>> members = guild->GetMyMemberList();
    if (!members) return;
    m_Data = std::move(*members);
  }
  SetTitleText();
  SetDataProcessing();
  Show({});
  if (GUIScrollView* list = m_ScrollView.Get())
    list->SetScrollItem(
        static_cast<int>(m_Data.size()),
        [this](engine::GameObject* obj, int, int realIndex) {
          GUIGGuildMemberListSlot* row = obj ? obj->GetComponent<GUIGGuildMemberListSlot>() : nullptr;
          if (!row) {
            GLog::LogWarning("[GUIGGuildMemberListSlot] is null");
            return;
          }
          // The list may ask for an index that m_Data does not hold; such a row gets null and is
          // cleared.
          const bool inside = realIndex >= 0 && realIndex < static_cast<int>(m_Data.size());
          row->SetInfo(inside ? &m_Data[static_cast<size_t>(realIndex)] : nullptr, m_Category);
        },
        TypeScollReset::Top, 0);
}

void GUIGGuildPopup_MemberList::SetTitleText() {
  // Cleared first because only the applications set a count, and the text would otherwise remain
  // after a change of category.
  SetText(Count, "");
  switch (m_Category) {
    case GType_GuildList::JoinAccept:
      SetText(Title, UIText(Type_UIGameString::Guild_Management_JoinApplyManagementButton));
      SetText(SubTitle, UIText(Type_UIGameString::Guild_JoinAcceptList_JoinAccept));
      SetText(Count, UIText(Type_UIGameString::Guild_JoinAcceptList_JoinAcceptCondition, static_cast<int32_t>(m_Data.size())));
      break;
    case GType_GuildList::ManagementList:
      SetText(Title, UIText(Type_UIGameString::Guild_Management_GuildPersonManagementButton));
      SetText(SubTitle, UIText(Type_UIGameString::Guild_ExileList_NormalGuildPersonList));
      break;
    case GType_GuildList::ManagementSubMaster:
      SetText(Title, UIText(Type_UIGameString::Guild_Management_PartGuildMasterMandateButton));
      SetText(SubTitle, UIText(Type_UIGameString::Guild_PartMasterList_GuildPersonList));
      break;
    case GType_GuildList::MasterChange:
      SetText(Title, UIText(Type_UIGameString::Guild_Management_GuildMasterMandateButton));
      SetText(SubTitle, UIText(Type_UIGameString::Guild_MasterMandateList_PartGuildMaster));
      break;
    case GType_GuildList::GuildMain: break;
  }
}

// Filters m_Data in place and keeps the order of what remains. For grades 1, 2, 3, 3 the expel
// list keeps 3, 3, the vice-master list 2, 3, 3 and the hand-over list only 2. Applications pass
// unfiltered, so the count written by SetTitleText still fits although it is set earlier.
void GUIGGuildPopup_MemberList::SetDataProcessing() {
  auto keep = [this](auto pred) { std::erase_if(m_Data, [&](const GGuildMemberInfo& m) { return !pred(m.Grade); }); };
  switch (m_Category) {
    case GType_GuildList::ManagementList: keep([](int32_t g) { return g == kMember; }); break;
    case GType_GuildList::ManagementSubMaster: keep([](int32_t g) { return g != kMaster; }); break;
    case GType_GuildList::MasterChange: keep([](int32_t g) { return g == kViceMaster; }); break;
    case GType_GuildList::JoinAccept:
    case GType_GuildList::GuildMain: break;
  }
}

void GUIGGuildPopup_MemberList::Close() {
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->RemoveRefreshAction(RefreshDelegate());
  GUIGuildSub_Base::Close();
}
