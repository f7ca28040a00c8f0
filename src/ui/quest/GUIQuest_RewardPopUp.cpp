/*
 * Lets the player pick one of three job rewards and claims it for the current quest. onShow picks
 * the first reward and fills the popup; the click handlers move the pick through Select, and
 * On_Accept sends the quest id and the pick to the server. The answer comes back through a
 * callback to RewardSuccess, which completes the quest, closes the result window, updates the HUD
 * and then shows the closing title.
 */
#include "ui/quest/GUIQuest_RewardPopUp.h"

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Quest.h"
#include "net/protocol/records/QuestMessages.h"
#include "stage/missions/GQuestMgr.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/quest/GUIQuestChapterWindow.h"
#include "ui/quest/GUIQuestEpicPopUpWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "net/GGameEvents.h"

void GUIQuest_RewardPopUp::onInitialize() { GUIQuest_PopupBase::onInitialize(); }

void GUIQuest_RewardPopUp::onShow(const ObjectArray& param) {
  GUIQuest_PopupBase::onShow(param);
  // A pick left from an earlier showing is replaced before the popup is filled.
  Select(0);
  UpdateData();
}

void GUIQuest_RewardPopUp::onClose() { GUIQuest_PopupBase::onClose(); }

// Refills the popup without touching the pick, so a refresh keeps what the player chose.
void GUIQuest_RewardPopUp::UpdateData() {
  const GQuestData* data = GQuestMgr::Get()->GetCurData();
  const int32_t id = data ? data->QuestId : 0;
  const DBC_Quest* quest = DBC_Quest::GetById(id);
  if (!quest) {
    GLog::LogWarning("This DBC_Quest ID is Wrong : {0}", id);
    return;
  }
  // Stored only once the row is found, because On_Accept sends this id with the claim.
  m_QuestID = id;
  if (GUIKavraFont* title = m_Title.Get()) title->SetText(quest->QuestName());
  ShowItem(*quest);
  ShowPortrait(*quest);
  if (GUIKavraFont* story = m_Context.Get()) story->SetText(quest->QuestScript());
}

// The pick is a zero-based position, not an item id: choice 1 turns on m_SelectFxs[1] and turns
// the others off.
void GUIQuest_RewardPopUp::Select(int32_t choice) {
  m_SelectedRewardId = choice;
  for (size_t i = 0; i < m_SelectFxs.size(); ++i)
    if (engine::GameObject* fx = m_SelectFxs[i].Get()) fx->SetActive(static_cast<int32_t>(i) == choice);
}

void GUIQuest_RewardPopUp::On_Accept() {
  // -1 is the value before any pick; nothing is sent then, and the player is told to choose.
  if (m_SelectedRewardId == -1) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, GCUtil::GetGStr_Confirm(),
                                  GLocalizeMgr::Get()->FindByUIString(
                                      Type_UIGameString::Quest_ResultWindow_PopUp_NotRewardSelect));
    return;
  }
  // The answer may arrive after the popup is gone, so the callbacks hold a reference and look the
  // part up again instead of using this directly.
  engine::Ref<GUIQuest_RewardPopUp> self(this);
  GQuestMgr::Get()->Send_Reward(
      m_QuestID, m_SelectedRewardId,
      [self](const std::any& reply) {
        if (GUIQuest_RewardPopUp* part = self.Get()) part->RewardSuccess(reply);
      },
      [self](int32_t code) {
        if (GUIQuest_RewardPopUp* part = self.Get()) part->RewardFailed(code);
      });
}

void GUIQuest_RewardPopUp::On_Cancel() { CloseWindow(false); }

engine::GameObject* GUIQuest_RewardPopUp::GetFocusObject(int32_t job) const {
  // Jobs count from 1 and the list from 0, so job 1 gives entry 0. The check for job > 0 comes
  // first, because a negative number cast to size_t would become huge.
  if (job > 0 && static_cast<size_t>(job) <= m_JobBtns.size()) return m_JobBtns[static_cast<size_t>(job - 1)].Get();
  GLog::LogWarning("Job Type wrong. job : {0}", job);
  return nullptr;
}

void GUIQuest_RewardPopUp::RewardSuccess(const std::any& reply) {
  // The pointer form of any_cast gives null for a reply of another type, which is then ignored
  // without throwing.
  const auto* answer = std::any_cast<NDQuestReward>(&reply);
  if (!answer) return;
  // From here on the method uses the id in the answer and no member of the part, so closing the
  // window below does not affect the remaining steps.
  const int32_t questID = answer->QuestId;
  GQuestMgr::Get()->CompleteActive(questID);
  if (Quest::GQuestFrameMgr* graph = Quest::GQuestFrameMgr::Get()) graph->ClearDialogNpc();
  // Slot 2 in the answer brings up the notice that the inventory was full and the reward went to
  // mail.
  if (answer->RewardSlot == 2)
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, GCUtil::GetGStr_Confirm(),
                                  GLocalizeMgr::Get()->FindByUIString(
                                      Type_UIGameString::Item_Info_PopUp_InventoryFullMail));
  GUIMgr* ui = GUIMgr::Get();
  if (ui) ui->CloseUI<GUIQuestEpicResultWindow>(false);
  GHUDMgr* hud = GHUDMgr::Get();
  if (hud) hud->Command(GUIHUD_Command::QuestPopUpUpdate, questID);
  const DBC_Quest* quest = DBC_Quest::GetById(questID);
  if (!quest) {
    GLog::LogWarning("DBC_Quest does not exist Id : {0}", questID);
    return;
  }
  // A chapter number other than 0 opens the chapter window; 0 shows the quest-end title on the HUD
  // instead.
  if (quest->ChapterNumber != 0) {
    if (ui) ui->OpenUI<GUIQuestChapterWindow>([quest](GUIQuestChapterWindow& w) { w.Begin(quest); });
  } else if (hud) {
    hud->Command(GUIHUD_Command::QuestEndTitleShow, questID);
  }
  // Reached only when the quest's row exists, since the funnel number is read from it.
  GEventHub::Publish(GameEvent::QuestFunnelReached{quest->FunnelNumber});
}

void GUIQuest_RewardPopUp::RewardFailed(int32_t /*code*/) {}
