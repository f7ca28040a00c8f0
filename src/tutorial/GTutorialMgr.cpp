/*
 * Decides when a tutorial starts. A game event and its condition name become a key, the key picks
 * a list of table rows, and the first row whose conditions hold is started: logged to the server,
 * marked as done and entered in the step graph. The graph's steps report the end through
 * CompleteCurrentTutorial, and until then further events are dropped. InitTutorialData must run
 * before events can match, since it fills the index they are looked up in.
 */
#include "tutorial/GTutorialMgr.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_TutorialCondition.h"
#include "masterdata/tables/DBC_Tutorial.h"
#include "net/GTCPSender.h"
#include "stage/missions/GQuestMgr.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "stage/GStageWindows.h"
#include "tutorial/GTutorialWindows.h"
#include "world/GWorldWindows.h"
#include "world/avatar/GAvatar.h"

namespace {
void PauseNotices(bool pause) { GTutorialWindows::Get().PauseNoticesForTutorial(pause); }
}  // namespace

bool GTutorialMgr::IsPlayingNow() {
  const GTutorialMgr* mgr = Existing();
  return mgr && mgr->IsPlaying();
}

void GTutorialMgr::OnCreateInstance() {
  for (const DBC_Type_TutorialCondition* row : DBC_Type_TutorialCondition::Select())
    m_mapCondition.emplace(row->Name_Ref, row);
}

void GTutorialMgr::OnDestroyInstance() {
  for (auto& [key, list] : m_mapTutorial) list.clear();
  m_mapTutorial.clear();
  m_mapCondition.clear();
  m_setTutorialState.clear();
  m_CurrentTutorial = nullptr;
  GSingletoneByComponent<GTutorialMgr>::OnDestroyInstance();
}

void GTutorialMgr::InitTutorialData(const std::vector<int32_t>* tutorialLog) {
  m_CurrentTutorial = nullptr;
  for (auto& [key, list] : m_mapTutorial) list.clear();
  m_mapTutorial.clear();
  m_setTutorialState.clear();
  if (tutorialLog) m_setTutorialState.insert(tutorialLog->begin(), tutorialLog->end());
  for (const DBC_Tutorial* row : DBC_Tutorial::Select()) {
    // The lookup makes the key's list even when the row is already done, so RemoveTutorial later
    // finds a list to put it back into. Event type 3 with condition 12 gives key 12003; keys stay
    // distinct while event types are below 1000.
    std::vector<const DBC_Tutorial*>& list = m_mapTutorial[MakeKey(row->EventType, row->EventCondition)];
    if (!m_setTutorialState.contains(row->ID)) list.push_back(row);
  }
}

void GTutorialMgr::Event_ModeIn(const std::string& modeClassName) { DoEvent(Type_Tutorial::PhaseEnter, modeClassName); }
void GTutorialMgr::Event_ModeOut(const std::string& modeClassName) {
  DoEvent(Type_Tutorial::PhaseClose, modeClassName);
}
void GTutorialMgr::Event_WindowOpen(const std::string& windowClassName) {
  DoEvent(Type_Tutorial::UIOpen, windowClassName);
}
void GTutorialMgr::Event_WindowClose(const std::string& windowClassName) {
  DoEvent(Type_Tutorial::UIClose, windowClassName);
}
void GTutorialMgr::Event_QuestAccept(int32_t /*questId*/) { DoEvent(Type_Tutorial::QuestAccept, "QuestAccept"); }
void GTutorialMgr::Event_QuestAchive(int32_t /*questId*/) { DoEvent(Type_Tutorial::QuestAchive, "QuestAchive"); }

void GTutorialMgr::DoEvent(Type_Tutorial eventType, const std::string& conditionName) {
  if (IsPlaying()) return;
  std::shared_ptr<GPlayerData> character = GAvatar::IsCreated() ? GAvatar::Get()->GetPlayerData() : nullptr;
  auto condition = m_mapCondition.find(conditionName);
  if (condition == m_mapCondition.end()) return;
  auto rows = m_mapTutorial.find(MakeKey(static_cast<int32_t>(eventType), condition->second->ID));
  if (rows == m_mapTutorial.end()) return;
  GQuestMgr* quests = GQuestMgr::GetIfSafe();
  // Iterates over a copy, so changes to the index made while a tutorial starts cannot disturb the
  // loop.
  const std::vector<const DBC_Tutorial*> candidates = rows->second;
  for (const DBC_Tutorial* row : candidates) {
    if (IsComplete(row->ID)) continue;
    // Without a created avatar there is no level to compare, so this test is passed; the quest
    // tests below fail instead when the quest manager is absent.
    if (character && character->Level < row->LevelCondition) continue;
    if (row->QuestCondition != 0 && !(quests && quests->IsCleard(row->QuestCondition))) continue;
    if (row->QuestProgressCondition != 0 && !(quests && quests->IsActive(row->QuestProgressCondition))) continue;
    if (!IsStartable(row->ID)) continue;
    // A row without a precondition has id 0 here, which IsComplete counts as done.
    if (!IsComplete(row->PreConditionID)) continue;
    StartTutorial(row);
    return;
  }
}

void GTutorialMgr::StartTutorial(const DBC_Tutorial* row) {
  if (!row) return;
  if (m_setTutorialState.contains(row->ID)) {
    GLog::LogUIWarnning("Toturial ID = {0} is already Clear!!", row->ID);
    return;
  }
  // The running row and the done mark are set before the graph moves, because the first step is
  // entered at once and may itself ask IsPlaying or complete the tutorial.
  m_CurrentTutorial = row;
  GTCPSender::TutorialLog(row->ID);
  m_setTutorialState.insert(row->ID);
  if (GAutoPlayMgr::IsSafe()) GAutoPlayMgr::Get()->StopAutoPlay();
  GWorldWindows::Get().CloseLevelUp();
  PauseNotices(true);
  if (GAvatar::IsCreated()) GAvatar::Get()->ResetArrivaled();
  Tutorial::GTutorialFrameMgr::Get()->SetStepSequenceTransition(row->ID);
}

void GTutorialMgr::CompleteCurrentTutorial() {
  // Runs before the check, so touches are released even when no tutorial is running.
  GStageWindows::Get().BlockTouches(false);
  if (!IsPlaying()) return;
  m_CurrentTutorial = nullptr;
  PauseNotices(false);
}

void GTutorialMgr::SkipCurrentTutorial() {
  if (!IsPlaying()) return;
  // Leaves m_CurrentTutorial set: the tutorial ends only when a final step entered here calls
  // CompleteCurrentTutorial.
  if (Tutorial::GTutorialFrameMgr* frames = Tutorial::GTutorialFrameMgr::Existing()) frames->LastStateTransition();
}

void GTutorialMgr::CompleteTutorial(int32_t id) { m_setTutorialState.insert(id); }

void GTutorialMgr::RemoveTutorial(int32_t id) {
  m_setTutorialState.erase(id);
  const DBC_Tutorial* row = DBC_Tutorial::GetById(id);
  if (!row) return;
  auto list = m_mapTutorial.find(MakeKey(row->EventType, row->EventCondition));
  // The row goes to the end of its list, so rows already there are tried first at the next event.
  if (list != m_mapTutorial.end()) list->second.push_back(row);
}

bool GTutorialMgr::IsComplete(int32_t id) const { return id == 0 || m_setTutorialState.contains(id); }

bool GTutorialMgr::IsStartable(int32_t id) const {
  const Tutorial::GTutorialFrameMgr* frames = Tutorial::GTutorialFrameMgr::Existing();
  return frames && frames->IsStartable(id);
}

void GTutorialMgr::CompleteBattleTutorial() { GTCPSender::TutorialLog(BattleTutorialID); }
