/*
 * Lists the possible recipients of a mail and hands the choice back through one stored action.
 * Begin stores the action, sets the title and requests the list; the matching event copies the
 * answer from its manager, and Fill passes the count to the scroll view, whose rows are bound by
 * ChangeScroll_Friend. m_PopupType decides which of the two lists the rows read. A slot click, the
 * all-members choice and the close button end in Answer, which closes the window and runs the
 * action.
 */
#include "ui/social/mail/GUIMailSenderList.h"

#include "core/GLog.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "player/social/GGuildMgr.h"
#include "player/social/GMsnMgr.h"
#include "startup/GPathUtil.h"
#include "ui/social/mail/GUISenderListSlot.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/avatar/GAvatar.h"

using namespace GUISocialUtil;

void GUIMailSenderList::Begin(GMailSenderPopup popupType, ConfirmAction action) {
  m_FriendList.clear();
  m_GuildMemberList.clear();
  confirmAction = std::move(action);
  m_PopupType = popupType;
  switch (popupType) {
    case GMailSenderPopup::Guild:
      SetActive(AllSelectGuildMemberButton, true);
      SetText(TitleLabel, UIText(Type_UIGameString::Mail_SendMail_GuildList));
      if (GGuildMgr* guild = GGuildMgr::Get()) {
        // Removing first keeps the action from being registered twice when Begin runs again before
        // an answer came. This relies on two actions bound to the same object and method being
        // equal, as GuildEvent builds a new one per call.
        guild->RemoveRefreshAction(GuildEvent());
        guild->AddRefreshAction(GuildEvent());
      }
      GTCPSender::GuildMyInfo();
      break;
    case GMailSenderPopup::Friend:
      SetActive(AllSelectGuildMemberButton, false);
      SetText(TitleLabel, UIText(Type_UIGameString::Mail_SendMail_FriendList));
      // The callback is in place before the request is sent.
      if (GMsnMgr* msn = GMsnMgr::Get()) msn->SetRefreshUIAction([this] { GetFriendListEvent(); });
      GTCPSender::GetMsnList_Normal();
      break;
    default: break;
  }
}

void GUIMailSenderList::Fill(size_t count) {
  if (GUIScrollView* list = m_ScrollView.Get())
    list->SetScrollItem(static_cast<int>(count),
                        [this](engine::GameObject* obj, int w, int r) { ChangeScroll_Friend(obj, w, r); },
                        TypeScollReset::Top, 0);
}

void GUIMailSenderList::GetFriendListEvent() {
  m_FriendList.clear();
  if (GMsnMgr* msn = GMsnMgr::Get())
    for (const GMsnMgr::Friend& f : msn->GetFriendList())
      if (f) m_FriendList.push_back(*f);
  Fill(m_FriendList.size());
}

// The guild's answer: the members but the player. The popup listens for one answer.
void GUIMailSenderList::GetGuildMemberListEvent() {
  GGuildMgr* guild = GGuildMgr::Get();
  if (!guild) return;
  guild->RemoveRefreshAction(GuildEvent());
  // Without a member list the popup shows zero rows instead of keeping old ones.
  m_GuildMemberList = guild->GetMyMemberList().value_or(std::vector<GGuildMemberInfo>{});
  const GPlayerData* me = GAvatar::FindPlayerData();
  const std::string own = me ? me->Name : std::string();
  // The player is found by name and only the first match is removed: 30 members with the player
  // among them give 29 rows.
  auto mine = std::find_if(m_GuildMemberList.begin(), m_GuildMemberList.end(),
                           [&](const GGuildMemberInfo& m) { return m.Name == own; });
  if (mine != m_GuildMemberList.end()) m_GuildMemberList.erase(mine);
  Fill(m_GuildMemberList.size());
}

void GUIMailSenderList::ChangeScroll_Friend(engine::GameObject* obj, int, int realIndex) {
  GUISenderListSlot* row = obj ? obj->GetComponent<GUISenderListSlot>() : nullptr;
  if (!row) return;
  // Set on every binding, because the scroll view may hand over a row that has no action yet.
  row->slotAction = [this](const std::string& name) { OnSlotAction(name); };
  GUISenderListSlot::GUIPlayerSlotData data;
  // A negative index turns into a huge value here, so both branches test realIndex itself before
  // they use i.
  const auto i = static_cast<size_t>(realIndex);
  const NDSessionInfo* who = nullptr;
  if (m_PopupType == GMailSenderPopup::Guild && realIndex >= 0 && i < m_GuildMemberList.size()) {
    who = &m_GuildMemberList[i];
    // The reference extends the life of the conditional's temporary pointer, so the guild stays
    // valid while its name is read.
    const std::shared_ptr<GGuildData>& own = GGuildMgr::Get() ? GGuildMgr::Get()->GetMyGuild() : nullptr;
    data.GuildName = own ? own->Name : std::string();
  } else if (m_PopupType == GMailSenderPopup::Friend && realIndex >= 0 && i < m_FriendList.size()) {
    who = &m_FriendList[i];
    data.GuildName = who->GuildName;
  }
  if (who) {
    data.PlayerName = who->Name;
    data.Job = who->Job;
    data.AvatarArmor = who->Avatar;
    data.Level = who->Level;
    data.ChannelId = who->ChannelId;
    data.FieldId = who->FieldId;
    data.LogoutTime = who->LogoutTime;
  }
  // With no match the row gets the default data rather than what it showed before.
  row->SetInfo(&data);
}

void GUIMailSenderList::Answer(const std::vector<std::string>* names, bool all) {
  // The action is moved out before the window closes and runs last, so a second call finds none
  // and cannot answer twice. The names belong to the caller's local vector: an action that needs
  // them later must copy them.
  ConfirmAction act = std::move(confirmAction);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  confirmAction = nullptr;
  CloseWindow(false);
  if (act) act(names, all);
}

void GUIMailSenderList::OnSlotAction(const std::string& name) {
  const std::vector<std::string> one{name};
  Answer(&one, false);
}

void GUIMailSenderList::OnSendAllGuildMemeber() {
  std::vector<std::string> names;
  for (const GGuildMemberInfo& m : m_GuildMemberList) names.push_back(m.Name);
  // An empty guild list gives an empty vector, not null; null is what OnClose sends for no choice.
  Answer(&names, true);
}

void GUIMailSenderList::OnClose() { Answer(nullptr, false); }

void GUIMailSenderList::onClose() {
  // When the popup closes before the guild's answer, the action is still registered and would call
  // into a closed popup.
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->RemoveRefreshAction(GuildEvent());
  GUIWndBase::onClose();
}

void GUIWindowMailSenderList::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
  m_SenderList.Reset(GetChildWnd<GUIMailSenderList>());
}

bool GUIWindowMailSenderList::onBack() {
  // Dropped before closing, so the writing tab gets no call.
  if (GUIMailSenderList* list = m_SenderList.Get()) list->confirmAction = nullptr;
  CloseWindow(false);
  return true;
}

void GUIWindowMailSenderList::Begin(GMailSenderPopup type, GUIMailSenderList::ConfirmAction action) {
  onShow({});
  // Looks the list up again in case onCreate did not find it; without one the action is not stored
  // and never runs.
  if (!m_SenderList) m_SenderList.Reset(GetChildWnd<GUIMailSenderList>());
  if (GUIMailSenderList* list = m_SenderList.Get()) list->Begin(type, std::move(action));
}
