#pragma once
// The one way the rest of the client moves the open field's quest graph:
// - holds the current quest and its step (SetQuestData) and finds that
//   quest's graph among the field's graphs;
// - enters the state that stands for the step (ProgressCurrentQuest, only in
//   the open field), runs the step when the player asks to carry on
//   (OnStateExec: the step's OnExec at once, its state entered again after
//   the frame);
// - moves on from the step that placed the dialogue NPC when the avatar
//   reaches it (SetDialog), and offers the transitions of the dialogue window
//   and the timers (SequenceTransition, SequenceSkip, Next);
// - places and removes that NPC (CreateDialogNpc, ClearDialogNpc).
//
// Contract: a component on its own object "GQuestFrameMgr", made on first use
// in a scene and not kept across scene loads: after a field change it is
// empty until SetQuestData. Every operation that needs the graph does nothing
// (false, null) without one. Main thread only.

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "masterdata/types/Type_QuestStep.h"

class GNpc;
struct GQuestData;

namespace Quest {

class QuestFSMInternal;
class StateBehaviour;

class GQuestFrameMgr : public engine::Behaviour {
 public:
  static GQuestFrameMgr* Get();

  int32_t CurQuestID() const { return m_CurrentQuestID; }
  Type_QuestStep GetQuestStep() const { return m_CurrentQuestStep; }

  // The quest and its step; the graph of a nonzero id. Without data (no active
  // quest) the current quest is cleared. The graph is not moved.
  void SetQuestData(const GQuestData* data);
  void SetQuestData(const GQuestData& data) { SetQuestData(&data); }
  // In the open field: looks the graph up again and enters the state of the
  // current step ("SetQuest Seq Error" when there is none), then marks the
  // dialogue NPC with the step.
  void ProgressCurrentQuest();
  // The first state (in list order) whose main step stands for the step
  // (None: the first whose main step stands for none), entered at once.
  bool SequenceTransition(Type_QuestStep step);
  StateBehaviour* GetStepSequence(Type_QuestStep step);
  // The current step's OnExec, then its state entered again after the frame.
  void OnStateExec();
  // The avatar reached the NPC: the next state of the step that placed it.
  bool SetDialog(GNpc* npc);
  // The state with that id, at once.
  bool SequenceTransition(int32_t sequenceID);
  // The dialogue's skip from the dialogue state `sequenceID`: to the last line
  // of its chain of dialogue states; nothing when a line has no next state. A
  // chain that comes back to a line already passed lands on the line before
  // the repeat.
  void SequenceSkip(int32_t sequenceID);
  // From the current state to its main step's next state, at once.
  void Next();

  // The dialogue NPC of npcId at the place (heading y in degrees), standing
  // for the state stateId: an NPC of another id is removed first; one of the
  // same id is kept and moved.
  void CreateDialogNpc(int32_t npcId, const engine::Vector3& positon, float y, int32_t stateId);
  void ClearDialogNpc();
  GNpc* GetDialogNpc() const;

  void SetQuestFSM(QuestFSMInternal* fsm);
  static QuestFSMInternal* FindQuestFSM(int32_t questID);

 private:
  QuestFSMInternal* Graph() const;

  static inline engine::Ref<GQuestFrameMgr> _instance;
  engine::Ref<QuestFSMInternal> m_QuestFSM;
  engine::Ref<GNpc> m_DialogNpc;
  Type_QuestStep m_CurrentQuestStep = Type_QuestStep::None;
  int32_t m_CurrentQuestID = 0;
};

}  // namespace Quest
