/*
 * Lists guilds to join and opens the information popup for the one touched. Show puts RefreshUI on
 * the model's refresh list and asks for suggestions; RefreshUI then takes the model's list and
 * rebuilds the rows. Close takes RefreshUI off again.
 */
#include "ui/social/guild/GUIGGuildJoinList.h"

#include "core/GLog.h"
#include "engine/widgets/InputField.h"
#include "net/GTCPSender.h"
#include "player/social/GGuildMgr.h"
#include "ui/social/guild/GUIGGuildOtherInfo.h"
#include "ui/social/guild/GUIGuildSlotBase.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/scroll/GUIScrollView.h"

using namespace GUISocialUtil;

void GUIGGuildJoinList::Show(const ObjectArray& param) {
  GUIGuildSub_Base::Show(param);
  // Show sends a request itself, so the wait starts here too and an immediate press on refresh
  // does nothing.
  m_Timer.Start(M_DELAY_REFRESH_LIST);
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->SetRefreshAction(RefreshDelegate());
  GTCPSender::GuildSuggestList();
}

void GUIGGuildJoinList::RefreshUI() {
  GGuildMgr* guild = GGuildMgr::Get();
  if (!guild) return;
  // Shares ownership of the list, so the rows drawn from it stay valid even if the model moves on
  // to another one.
  m_Data = guild->GetSuggestList();
  GUIScrollView* list = m_ScrollView.Get();
  if (!list) return;
  const int count = m_Data ? static_cast<int>(m_Data->size()) : 0;
  list->SetScrollItem(
      count,
      [this](engine::GameObject* obj, int, int realIndex) {
        GUIGuildSlotBase* row = obj ? obj->GetComponent<GUIGuildSlotBase>() : nullptr;
        if (!row) {
          GLog::LogUIWarnning("[GuildSlot] Slot is null");
          return;
        }
        const bool inside = m_Data && realIndex >= 0 && realIndex < static_cast<int>(m_Data->size());
        row->SetInfo(inside ? &(*m_Data)[static_cast<size_t>(realIndex)] : nullptr);
      },
      TypeScollReset::Top, 0);
  for (GUIGuildSlotBase* row : list->gameObject()->GetComponentsInChildren<GUIGuildSlotBase>(true))
    row->SetClickAction([this](const GGuildSummary& data) { ShowGuildInfo(data); });
}

void GUIGGuildJoinList::OnRefreshList() {
  // An early press is dropped, not queued: after a request at 0 s, a press at 0.2 s is lost and
  // one at 0.6 s asks again.
  if (!m_Timer.IsFinish()) return;
  GTCPSender::GuildSuggestList();
  m_Timer.Start(M_DELAY_REFRESH_LIST);
}

void GUIGGuildJoinList::OnFindGuild() {
  engine::InputField* input = m_FindInput.Get();
  const std::string keyword = input ? input->value() : std::string();
  if (keyword.empty()) {
    OkBox(kConfirm, UIText(Type_UIGameString::Guild_PopUp_GuildName));
    return;
  }
  // A keyword that is not empty can only come from an existing input, so input needs no check
  // below.
  GTCPSender::GuildFindByString(keyword);
  input->SetValue("");
}

void GUIGGuildJoinList::ShowGuildInfo(const GGuildSummary& data) {
  // The model learns the selected guild before the popup begins.
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->SetSelectGuildId(data.GuildId);
  if (GUIGGuildOtherInfo* other = OtherInfoWindow.Get()) other->Begin(&data);
}

void GUIGGuildJoinList::Close() {
  GUIGuildSub_Base::Close();
  if (GGuildMgr* guild = GGuildMgr::Get()) guild->RemoveRefreshAction(RefreshDelegate());
  // Also a popup still waiting for its guild: its answer must not open it.
  if (GUIGGuildOtherInfo* other = OtherInfoWindow.Get()) other->Close();
}

bool GUIGGuildJoinList::OnBack() {
  // An open popup uses up the back step; only the next one may leave the page.
  if (GUIGGuildOtherInfo* other = OtherInfoWindow.Get(); other && other->IsOpen()) {
    other->Close();
    return false;
  }
  return true;
}
