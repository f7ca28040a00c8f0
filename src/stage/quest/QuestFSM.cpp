/*
 * Finds quest graphs by quest id or tutorial mark and makes the scene objects that hold a step's
 * parameters. The finders turn the question into a predicate and leave the search to the NodeGraph
 * helpers, over the loaded scenes or over one object's components. CreateSequenceParameter picks
 * the field to fill from the main step's _ClassType. Kinds its switch doesn't know go through a
 * process-wide table, which RegisterParameterMaker must have filled before the call.
 */
#include "stage/quest/QuestFSM.h"

#include <unordered_map>

#include "engine/GameObject.h"
#include "stage/phase/LoadedGraphs.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/SequenceParameter.h"
#include "stage/quest/QuestSteps.h"

namespace Quest {

namespace {

auto OfQuest(int32_t id) {
  return [id](const QuestFSM& fsm) { return fsm._QuestID == id; };
}

// The member pointer carries both types: S is the step class that main must turn out to be, P the
// component that its field refers to.
template <class S, class P>
engine::Component* Parameter(QuestFSM& fsm, StateBehaviour* main, engine::Ref<P> S::*field, const char* name,
                             const engine::Vector3& at) {
  return NodeGraph::MakeSequenceParameter(fsm, main, field, name, true, at, &QuestFSM::GetObjectNumber);
}

// A function-local static is built on first use, so a registration made during static
// initialisation elsewhere still finds a constructed map.
std::unordered_map<int32_t, QuestFSM::ParameterMaker>& Makers() {
  static std::unordered_map<int32_t, QuestFSM::ParameterMaker> makers;
  return makers;
}

}  // namespace

void QuestFSM::RegisterParameterMaker(Quest_Class_Type type, ParameterMaker maker) {
  // A second maker for the same kind replaces the first. One registered for StartDialog to
  // CompleteMiniScriptUI (1 to 5) is not reached, because the switch answers those first.
  Makers()[static_cast<int32_t>(type)] = std::move(maker);
}

std::string QuestFSM::GetObjectNumber(const std::vector<engine::Component*>& components) {
  return Phase::PhaseFSM::GetObjectNumber(components);
}

engine::Component* QuestFSM::CreateSequenceParameter(State* state, const engine::Vector3& spawnLocation) {
  StateBehaviour* main = state ? state->GetMainBehaviour() : nullptr;
  if (!main) return nullptr;
  const engine::Vector3& at = spawnLocation;
  switch (main->_ClassType) {
    case Quest_Class_Type::StartDialog:
      return Parameter(*this, main, &Quest_StartDialog::m_Implement, "Implement_SpawnNpc_", at);
    case Quest_Class_Type::MoveToRandomPos:
      return Parameter(*this, main, &Quest_MoveToRandomPos::m_Implement, "Implement_MoveToRandomPos_", at);
    case Quest_Class_Type::CutScene:
      return Parameter(*this, main, &Quest_CutScene::m_Implement, "Implement_CutScene_", at);
    case Quest_Class_Type::ProgressMiniScriptUI:
      return Parameter(*this, main, &Quest_ProgressMiniScriptUI::m_Implement, "Implement_MoveToRandomPos_", at);
    case Quest_Class_Type::CompleteMiniScriptUI:
      return Parameter(*this, main, &Quest_CompleteMiniScriptUI::m_Implement, "Implement_SpawnNpc_", at);
    default: break;
  }
  // Uses find, as operator[] would insert an empty function, and calling that throws. Common (0)
  // with no maker registered therefore gives null.
  auto it = Makers().find(static_cast<int32_t>(main->_ClassType));
  return it == Makers().end() ? nullptr : it->second(*this, main, at);
}

QuestFSM* QuestFSM::FindFSM(int32_t id) { return NodeGraph::FindLoaded<QuestFSM>(OfQuest(id)); }

std::vector<QuestFSM*> QuestFSM::FindFSMs(int32_t id) {
  return NodeGraph::Matching(engine::GameObject::FindObjectsOfType<QuestFSM>(), OfQuest(id));
}

QuestFSM* QuestFSM::FindFSM(const engine::GameObject* gameObject, int32_t id) {
  std::vector<QuestFSM*> found = FindFSMs(gameObject, id);
  return found.empty() ? nullptr : found.front();
}

std::vector<QuestFSM*> QuestFSM::FindFSMs(const engine::GameObject* gameObject, int32_t id) {
  if (!gameObject) return {};
  return NodeGraph::Matching(gameObject->GetComponents<QuestFSM>(), OfQuest(id));
}

QuestFSM* QuestFSM::FindTutorialFSM() {
  return NodeGraph::FindLoaded<QuestFSM>([](const QuestFSM& fsm) { return fsm._Tutorial; });
}

}  // namespace Quest
