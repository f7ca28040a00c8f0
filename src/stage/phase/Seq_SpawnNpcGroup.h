#pragma once
// A stage phase step: the server spawns a group of NPCs. Its preload queues
// the NPCs for the battle field (not in an open-field graph); the open-field
// pass registers the group with the auto play (its first NPC at the group's
// place) and records each NPC's spawn point. OnExec walks the player to the
// group, for the monster book.

#include <boost/describe/class.hpp>

#include "stage/phase/AddBehaviourMenu.h"
#include "stage/phase/Implement_SpawnNpcGroup.h"
#include "stage/phase/StateBehaviour.h"

class DBC_Npc;

namespace Phase {

class Seq_SpawnNpcGroup : public StateBehaviour {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Spawn/SpawnNpcGroup"};

  void Init() override { _ClassType = Class_Type::NpcSpawnGroup; }
  void PreLoad() override;
  void PreLoadOpenFieldNpcGroup() override;
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }
  // With `showEntry` the NPC becomes the one searched for and the avatar walks
  // to the group, the stage entry opening on arrival; without it the server is
  // asked to move the avatar there.
  void OnExec(const DBC_Npc* npc, bool showEntry);

  StateLink m_NextSequence;
  engine::Ref<Implement_SpawnNpcGroup> m_Implement;

  BOOST_DESCRIBE_CLASS(Seq_SpawnNpcGroup, (StateBehaviour), (m_NextSequence, m_Implement), (), ())
};

}  // namespace Phase
