#pragma once
// The stage phase graph's link to the rest of the client:
// - carries the server's phase steps into the graph (SequenceTransition, from
//   the handler of PHASE_START_SEQUENCE 606): the named state becomes current
//   inside the call;
// - runs the preload passes while a field loads (PreLoadNpc,
//   PreLoadOpenFieldNpcGroup, PreLoadCinema): the main step of every state
//   registers what the stage needs;
// - keeps what those passes and some steps record: the boss list, the Kavra
//   list, the spawn locations and the cinema scenes to load;
// - walks the avatar to an NPC group of the open-field graph (OnMonsterBookGroupMove).
//
// Contract: a component on its own object "GPhaseFrameMgr", made on first use
// in a scene and not kept across scene loads; Get() finds or makes it. The
// graph is found lazily (the first PhaseFSM of the loaded scenes) and again
// once it has been destroyed; without one the graph operations do nothing.
// The lists live with the manager; the lists it hands out are its own, valid
// until it changes them.
// Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "stage/entry/AreaMapNpcInfo.h"

namespace Phase {

class PhaseFSMInternal;

class GPhaseFrameMgr : public engine::Behaviour {
 public:
  static GPhaseFrameMgr* Get();

  // Makes the state with that id current at once (its behaviours begin before
  // this returns); the current state's id restarts it; a resident state changes
  // nothing. An unknown id is logged and changes nothing, except in a stage's
  // graph that no state runs in yet: it begins at its start state, so that the
  // fight the server runs can be played.
  void SequenceTransition(int32_t sequenceID);

  // The preload passes over the main step of every state, in state order
  // (resident states included); a graph without a start state takes no part.
  // PreLoadNpc first empties the four lists; PreLoadOpenFieldNpcGroup first
  // empties the auto play's open-field NPC groups and the world map's NPC markers.
  void PreLoadNpc();
  void PreLoadOpenFieldNpcGroup();
  void PreLoadCinema();

  // Every state whose main step is an NPC group spawn whose group is the NPC
  // row's PositionGroup runs it (in state order); nothing without the row.
  void OnMonsterBookGroupMove(int32_t npcID, bool showEntry);

  // The Kavra list, the boss list, the spawn locations and the cinema list.
  void Clear();
  void ClearBossList() { m_BossSpawnList.clear(); }
  void ClearKavraList() { m_KavraSpawnList.clear(); }
  void ClearSpawnList() { m_SpawnLocationList.clear(); }
  void ClearSceneList() { m_PreLoadCinemaList.clear(); }

  // Boss ids in spawning order, duplicates kept; the first, or 0.
  void AddBossIndex(int32_t id) { m_BossSpawnList.push_back(id); }
  int32_t GetBossIndex() const { return m_BossSpawnList.empty() ? 0 : m_BossSpawnList.front(); }
  void AddKavraIndex(int32_t id) { m_KavraSpawnList.push_back(id); }
  int32_t GetKavraIndex() const { return m_KavraSpawnList.empty() ? 0 : m_KavraSpawnList.front(); }

  void AddSpawnLocation(int32_t id, const engine::Vector3& position);
  const std::vector<AreaMapNpcInfo>& GetSpawnLocationList() const { return m_SpawnLocationList; }

  // A cinema scene to load before the stage, each name once. Only a plain name
  // becomes a bundle or file name: an empty one, or one with "/", "\", ".."
  // or NUL, is refused with a warning.
  void AddPreLoadScene(const std::string& sceneName);
  const std::vector<std::string>& GetPreLoadScene() const { return m_PreLoadCinemaList; }

  void SetPhaseFSM(PhaseFSMInternal* fsm);
  // The graph named by the field row's SpawnData; null without the row.
  static PhaseFSMInternal* FindPhaseFSM(int32_t fieldID);

 private:
  PhaseFSMInternal* ResolveFSM();

  static inline engine::Ref<GPhaseFrameMgr> _instance;
  engine::Ref<PhaseFSMInternal> m_PhaseFSM;
  std::vector<int32_t> m_BossSpawnList;
  std::vector<int32_t> m_KavraSpawnList;
  std::vector<AreaMapNpcInfo> m_SpawnLocationList;
  std::vector<std::string> m_PreLoadCinemaList;
};

}  // namespace Phase
