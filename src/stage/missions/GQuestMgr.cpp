/*
 * Holds the active quests in one vector whose front element is the current quest, so whatever
 * changes the front changes the answers of the query methods. Server lists and updates are written
 * to that vector first and then passed to the quest graph. Each request is sent and then parks its
 * callbacks through Store; the matching answer takes them out again in RecvCommon. The arrival
 * events work from the other side: they ask the quest graph for its current quest id, look up the
 * table row and open the stage entry.
 */
#include "stage/missions/GQuestMgr.h"

#include <algorithm>
#include <type_traits>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "masterdata/tables/DBC_Quest.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_QuestStep.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/QuestMessages.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "world/GWorldWindows.h"
#include "world/objects/GObjectMgr.h"
#include "tutorial/GTutorialMgr.h"
#include "net/GGameEvents.h"

namespace {

constexpr const char* kUpdateNull = "Quest Update Packet is Null";

// The record is set before the graph is told to progress, so the progress starts from the new
// quest data. The pointer is null when the server's list is empty.
void ToQuestGraph(const GQuestData* quest) {
  Quest::GQuestFrameMgr* frames = Quest::GQuestFrameMgr::Get();
  frames->SetQuestData(quest);
  frames->ProgressCurrentQuest();
}

// The difficulty of the row whose field is the quest's battle field; None
// (with the warning) when none of its three is.
template <class Row>
Type_DifficultyBattle DifficultyOf(const Row& row, const DBC_Quest& quest) {
  // The columns are tried from Normal upwards and the first match wins: with fields 101, 102 and
  // 103, a quest for field 102 gives Hard, and a field entered under two difficulties gives the
  // lower one.
  if (row.FieldNormal == quest.BattleFieldID) return Type_DifficultyBattle::Normal;
  if (row.FieldHard == quest.BattleFieldID) return Type_DifficultyBattle::Hard;
  if (row.FieldHell == quest.BattleFieldID) return Type_DifficultyBattle::Hell;
  GLog::LogWarning("Npc does not have this field. NpcID : {0}, QueatID : {1}, Field : {2}", row.ID, quest.ID,
                   quest.BattleFieldID);
  return Type_DifficultyBattle::None;
}

template <class Row>
void ShowEntry(const Row* row, const DBC_Quest* quest) {
  // A missing row ends here without a message, because the callers have already logged the failed
  // lookup.
  if (!row || !quest) return;
  const Type_DifficultyBattle difficulty = DifficultyOf(*row, *quest);
  if (difficulty == Type_DifficultyBattle::None) return;
  StageEntryArgs entry;
  entry.difficulty = difficulty;
  // The branch is chosen at compile time, since the npc and portal members take different row
  // types and the unused assignment must not be compiled.
  if constexpr (std::is_same_v<Row, DBC_Npc>) {
    entry.npc = row;
  } else {
    entry.portal = row;
  }
  GWorldWindows::Get().FadeStageEntry(entry);
}

// The id comes from the quest graph and not from the active list, so the arrival events follow the
// quest the graph is running.
const DBC_Quest* CurrentQuestRow() {
  const int32_t id = Quest::GQuestFrameMgr::Get()->CurQuestID();
  const DBC_Quest* row = DBC_Quest::GetById(id);
  if (!row) GLog::LogWarning("DBC_Quest does not exist Id : {0}", id);
  return row;
}

}  // namespace

bool GQuestMgr::IsCleard(int32_t questID) const {
  const GQuestData* current = GetActiveData();
  // Compares ids only: with quest 120 current, 119 counts as cleared while 120 and 121 do not.
  return current && questID < current->QuestId;
}

// True for the front quest only; a quest further back in the list is found by GetActiveData(id)
// but is not active here.
bool GQuestMgr::IsActive(int32_t questID) const {
  const GQuestData* current = GetActiveData();
  return current && current->QuestId == questID;
}

// Points into the vector, so the pointer must not be kept across an add, a remove or a new list.
const GQuestData* GQuestMgr::GetActiveData() const {
  return m_Condition.m_ActiveQuests.empty() ? nullptr : &m_Condition.m_ActiveQuests.front();
}

const GQuestData* GQuestMgr::GetActiveData(int32_t id) const {
  for (const GQuestData& q : m_Condition.m_ActiveQuests)
    if (q.QuestId == id) return &q;
  return nullptr;
}

const GQuestData* GQuestMgr::GetCurData() const {
  const GQuestData* current = GetActiveData();
  if (!current) GLog::LogWarning("Must have one Active Quest");
  return current;
}

void GQuestMgr::AddActiveData(const GQuestData& data) {
  // A listed quest keeps its old record, as only UpdateActiveData overwrites one. Appending leaves
  // the current quest in front unless the list was empty.
  if (!GetActiveData(data.QuestId)) m_Condition.m_ActiveQuests.push_back(data);
}

bool GQuestMgr::UpdateActiveData(const GQuestData& data) {
  for (GQuestData& q : m_Condition.m_ActiveQuests)
    if (q.QuestId == data.QuestId) {
      // Overwriting in place keeps the quest's position, so an update never changes which quest is
      // current.
      q = data;
      return true;
    }
  return false;
}

void GQuestMgr::RemoveActiveData(int32_t questID) {
  auto& list = m_Condition.m_ActiveQuests;
  auto it = std::find_if(list.begin(), list.end(), [questID](const GQuestData& q) { return q.QuestId == questID; });
  // Erasing the front quest makes the next one in the list current.
  if (it != list.end()) list.erase(it);
}

void GQuestMgr::Store(RecvSuccess onRecv, RecvFailed failed) {
  m_RecvSuccess = std::move(onRecv);
  m_RecvFailed = std::move(failed);
}

template <class Packet>
bool GQuestMgr::RecvCommon(const Packet* packet, int32_t resCode) {
  // Both callbacks are moved out and the members reset before either one runs, so a callback may
  // send the next request and its newly stored pair is not wiped afterwards. The explicit nulls
  // are needed because a moved-from std::function has an unspecified state.
  RecvSuccess success = std::move(m_RecvSuccess);
  RecvFailed failed = std::move(m_RecvFailed);
  m_RecvSuccess = nullptr;
  m_RecvFailed = nullptr;
  if (!packet || resCode != 0) {
    if (failed) failed(resCode);
    return false;
  }
  // The receiver gets a copy of the record and has to any_cast it to the exact packet type.
  if (success) success(std::any(*packet));
  return true;
}

bool GQuestMgr::Recv_Initialize(const NDQuestList* packet, int32_t resCode) {
  if (!packet || resCode != 0) {
    GLog::LogWarning("Get Quest ServerPacket Failed. Critical Error");
    return false;
  }
  // Replaces the list whole, which invalidates pointers handed out earlier.
  m_Condition.m_ActiveQuests = packet->QuestActiveLists;
  if (m_Condition.m_ActiveQuests.empty()) GLog::LogWarning("Quest Empty!!!!!!!!!!!!!!!!!!!!!!");
  ToQuestGraph(GetActiveData());
  return true;
}

void GQuestMgr::Send_Accept(int32_t questID, RecvSuccess onRecv, RecvFailed failed) {
  const GQuestData* quest = GetActiveData(questID);
  // An unlisted quest and one at another step are both dropped silently; the failed callback is
  // not called.
  if (!quest || static_cast<Type_QuestStep>(quest->CompleteStatus) != Type_QuestStep::StandbyAccept) return;
  GTCPSender::QuestAccept(questID);
  Store(std::move(onRecv), std::move(failed));
}

bool GQuestMgr::Recv_Accept(const NDQuestAccept* packet, int32_t resCode) {
  if (!packet) return false;
  // The event carries the return code and goes out before the callbacks, for a refused accept as
  // well.
  GEventHub::Publish(GameEvent::QuestStep{packet->QuestId, "수락", resCode});
  const bool done = RecvCommon(packet, resCode);
  if (GTutorialMgr* tutorial = GTutorialMgr::Existing()) tutorial->Event_QuestAccept(packet->QuestId);
  return done;
}

void GQuestMgr::Send_Reward(int32_t questID, int32_t rewardSlot, RecvSuccess onRecv, RecvFailed failed) {
  GTCPSender::QuestReward(questID, rewardSlot);
  Store(std::move(onRecv), std::move(failed));
}

bool GQuestMgr::Recv_Reward(const NDQuestReward* packet, int32_t resCode) {
  if (!packet || resCode != 0) {
    GLog::LogWarning(kUpdateNull);
    return false;
  }
  GEventHub::Publish(GameEvent::QuestStep{packet->QuestId, "완료", 0});
  // The code is known to be 0 here, so RecvCommon takes its success path.
  const bool done = RecvCommon(packet, 0);
  if (GTutorialMgr* tutorial = GTutorialMgr::Existing()) tutorial->Event_QuestAchive(packet->QuestId);
  return done;
}

void GQuestMgr::Send_Remove(int32_t questID, RecvSuccess onRecv, RecvFailed failed) {
  GTCPSender::QuestRemove(questID);
  Store(std::move(onRecv), std::move(failed));
}

bool GQuestMgr::Recv_Remove(const NDQuestRemove* packet, int32_t resCode) { return RecvCommon(packet, resCode); }

bool GQuestMgr::Recv_Update(const NDQuestUpdate* packet, int32_t resCode) {
  if (!packet || !packet->QuestData || resCode != 0) {
    GLog::LogWarning(kUpdateNull);
    return false;
  }
  // An update never adds a quest: an id that is not listed is refused and the graph hears nothing.
  if (!UpdateActiveData(*packet->QuestData)) {
    GLog::LogWarning("Quest Update is Failed");
    return false;
  }
  ToQuestGraph(&*packet->QuestData);
  return true;
}

void GQuestMgr::OnArrivalEvent_FindNpc() {
  const DBC_Quest* quest = CurrentQuestRow();
  if (!quest) return;
  // A non-zero NPC id settles the choice; the portal is not tried even when that NPC is not found
  // in the field.
  if (quest->BattleFieldNPC != 0) {
    GObjectMgr* objects = GObjectMgr::Get();
    // The object found only proves that the NPC is present; the entry itself is built from its
    // table row.
    if (objects && objects->FindNearestObjectByNpc(quest->BattleFieldNPC, nullptr)) {
      OnArrivalEvent_ShowNpcEntry();
    } else {
      GLog::LogWarning("Can't Find NpcDBC. ID : {0}", quest->BattleFieldNPC);
    }
    return;
  }
  if (const DBC_Npc_Portal* portal = DBC_Npc_Portal::GetById(quest->BattleFieldPortal)) {
    OnArrivalEvent_ShowPotalEntry(portal, quest);
  } else {
    GLog::LogWarning("Can't Find PortalDBC. ID : {0}", quest->BattleFieldPortal);
  }
}

void GQuestMgr::OnArrivalEvent_ShowNpcEntry() {
  // The quest row is looked up again, so this can be called without going through
  // OnArrivalEvent_FindNpc.
  const DBC_Quest* quest = CurrentQuestRow();
  if (!quest) return;
  const DBC_Npc* npc = DBC_Npc::GetById(quest->BattleFieldNPC);
  if (!npc) GLog::LogWarning("DBC_Npc does not exist Id : {0}", quest->BattleFieldNPC);
  ShowEntry(npc, quest);
}

void GQuestMgr::OnArrivalEvent_ShowPotalEntry(const DBC_Npc_Portal* potal, const DBC_Quest* quest) {
  ShowEntry(potal, quest);
}
