/*
 * Holds one tutorial step graph and moves it between its states. PreLoad with a name makes the
 * graph from its prefab; PreLoad(), PreLoadCard and PreLoadCinema then call each state's main
 * behaviour so that the steps can load what they need. The transition methods look a state up by
 * step id, state id or next-state link and ask the graph to enter it. Without a graph these walks
 * and transitions do nothing, and those with a result return false.
 */
#include "tutorial/GTutorialFrameMgr.h"

#include <algorithm>
#include <unordered_set>

#include "masterdata/tables/DBC_Monster_FormulaConstant.h"
#include "player/items/GItemMgr.h"
#include "stage/quest/QuestFSM.h"
#include "startup/GPathUtil.h"
#include "startup/GPrefabTool.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/simulation/SpellFactory.h"

namespace Tutorial {

using Quest::QuestFSMInternal;
using Quest::State;
using Quest::StateBehaviour;

// States without a main behaviour are skipped, so f never receives null.
template <class F>
void GTutorialFrameMgr::ForEachMain(F&& f) const {
  QuestFSMInternal* fsm = m_TutorialFSM.Get();
  if (!fsm) return;
  for (State* state : fsm->states())
    if (StateBehaviour* main = state->GetMainBehaviour()) f(main);
}

// The held graph is replaced only once a new one is ready: an empty name, a prefab that cannot be
// made or one without a QuestFSMInternal leaves it in place.
void GTutorialFrameMgr::PreLoad(const std::string& fsmName) {
  const std::string path = fsmName.empty() ? std::string() : GPathUtil::Get()->BuildTutorialPath(fsmName);
  engine::GameObject* made = path.empty() ? nullptr : GPrefabTool::Get()->AllocPrefab(path, transform());
  if (!made) return;
  auto* fsm = made->GetComponent<QuestFSMInternal>();
  if (!fsm) {
    GPrefabTool::Get()->DestroyObj(made);
    return;
  }
  // One graph at a time: a graph loaded again (each visit to character
  // selection) replaces the one held.
  if (QuestFSMInternal* held = m_TutorialFSM.Get(); held && held != fsm)
    GPrefabTool::Get()->DestroyObj(held->gameObject());
  m_TutorialFSM.Reset(fsm);
}

// Clears what an earlier visit collected before the steps add their own. Calling it after
// PreLoadCinema would wipe the scenes just gathered.
void GTutorialFrameMgr::PreLoad() {
  Clear();
  ForEachMain([](StateBehaviour* main) { main->PreLoad(); });
}

void GTutorialFrameMgr::PreLoadCard() {
  ForEachMain([](StateBehaviour* main) { main->PreLoadCard(); });
}

void GTutorialFrameMgr::PreLoadCinema() {
  ForEachMain([](StateBehaviour* main) { main->PreLoadCinema(); });
}

// Loads battle data shared by the steps; it does not walk the graph and so works without one.
void GTutorialFrameMgr::PreLoadBattleField() {
  SpellFactory::Get()->PreLoad();
  DBC_Monster_FormulaConstant::Select();
  GItemMgr::Get()->GetEquip();
}

// A repeated name keeps its first place, which also fixes the load order.
void GTutorialFrameMgr::AddPreLoadScene(const std::string& sceneName) {
  if (std::find(m_PreLoadCinemaList.begin(), m_PreLoadCinemaList.end(), sceneName) == m_PreLoadCinemaList.end())
    m_PreLoadCinemaList.push_back(sceneName);
}

void GTutorialFrameMgr::Clear() {
  ClearBossList();
  ClearKavraList();
  ClearSceneList();
}

void GTutorialFrameMgr::Destory() {
  Clear();
  // The graph is reached through m_TutorialFSM, so it is destroyed before that reference is reset.
  if (QuestFSMInternal* fsm = m_TutorialFSM.Get()) GPrefabTool::Get()->DestroyObj(fsm->gameObject());
  m_TutorialFSM.Reset();
}

QuestFSMInternal* GTutorialFrameMgr::InitTutorialFSM() { return Quest::QuestFSM::FindTutorialFSM(); }

bool GTutorialFrameMgr::SetStepSequenceTransition(int32_t stepID) {
  QuestFSMInternal* fsm = m_TutorialFSM.Get();
  if (!fsm) return false;
  for (State* state : fsm->states()) {
    StateBehaviour* main = state->GetMainBehaviour();
    // The first state with the step id decides the result: if its transition is refused, later
    // states with the same id are not tried.
    if (main && main->_TutoralStepID == stepID) return fsm->Transition(state, true);
  }
  return false;
}

// Follows the link named by the current state's main behaviour. Returns false when there is no
// current state, no main behaviour or no state with the linked id.
bool GTutorialFrameMgr::NextTransition() {
  QuestFSMInternal* fsm = m_TutorialFSM.Get();
  State* current = fsm ? fsm->currentState() : nullptr;
  StateBehaviour* main = current ? current->GetMainBehaviour() : nullptr;
  if (!main) return false;
  State* next = fsm->GetStateFromID(main->GetNextStateID());
  return next && fsm->Transition(next, true);
}

// Takes a state id, unlike SetStepSequenceTransition, which takes the step id held by a state's
// main behaviour.
bool GTutorialFrameMgr::SequenceTransition(int32_t sequenceID) {
  QuestFSMInternal* fsm = m_TutorialFSM.Get();
  State* state = fsm ? fsm->GetStateFromID(sequenceID) : nullptr;
  return state && fsm->Transition(state, true);
}

void GTutorialFrameMgr::First() {
  if (QuestFSMInternal* fsm = m_TutorialFSM.Get()) SequenceTransition(fsm->startStateID());
}

void GTutorialFrameMgr::LastStateTransition() {
  engine::Ref<QuestFSMInternal> fsm = m_TutorialFSM;
  if (!fsm) return;
  for (State* state : fsm->states()) {
    if (!fsm) return;
    StateBehaviour* main = state->GetMainBehaviour();
    // A next-state id of 0 marks the end of a chain. The loop goes on after a match, so with
    // several such states each is asked for in list order.
    if (main && main->GetNextStateID() == 0) fsm->Transition(state, true);
  }
}

bool GTutorialFrameMgr::IsStartable(int32_t stepID) const {
  QuestFSMInternal* fsm = m_TutorialFSM.Get();
  if (!fsm) return false;
  for (State* state : fsm->states()) {
    StateBehaviour* main = state->GetMainBehaviour();
    if (!main || main->_TutoralStepID != stepID) continue;
    // A behaviour with the right id that is not a Tutorial_Step is passed over and the search
    // continues.
    if (auto* step = dynamic_cast<Tutorial_Step*>(main)) return step->IsStartable();
  }
  return false;
}

// Returns the first main behaviour with the step id, or null; the graph's state owns it.
StateBehaviour* GTutorialFrameMgr::GetStepSequence(int32_t stepID) const {
  QuestFSMInternal* fsm = m_TutorialFSM.Get();
  if (!fsm) return nullptr;
  for (State* state : fsm->states())
    if (StateBehaviour* main = state->GetMainBehaviour(); main && main->_TutoralStepID == stepID) return main;
  return nullptr;
}

// Tells whether a behaviour accepted by isKind comes after the given step, following next-state
// links. The starting behaviour is not tested unless the chain leads back to it: for 1 to 2 to 3,
// starting at 1, the test runs on 2 and then 3.
bool GTutorialFrameMgr::ContainsSequence(int32_t stepID, bool (*isKind)(StateBehaviour*)) const {
  QuestFSMInternal* fsm = m_TutorialFSM.Get();
  if (!fsm) return false;
  StateBehaviour* at = nullptr;
  // There is no early exit, so when several states share the step id the walk starts from the last
  // of them.
  for (State* state : fsm->states())
    if (StateBehaviour* main = state->GetMainBehaviour(); main && main->_TutoralStepID == stepID) at = main;
  std::unordered_set<const State*> visited;
  while (at) {
    State* next = fsm->GetStateFromID(at->GetNextStateID());
    // The visited set ends a chain that loops: with 1 to 2 to 3 to 2, the second arrival at 2
    // fails to insert and the answer is false.
    if (!next || !visited.insert(next).second) return false;
    StateBehaviour* main = next->GetMainBehaviour();
    if (!main) return false;
    if (isKind(main)) return true;
    at = main;
  }
  return false;
}

}  // namespace Tutorial
