/*
 * Finds phase machines by name and makes the parameter objects their steps work with. The finders
 * by name differ in where they look, the loaded scenes or one object, and share one exact-match
 * predicate. Creation goes from a state's main behaviour to its _ClassType, which picks the step
 * class, the field to fill and the object's name; the shared node-graph helper does the rest, with
 * GetObjectNumber passed in as the numbering rule. A step's Init has to have stamped _ClassType by
 * then, since the switch chooses by nothing else.
 */
#include "stage/phase/PhaseFSM.h"

#include <charconv>
#include <cstdint>

#include "engine/GameObject.h"
#include "stage/phase/LoadedGraphs.h"
#include "stage/phase/SequenceParameter.h"
#include "stage/phase/Seq_BossResetPos.h"
#include "stage/phase/Seq_CutScene.h"
#include "stage/phase/Seq_MoveToPosition.h"
#include "stage/phase/Seq_MoveToRandomPos.h"
#include "stage/phase/Seq_PlayerResetPos.h"
#include "stage/phase/Seq_QuestDefense.h"
#include "stage/phase/Seq_QuestDestory.h"
#include "stage/phase/Seq_QuestGuard.h"
#include "stage/phase/Seq_SpawnAlliedMonster.h"
#include "stage/phase/Seq_SpawnBoss.h"
#include "stage/phase/Seq_SpawnEnvMonster.h"
#include "stage/phase/Seq_SpawnKavra.h"
#include "stage/phase/Seq_SpawnMonsterGroup.h"
#include "stage/phase/Seq_SpawnNpcGroup.h"
#include "stage/phase/Seq_SpawnNpcGroupRadius.h"
#include "stage/phase/Seq_SpawnNpcWayPoint.h"
#include "stage/phase/Seq_SpawnPlayer.h"
#include "stage/phase/Seq_SpawnPvp.h"
#include "stage/phase/Seq_Teleport.h"

namespace Phase {

namespace {
// The predicate holds a view of the name, not a copy, so it must not outlive the caller's string;
// the finders below pass it straight into one call.
auto NamedAs(std::string_view name) {
  return [name](const PhaseFSM& fsm) { return fsm.fsmName == name; };
}
// S and P are deduced from the member pointer, so naming the field settles both the step class and
// the type of object to make. The field has to be declared in the step class itself: for an
// inherited one, S would be the base class.
template <class S, class P>
engine::Component* Parameter(PhaseFSM& fsm, StateBehaviour* main, engine::Ref<P> S::*field, std::string name,
                             bool numbered, const engine::Vector3& at) {
  return NodeGraph::MakeSequenceParameter(fsm, main, field, std::move(name), numbered, at, &PhaseFSM::GetObjectNumber);
}

}  // namespace

// All digits of a name are joined into one number, wherever they stand: "Implement_Teleport_07"
// counts as 7 and "Wave2_Group13" as 213, so the two together give "214". Gaps are not filled and
// leading zeros are not kept.
std::string PhaseFSM::GetObjectNumber(const std::vector<engine::Component*>& components) {
  // -1 means that no number was found. A name cannot produce it, because a minus sign is not
  // collected.
  int64_t next = -1;
  for (const engine::Component* c : components) {
    if (!c || !c->gameObject()) continue;
    std::string digits;
    for (char ch : c->gameObject()->GetName())
      if (ch >= '0' && ch <= '9') digits.push_back(ch);
    int64_t number = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A run of digits too long for int64_t makes from_chars report an error, so that name is
    // skipped just like one without digits.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) continue;
    next = std::max(next, number + 1);
  }
  return std::to_string(next < 0 ? 0 : next);
}

engine::Component* PhaseFSM::CreateSequenceParameter(State* state, const engine::Vector3& spawnLocation) {
  StateBehaviour* main = state ? state->GetMainBehaviour() : nullptr;
  if (!main) return nullptr;
  const engine::Vector3& at = spawnLocation;
  // Names ending in an underscore are those with the numbered flag set, where the number is to
  // follow; the others are fixed, so two steps of such a kind get objects of the same name.
  switch (main->_ClassType) {
    case Class_Type::MonsterSpawnGroup:
      return Parameter(*this, main, &Seq_SpawnMonsterGroup::m_Implement, "Implement_SpawnMonsterGroup_", true, at);
    case Class_Type::NpcSpawnGroup:
      return Parameter(*this, main, &Seq_SpawnNpcGroup::m_Implement, "Implement_SpawnNpcGroup_", true, at);
    case Class_Type::MoveToLocation:
      return Parameter(*this, main, &Seq_MoveToPosition::m_Implement, "Implement_MoveToPosition_", true, at);
    case Class_Type::MoveToRandomPos:
      return Parameter(*this, main, &Seq_MoveToRandomPos::m_Implement, "Implement_MoveToRandomPos_", true, at);
    case Class_Type::PlayerSpawn:
      return Parameter(*this, main, &Seq_SpawnPlayer::m_Implement, "Implement_SpawnPlayer_", true, at);
    case Class_Type::CutScene:
      return Parameter(*this, main, &Seq_CutScene::m_Implement, "Implement_CutScene_", true, at);
    case Class_Type::SpawnNpcGroupRadius:
      return Parameter(*this, main, &Seq_SpawnNpcGroupRadius::m_Implement, "Implement_SpawnNpcGroupRadius", false, at);
    case Class_Type::SpawnNpcWayPoint:
      return Parameter(*this, main, &Seq_SpawnNpcWayPoint::m_Implement, "Implement_SpawnNpcWayPoint_", true, at);
    case Class_Type::SpawnBoss:
      return Parameter(*this, main, &Seq_SpawnBoss::m_Implement, "Implement_SpawnBoss", false, at);
    case Class_Type::SpawnKavra:
      return Parameter(*this, main, &Seq_SpawnKavra::m_Implement, "Implement_SpawnKavra", false, at);
    case Class_Type::SpawnEnvMonster:
      return Parameter(*this, main, &Seq_SpawnEnvMonster::m_Implement, "Implement_SpawnEnvMonster", false, at);
    case Class_Type::SpawnAlliedMonster:
      return Parameter(*this, main, &Seq_SpawnAlliedMonster::m_Implement, "Implement_SpawnAlliedMonster", false, at);
    case Class_Type::Teleport:
      return Parameter(*this, main, &Seq_Teleport::m_Implement, "Implement_Teleport_", true, at);
    case Class_Type::QuestGuard:
      return Parameter(*this, main, &Seq_QuestGuard::m_Implement, "Implement_QuestGuard", false, at);
    case Class_Type::QuestDefense:
      return Parameter(*this, main, &Seq_QuestDefense::m_Implement, "Implement_QuestDefence", false, at);
    case Class_Type::QuestDestory:
      return Parameter(*this, main, &Seq_QuestDestory::m_Implement, "Implement_QuestDestory", false, at);
    case Class_Type::BossResetPos:
      return Parameter(*this, main, &Seq_BossResetPos::m_Implement, "Implement_BossResetPos_", true, at);
    case Class_Type::PlayerResetPos:
      return Parameter(*this, main, &Seq_PlayerResetPos::m_Implement, "Implement_PlayerResetPos_", true, at);
    case Class_Type::SpawnPvp: {
      // The cast is needed here because the two fields are read directly below.
      auto* pvp = dynamic_cast<Seq_SpawnPvp*>(main);
      if (!pvp) return nullptr;
      // Only the missing ones are made; existing ones stay where they are.
      if (!pvp->m_Implement_Group01)
        Parameter(*this, main, &Seq_SpawnPvp::m_Implement_Group01, "Implement_SpawnPvp_", true, at);
      // Tested apart from the first group, so a step holding one of its two objects gets just the
      // other. Parameter would move an object that already exists.
      if (!pvp->m_Implement_Group02)
        Parameter(*this, main, &Seq_SpawnPvp::m_Implement_Group02, "Implement_SpawnPvp_", true, at);
      // Null even when objects were made, so a caller cannot read it as a failure for this kind.
      return nullptr;
    }
    case Class_Type::Common: break;
  }
  return nullptr;
}

PhaseFSM* PhaseFSM::FindFSM() { return engine::GameObject::FindObjectOfType<PhaseFSM>(); }

PhaseFSM* PhaseFSM::FindFSM(std::string_view name) { return NodeGraph::FindLoaded<PhaseFSM>(NamedAs(name)); }

std::vector<PhaseFSM*> PhaseFSM::FindFSMs(std::string_view name) {
  return NodeGraph::Matching(engine::GameObject::FindObjectsOfType<PhaseFSM>(), NamedAs(name));
}

PhaseFSM* PhaseFSM::FindFSM(const engine::GameObject* gameObject, std::string_view name) {
  std::vector<PhaseFSM*> found = FindFSMs(gameObject, name);
  return found.empty() ? nullptr : found.front();
}

// A null object gives an empty list, which the single finder above turns into null.
std::vector<PhaseFSM*> PhaseFSM::FindFSMs(const engine::GameObject* gameObject, std::string_view name) {
  if (!gameObject) return {};
  return NodeGraph::Matching(gameObject->GetComponents<PhaseFSM>(), NamedAs(name));
}

}  // namespace Phase
