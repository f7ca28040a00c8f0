#pragma once
// The player's active quests as the server lists them, and the three quest
// requests (accept, reward, remove) with one pending pair of callbacks.
// The quest line is linear: the first quest of the active list is the
// current one, and a quest below its id counts as cleared. Every list and
// update hands the current quest to the quest graph (Quest::GQuestFrameMgr).
// The arrival events open the stage entry of the current quest's battle field.
//
// Contract: a component singleton kept across scene loads; its list is empty
// until the first QUEST_LIST and replaced whole by every later one. A second
// request replaces the pending callbacks of the first; the callbacks of an
// accept or remove answer run once and are forgotten (success: the answer
// record as std::any; failure: the return code). The accept, reward and
// remove answers do not change the list: the callers do it. Main thread only.

#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "net/protocol/GQuestData.h"

class DBC_Npc_Portal;
class DBC_Quest;
struct NDQuestAccept;
struct NDQuestList;
struct NDQuestRemove;
struct NDQuestReward;
struct NDQuestUpdate;

class GQuest_ConditionData {
 public:
  std::vector<GQuestData> m_ActiveQuests;
};

class GQuestMgr : public GSingletoneByComponent<GQuestMgr> {
 public:
  using RecvSuccess = std::function<void(const std::any&)>;
  using RecvFailed = std::function<void(int32_t)>;

  // questID is below the current quest's id (false without active quests).
  bool IsCleard(int32_t questID) const;
  bool IsActive(int32_t questID) const;
  // The current quest, or null; the first active quest of that id, or null.
  const GQuestData* GetActiveData() const;
  const GQuestData* GetActiveData(int32_t id) const;
  // The current quest; null with "Must have one Active Quest".
  const GQuestData* GetCurData() const;
  const std::vector<GQuestData>& GetActiveList() const { return m_Condition.m_ActiveQuests; }

  // Appends the quest unless one of its id is listed.
  void AddActiveData(const GQuestData& data);
  // Replaces the active quest of the same id in place; false when there is none.
  bool UpdateActiveData(const GQuestData& data);
  void RemoveActiveData(int32_t questID);
  void CompleteActive(int32_t questID) { RemoveActiveData(questID); }

  bool Recv_Initialize(const NDQuestList* packet, int32_t resCode);
  // Sent only while the active quest of that id is offered (StandbyAccept);
  // otherwise nothing is sent and the pending callbacks stay.
  void Send_Accept(int32_t questID, RecvSuccess onRecv, RecvFailed failed);
  bool Recv_Accept(const NDQuestAccept* packet, int32_t resCode);
  void Send_Reward(int32_t questID, int32_t rewardSlot, RecvSuccess onRecv, RecvFailed failed);
  // An error code leaves the pending callbacks in place.
  bool Recv_Reward(const NDQuestReward* packet, int32_t resCode);
  void Send_Remove(int32_t questID, RecvSuccess onRecv, RecvFailed failed);
  bool Recv_Remove(const NDQuestRemove* packet, int32_t resCode);
  bool Recv_Update(const NDQuestUpdate* packet, int32_t resCode);

  // Set by a window that sends the player to the quest's field: the open
  // field runs the current step once it has loaded.
  bool AutoStateExec() const { return m_AutoStateExec; }
  void SetAutoStateExec(bool exec) { m_AutoStateExec = exec; }

  // The walk to the current quest's battle entry ended: the stage entry of its
  // battle field, from its NPC when the quest names one, else its portal.
  void OnArrivalEvent_FindNpc();
  void OnArrivalEvent_ShowNpcEntry();
  void OnArrivalEvent_ShowPotalEntry(const DBC_Npc_Portal* potal, const DBC_Quest* quest);

 private:
  template <class Packet>
  bool RecvCommon(const Packet* packet, int32_t resCode);
  void Store(RecvSuccess onRecv, RecvFailed failed);

  GQuest_ConditionData m_Condition;
  RecvSuccess m_RecvSuccess;
  RecvFailed m_RecvFailed;
  bool m_AutoStateExec = false;
};
