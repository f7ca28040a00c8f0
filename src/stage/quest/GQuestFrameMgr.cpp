/*
 * Keeps the current quest, its step and its graph, and turns step values or state IDs into
 * transitions of that graph. SetQuestData stores the quest and finds the graph;
 * ProgressCurrentQuest looks it up again, enters the matching state and updates the dialogue NPC.
 * Later moves start from a step value, from the state ID stored on that NPC, or from the graph's
 * current state. Transition's second argument is true for a move at once and false for one after
 * the frame.
 */
#include "stage/quest/GQuestFrameMgr.h"

#include <unordered_set>

#include "core/EnumNames.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GQuestData.h"
#include "stage/quest/QuestFSM.h"
#include "stage/quest/QuestSteps.h"
#include "startup/GMainModeMgr.h"
#include "startup/eModeType.h"
#include "world/GWorldWindows.h"
#include "world/npcs/GNpc.h"
#include "world/npcs/GNpcPool.h"

namespace Quest {

namespace {
constexpr const char* kSeqError = "SetQuest Seq Error";

// Gives null alike for a missing graph, an unknown state ID and a state without a main step, so
// callers need only one test.
StateBehaviour* MainOf(QuestFSMInternal* fsm, int32_t stateID) {
  State* state = fsm ? fsm->GetStateFromID(stateID) : nullptr;
  return state ? state->GetMainBehaviour() : nullptr;
}
}  // namespace

GQuestFrameMgr* GQuestFrameMgr::Get() {
  // An instance being destroyed is not reused; the scene is searched next, and a new object is
  // made only when that finds none.
  if (GQuestFrameMgr* mgr = _instance.Get(); mgr && !mgr->IsDestroying()) return mgr;
  GQuestFrameMgr* found = engine::GameObject::FindObjectOfType<GQuestFrameMgr>();
  if (!found) found = engine::GameObject::Create("GQuestFrameMgr")->AddComponent<GQuestFrameMgr>();
  _instance.Reset(found);
  return found;
}

QuestFSMInternal* GQuestFrameMgr::Graph() const { return m_QuestFSM.Get(); }

void GQuestFrameMgr::SetQuestData(const GQuestData* data) {
  m_CurrentQuestID = data ? data->QuestId : 0;
  m_CurrentQuestStep = data ? static_cast<Type_QuestStep>(data->CompleteStatus) : Type_QuestStep::None;
  // Null data has set the ID to 0, for which FindQuestFSM returns null, so the previous quest's
  // graph is dropped too.
  m_QuestFSM.Reset(FindQuestFSM(m_CurrentQuestID));
}

void GQuestFrameMgr::ProgressCurrentQuest() {
  if (!GMainModeMgr::IsSafe() || GMainModeMgr::Get()->GetCurrentMode() != eModeType::OpenField) return;
  m_QuestFSM.Reset(FindQuestFSM(m_CurrentQuestID));
  if (!Graph()) return;
  // A failed transition is only logged; the dialogue NPC is still given the step below.
  if (!SequenceTransition(m_CurrentQuestStep)) GLog::Log(kSeqError);
  if (GNpc* npc = m_DialogNpc.Get()) npc->ChangeQuestState(m_CurrentQuestStep, true);
}

StateBehaviour* GQuestFrameMgr::GetStepSequence(Type_QuestStep step) {
  QuestFSMInternal* fsm = Graph();
  if (!fsm) return nullptr;
  for (State* state : fsm->states()) {
    StateBehaviour* main = state ? state->GetMainBehaviour() : nullptr;
    if (main && main->_QuestStep == step) return main;
  }
  return nullptr;
}

bool GQuestFrameMgr::SequenceTransition(Type_QuestStep step) {
  QuestFSMInternal* fsm = Graph();
  StateBehaviour* main = GetStepSequence(step);
  if (!fsm || !main) return false;
  fsm->SetFrameSelected(true);
  return fsm->Transition(main->stateID(), true);
}

void GQuestFrameMgr::OnStateExec() {
  QuestFSMInternal* fsm = Graph();
  if (!fsm) return;
  StateBehaviour* main = GetStepSequence(m_CurrentQuestStep);
  if (!main) {
    GLog::Log("OnStateExec : {0} : {1}", ToString(m_CurrentQuestStep), m_CurrentQuestID);
    return;
  }
  fsm->Transition(main->stateID(), false);
  main->OnExec();
}

bool GQuestFrameMgr::SetDialog(GNpc* npc) {
  const int32_t id = npc ? npc->GetQuestSeqId() : 0;
  // ID 0, also used for a null NPC, stands for no state. The stored ID names the step that placed
  // the NPC, so the move goes to that step's next state.
  if (id != 0)
    if (StateBehaviour* main = MainOf(Graph(), id))
      if (SequenceTransition(main->GetNextStateID())) return true;
  GLog::LogWarning(kSeqError);
  return false;
}

bool GQuestFrameMgr::SequenceTransition(int32_t sequenceID) {
  QuestFSMInternal* fsm = Graph();
  // Tested before SetFrameSelected, so an unknown ID leaves the graph untouched.
  if (!fsm || !fsm->GetStateFromID(sequenceID)) return false;
  fsm->SetFrameSelected(true);
  return fsm->Transition(sequenceID, true);
}

void GQuestFrameMgr::SequenceSkip(int32_t sequenceID) {
  QuestFSMInternal* fsm = Graph();
  auto* line = dynamic_cast<Quest_Dialog*>(MainOf(fsm, sequenceID));
  if (!line) return;
  // Remembers the lines passed so that a looping chain ends. With dialogue states 5, 6 and 7 in a
  // row, the skip enters 7 if 7 leads to an existing non-dialogue state 9 or back to 5. If 7's
  // next ID has no state, it returns without moving.
  std::unordered_set<int32_t> passed{line->stateID()};
  for (;;) {
    const int32_t nextID = line->GetNextStateID();
    if (!fsm->GetStateFromID(nextID)) return;
    auto* next = dynamic_cast<Quest_Dialog*>(MainOf(fsm, nextID));
    if (!next || !passed.insert(next->stateID()).second) {
      SequenceTransition(line->stateID());
      return;
    }
    line = next;
  }
}

void GQuestFrameMgr::Next() {
  QuestFSMInternal* fsm = Graph();
  State* current = fsm ? fsm->currentState() : nullptr;
  StateBehaviour* main = current ? current->GetMainBehaviour() : nullptr;
  if (!main) return;
  fsm->SetFrameSelected(true);
  fsm->Transition(main->GetNextStateID(), true);
}

void GQuestFrameMgr::CreateDialogNpc(int32_t npcId, const engine::Vector3& positon, float y, int32_t stateId) {
  GNpc* npc = m_DialogNpc.Get();
  // An NPC without a table cannot be matched to npcId, so it is replaced as well.
  if (npc && (!npc->GetNpcTable() || npc->GetNpcTable()->ID != npcId)) {
    ClearDialogNpc();
    npc = nullptr;
  }
  if (!npc) {
    GNpcPool* pool = GNpcPool::Get();
    npc = pool ? pool->DummyCreate(npcId, positon, y) : nullptr;
    m_DialogNpc.Reset(npc);
  }
  if (!npc) return;
  npc->SetPos(positon);
  // SetDialog reads this ID back to find the step whose next state it enters.
  npc->SetQuestSeqId(stateId);
}

void GQuestFrameMgr::ClearDialogNpc() {
  if (GNpc* npc = m_DialogNpc.Get()) {
    // The map entry is found by the NPC's table index, which is read here before Despawn.
    GWorldWindows::Get().RemoveNpcFromMap(npc->GetTableIndex());
    npc->Despawn();
  }
  m_DialogNpc.Reset();
}

GNpc* GQuestFrameMgr::GetDialogNpc() const { return m_DialogNpc.Get(); }

void GQuestFrameMgr::SetQuestFSM(QuestFSMInternal* fsm) { m_QuestFSM.Reset(fsm); }

QuestFSMInternal* GQuestFrameMgr::FindQuestFSM(int32_t questID) {
  return questID == 0 ? nullptr : QuestFSM::FindFSM(questID);
}

}  // namespace Quest
