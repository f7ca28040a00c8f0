/*
 * Works on one phase graph, which ResolveFSM finds and caches, and returns early when there is
 * none. A server step is turned into a state of that graph and made current. The preload passes
 * walk the graph's states and let each main behaviour do its own preloading, while the lists kept
 * here collect what is recorded for the stage. PreLoadNpc empties those lists, so it has to run
 * before anything that fills them.
 */
#include "stage/phase/GPhaseFrameMgr.h"

#include <algorithm>

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/Seq_SpawnNpcGroup.h"
#include "world/GWorldWindows.h"

namespace Phase {

namespace {
// A name that stays a name when it becomes a bundle or file name.
bool IsPlainSceneName(const std::string& name) {
  if (name.empty()) return false;
  // The length 3 is given explicitly because the set contains a NUL, at which a plain C string
  // would end.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) return false;
  // Two dots in a row are refused anywhere, so "a..b" fails while "a.b" passes.
  return name.find("..") == std::string::npos;
}
}  // namespace

GPhaseFrameMgr* GPhaseFrameMgr::Get() {
  // A cached manager that is already being destroyed is passed over, and a new one is found or
  // made.
  if (GPhaseFrameMgr* mgr = _instance.Get(); mgr && !mgr->IsDestroying()) return mgr;
  // A manager already in the scene is preferred, so a second one is not created beside it.
  GPhaseFrameMgr* found = engine::GameObject::FindObjectOfType<GPhaseFrameMgr>();
  if (!found) found = engine::GameObject::Create("GPhaseFrameMgr")->AddComponent<GPhaseFrameMgr>();
  _instance.Reset(found);
  return found;
}

PhaseFSMInternal* GPhaseFrameMgr::ResolveFSM() {
  if (!m_PhaseFSM) m_PhaseFSM.Reset(PhaseFSM::FindFSM());
  return m_PhaseFSM.Get();
}

void GPhaseFrameMgr::SetPhaseFSM(PhaseFSMInternal* fsm) { m_PhaseFSM.Reset(fsm); }

PhaseFSMInternal* GPhaseFrameMgr::FindPhaseFSM(int32_t fieldID) {
  const DBC_Field* row = DBC_Field::GetById(fieldID);
  return row ? PhaseFSM::FindFSM(row->SpawnData) : nullptr;
}

void GPhaseFrameMgr::SequenceTransition(int32_t sequenceID) {
  PhaseFSMInternal* fsm = ResolveFSM();
  if (!fsm) return;
  State* state = fsm->GetStateFromID(sequenceID);
  if (!state) {
    GLog::LogWarning("PHASE_START_SEQUENCE: the phase graph {0} has no state {1}", fsm->fsmName, sequenceID);
    // A stage whose first step names a state this graph lacks would never let
    // the hand play while the server runs the fight: the graph begins at its
    // own start. Once a state runs, an unknown one changes nothing.
    if (fsm->currentState() || fsm->OpenField) return;
    state = fsm->GetStateFromID(fsm->startStateID());
    if (!state) return;
    GLog::LogWarning("PHASE_START_SEQUENCE: the phase graph {0} begins at its start state {1}", fsm->fsmName,
                     state->stateID());
  }
  if (!fsm->frameSelected()) fsm->SetFrameSelected(true);
  fsm->Transition(state, true);  // a resident state is refused, and that is all
}

void GPhaseFrameMgr::PreLoadNpc() {
  // Runs before the graph check, so the previous entries go even when no graph is found.
  Clear();
  PhaseFSMInternal* fsm = ResolveFSM();
  if (!fsm || fsm->startStateID() == 0) return;
  for (State* state : fsm->states())
    if (StateBehaviour* main = state->GetMainBehaviour()) main->PreLoad();
}

void GPhaseFrameMgr::PreLoadOpenFieldNpcGroup() {
  GAutoPlayMgr::Get()->ClearOpenFieldNpcGroup();
  GWorldWindows::Get().ClearNpcsFromMap();
  PhaseFSMInternal* fsm = ResolveFSM();
  if (!fsm || fsm->startStateID() == 0) return;
  for (State* state : fsm->states())
    if (StateBehaviour* main = state->GetMainBehaviour()) main->PreLoadOpenFieldNpcGroup();
}

// Unlike PreLoadNpc this empties nothing, so scenes recorded earlier stay; running PreLoadNpc
// after it would drop them.
void GPhaseFrameMgr::PreLoadCinema() {
  PhaseFSMInternal* fsm = ResolveFSM();
  if (!fsm || fsm->startStateID() == 0) return;
  for (State* state : fsm->states())
    if (StateBehaviour* main = state->GetMainBehaviour()) main->PreLoadCinema();
}

void GPhaseFrameMgr::OnMonsterBookGroupMove(int32_t npcID, bool showEntry) {
  PhaseFSMInternal* fsm = ResolveFSM();
  if (!fsm) return;
  const DBC_Npc* npc = DBC_Npc::GetById(npcID);
  if (!npc) return;
  for (State* state : fsm->states()) {
    // The cast gives null for a state without a main behaviour as well as for other step types.
    // The loop does not stop at a match, so several states of the same group each run.
    auto* group = dynamic_cast<Seq_SpawnNpcGroup*>(state->GetMainBehaviour());
    if (group && group->m_Implement && group->m_Implement->m_GroupName == npc->PositionGroup)
      group->OnExec(npc, showEntry);
  }
}

void GPhaseFrameMgr::Clear() {
  ClearKavraList();
  ClearBossList();
  ClearSpawnList();
  ClearSceneList();
}

void GPhaseFrameMgr::AddSpawnLocation(int32_t id, const engine::Vector3& position) {
  m_SpawnLocationList.push_back(AreaMapNpcInfo{position, id});
}

void GPhaseFrameMgr::AddPreLoadScene(const std::string& sceneName) {
  if (!IsPlainSceneName(sceneName)) {
    GLog::LogWarning("cinema scene name is not a plain name: '{0}'", sceneName);
    return;
  }
  // The linear search keeps the scenes in the order they were first added, which a set would not.
  if (std::find(m_PreLoadCinemaList.begin(), m_PreLoadCinemaList.end(), sceneName) == m_PreLoadCinemaList.end())
    m_PreLoadCinemaList.push_back(sceneName);
}

}  // namespace Phase
