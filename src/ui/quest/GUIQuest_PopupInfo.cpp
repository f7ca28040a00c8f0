/*
 * Shows the current quest and carries out the player's choice to start or continue it. onShow
 * reads the current quest data, sets the texts for an offered or a running quest and, as its last
 * step, stores the quest and field ids that the buttons use. On_Progress continues a running
 * quest, while On_MoveNpc first hands the quest to the quest graph as offered. Both then compare
 * the player's field with the quest's: a match runs the step at once, otherwise ConfirmMove asks
 * to travel.
 */
#include "ui/quest/GUIQuest_PopupInfo.h"

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Scene.h"
#include "masterdata/tables/DBC_Quest.h"
#include "masterdata/types/Type_QuestStep.h"
#include "net/protocol/ErrorCode.h"
#include "player/GUserDataMgr.h"
#include "stage/missions/GQuestMgr.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {
// A reference that is not assigned is skipped, so a prefab without one of the backgrounds still
// works.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* o = go.Get()) o->SetActive(shown);
}
}  // namespace

void GUIQuest_PopupInfo::onInitialize() {
  GUIQuest_PopupBase::onInitialize();
  GUtil::UGIsNull(m_Context, "m_Context");
  GUtil::UGIsNull(m_PortraitDummy, "m_Portrait");
  GUtil::UGIsNull(m_ActionBtn, "m_ActionBtn");
  GUtil::UGIsNull(m_Index, "m_Index");
}

void GUIQuest_PopupInfo::onShow(const ObjectArray& param) {
  GUIQuest_PopupBase::onShow(param);
  // Cleared first, so a showing that returns early leaves -1 here and not the ids of the quest
  // shown before.
  m_QuestID = -1;
  m_OpenField = -1;
  const GQuestData* data = GQuestMgr::Get()->GetCurData();
  const int32_t id = data ? data->QuestId : 0;
  const DBC_Quest* quest = DBC_Quest::GetById(id);
  if (!data || !quest) {
    GLog::LogWarning("Get DBC_Quest Failed. ID :{0}", id);
    return;
  }
  if (GUIKavraFont* name = m_Index.Get()) name->SetText(quest->QuestName());
  if (GUIKavraFont* story = m_Context.Get()) story->SetText(quest->QuestScript());
  ShowPortrait(*quest);

  bool offered = false;
  // CompleteStatus holds the step as a plain integer. Only a quest in StandbyAccept counts as
  // offered; any step outside these three returns before the rewards are filled and the ids are
  // stored.
  switch (static_cast<Type_QuestStep>(data->CompleteStatus)) {
    case Type_QuestStep::StandbyAccept: offered = true; break;
    case Type_QuestStep::Progress:
    case Type_QuestStep::StandbyComplete: break;
    default: GLog::LogWarning("Step is not corrected"); return;
  }
  // The action button belongs to the offer, so it is hidden for a quest that is already under way.
  if (GUIDoubleSprBtn* action = m_ActionBtn.Get()) action->gameObject()->SetActive(offered);
  if (GUIKavraFont* notice = m_Question.Get())
    notice->SetText(offered ? Type_UIGameString::Quest_InfoWindow_StartNotice
                            : Type_UIGameString::Quest_InfoWindow_ProgressNotice);
  if (GUIKavraFont* title = m_Title.Get())
    title->SetText(offered ? Type_UIGameString::Quest_InfoWindow_StartTitle
                           : Type_UIGameString::Quest_InfoWindow_DoingTitle);
  // Exactly one of the two backgrounds is on, chosen by the same flag as the title and the notice.
  SetShown(m_StartBG, offered);
  SetShown(m_DoBG, !offered);

  ShowItem(*quest);
  m_QuestID = data->QuestId;
  m_OpenField = quest->OpenFieldID;
}

void GUIQuest_PopupInfo::onClose() { GUIQuest_PopupBase::onClose(); }

// Works from the id stored by onShow, not from the quest manager's current data, so it continues
// the quest the popup displays.
void GUIQuest_PopupInfo::On_Progress() {
  const DBC_Quest* quest = DBC_Quest::GetById(m_QuestID);
  if (!quest) {
    GLog::LogWarning("Quest id is wrong or Table is wrong. QuestID :{0}", m_QuestID);
    return;
  }
  if (InQuestField(*quest)) {
    // The step is run before the window closes. When the player is elsewhere, this popup stays
    // open behind the question.
    if (Quest::GQuestFrameMgr* graph = Quest::GQuestFrameMgr::Get()) graph->OnStateExec();
    CloseWindow(false);
    CloseAdventure();
    return;
  }
  ConfirmMove(*quest);
}

void GUIQuest_PopupInfo::On_MoveNpc() {
  const GQuestData* cur = GQuestMgr::Get()->GetCurData();
  if (!cur) {
    GLog::LogWarning("!!!!!!!!! Quest null");
    return;
  }
  // Only the displayed quest past its offer is stopped here. With quest 12 displayed and current,
  // Progress gives the notice and closes; StandbyAccept goes on to the start below.
  if (cur->QuestId == m_QuestID && cur->CompleteStatus != static_cast<int32_t>(Type_QuestStep::StandbyAccept)) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice,
                                  std::string("진행중인 퀘스트입니다"));
    CloseWindow(false);
    return;
  }
  // Copied because the window is closed before they are needed; after CloseWindow this method
  // reads no member of the part.
  const int32_t questID = m_QuestID;
  const int32_t openField = m_OpenField;
  // The graph gets a record built here with the step set to StandbyAccept, not the quest manager's
  // own data.
  GQuestData offered;
  offered.QuestId = questID;
  offered.CompleteStatus = static_cast<int32_t>(Type_QuestStep::StandbyAccept);
  Quest::GQuestFrameMgr* graph = Quest::GQuestFrameMgr::Get();
  // Done before the field check, so the graph already holds the quest if the player still has to
  // travel.
  if (graph) graph->SetQuestData(offered);
  CloseWindow(false);
  CloseAdventure();
  const GUserDataMgr* users = GUserDataMgr::GetIfSafe();
  if (users && users->GetCurrentField() == openField) {
    if (graph) {
      // ProgressCurrentQuest must come after SetQuestData, since it acts on the quest the graph
      // holds, and before the state is run.
      graph->ProgressCurrentQuest();
      graph->OnStateExec();
    }
    return;
  }
  const DBC_Quest* quest = DBC_Quest::GetById(questID);
  if (!quest) {
    GLog::LogWarning("DBC_Quest does not exist Id : {0}", questID);
    return;
  }
  ConfirmMove(*quest);
}

void GUIQuest_PopupInfo::On_Cancel() { CloseWindow(false); }

// The reply is not read; the quest is the one stored by onShow. The HUD is told first, then the
// active data is removed, and the window closes last because the earlier steps use m_QuestID.
void GUIQuest_PopupInfo::ExitSuccess(const std::any& /*obj*/) {
  if (GHUDMgr* hud = GHUDMgr::Get()) hud->Command(GUIHUD_Command::QuestPopUpUpdate, m_QuestID);
  GQuestMgr::Get()->RemoveActiveData(m_QuestID);
  if (Quest::GQuestFrameMgr* graph = Quest::GQuestFrameMgr::Get()) graph->ClearDialogNpc();
  CloseWindow(false);
}

// Only logs the code by name; the popup stays open and its ids stay valid.
void GUIQuest_PopupInfo::ExitFailed(int32_t code) {
  GLog::LogWarning("Failed to Remove Quest ErrorCode : {0}", ToString(static_cast<ErrorCode>(code)));
}
