#pragma once
// The bodies of the node-graph machine (NodeGraph.h). Include only in the one
// .cpp file of a flavour that instantiates it:
//
//   #include "stage/phase/NodeGraphImpl.h"
//   template class NodeGraph::FSMInternal<Phase::PhaseGraph>;   // and State,
//   ... CommentNode, StateBehaviourBase, ComponentUtility likewise
//
// where the flavour's machine and behaviour classes are complete.

#include <algorithm>
#include <limits>
#include <random>
#include <utility>

#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "stage/phase/NodeGraph.h"

namespace NodeGraph {

namespace detail {
template <class G>
struct LinkCleanerTable {
  std::unordered_map<std::type_index, typename FSMInternal<G>::LinkCleaner> byType;
};
}  // namespace detail

// ---- ComponentUtility

template <class G>
bool ComponentUtility<G>::EditorHooks() {
  return enabled && engine::Application::isEditor() && !engine::Application::isPlaying();
}

template <class G>
engine::Component* ComponentUtility<G>::AddComponent(engine::GameObject* gameObject, const engine::ComponentType& type) {
  if (!gameObject || !type.create) return nullptr;
  if (EditorHooks() && editorAddComponent) return editorAddComponent(gameObject, type);
  return gameObject->AttachComponent(type.create());
}

template <class G>
void ComponentUtility<G>::Destroy(engine::Object* obj) {
  if (!obj) return;
  if (EditorHooks() && editorDestroyObjectImmediate) editorDestroyObjectImmediate(obj);
  else engine::Object::Destroy(obj);
}

template <class G>
void ComponentUtility<G>::RecordObject(engine::Object* obj, const std::string& undoLabel) {
  if (EditorHooks() && editorRecordObject) editorRecordObject(obj, undoLabel);
}

template <class G>
void ComponentUtility<G>::SetDirty(engine::Object* obj) {
  if (EditorHooks() && editorSetDirty) editorSetDirty(obj);
}

template <class G>
bool ComponentUtility<G>::MoveBehaviour(State<G>* state, Behaviour* behaviour) {
  if (EditorHooks() && editorMoveBehaviour && state) {
    editorMoveBehaviour(state, behaviour);
    return true;
  }
  GLog::LogWarning("{0}.ComponentUtility.MoveBehaviour is not supported outside the editor", G::kName);
  return false;
}

template <class G>
void ComponentUtility<G>::RefreshBehaviours(Machine* stateMachine) {
  if (EditorHooks() && editorRefreshBehaviours && stateMachine) editorRefreshBehaviours(stateMachine);
}

// ---- State

template <class G>
State<G>::State(Machine* machine, int32_t stateID, bool resident)
    : Node<G>(machine), _StateID(stateID), _Resident(resident) {}

template <class G>
auto State<G>::behaviours() const -> std::vector<Behaviour*> {
  std::vector<Behaviour*> out;
  out.reserve(_Behaviours.size());
  for (const auto& ref : _Behaviours) out.push_back(ref.Get());
  return out;
}

template <class G>
void State<G>::AddBehaviour(Behaviour* behaviour, bool /*refresh*/) {
  if (!behaviour) return;
  Machine* machine = this->stateMachine();
  if (machine) ComponentUtility<G>::RecordObject(machine, "Add Behaviour");
  if (behaviour->_SequenceType == Seq_Type::Command) {
    _Behaviours.emplace_back(behaviour);
  } else {
    auto main = std::find_if(_Behaviours.begin(), _Behaviours.end(), [](const engine::Ref<Behaviour>& ref) {
      const Behaviour* b = ref.Get();
      return b && b->_SequenceType == Seq_Type::Sequence;
    });
    if (main != _Behaviours.end()) main->Reset(behaviour);
    else _Behaviours.emplace_back(behaviour);
  }
  if (machine) ComponentUtility<G>::SetDirty(machine);
}

template <class G>
auto State<G>::AddBehaviour(std::string_view typeName, bool refresh) -> Behaviour* {
  Behaviour* made = Behaviour::Create(this->stateMachine(), _StateID, typeName);
  if (made) AddBehaviour(made, refresh);
  return made;
}

template <class G>
auto State<G>::GetBehaviour(std::string_view typeName) const -> Behaviour* {
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find(typeName);
  if (!type) return nullptr;
  for (const auto& ref : _Behaviours)
    if (Behaviour* b = ref.Get(); b && type->isInstance(*b)) return b;
  return nullptr;
}

template <class G>
auto State<G>::GetBehaviours(std::string_view typeName) const -> std::vector<Behaviour*> {
  std::vector<Behaviour*> out;
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find(typeName);
  if (!type) return out;
  for (const auto& ref : _Behaviours)
    if (Behaviour* b = ref.Get(); b && type->isInstance(*b)) out.push_back(b);
  return out;
}

template <class G>
auto State<G>::GetMainBehaviour() const -> Behaviour* {
  for (const auto& ref : _Behaviours)
    if (Behaviour* b = ref.Get(); b && !b->IsDestroying() && b->_SequenceType == Seq_Type::Sequence) return b;
  return nullptr;
}

template <class G>
bool State<G>::Contains(const Behaviour* behaviour) const {
  if (!behaviour) return false;
  return std::any_of(_Behaviours.begin(), _Behaviours.end(),
                     [behaviour](const engine::Ref<Behaviour>& ref) { return ref.Get() == behaviour; });
}

template <class G>
void State<G>::RemoveBehaviour(Behaviour* behaviour) {
  auto it = std::find_if(_Behaviours.begin(), _Behaviours.end(),
                         [behaviour](const engine::Ref<Behaviour>& ref) { return ref.Raw() == behaviour; });
  if (it == _Behaviours.end()) return;
  if (Machine* machine = this->stateMachine()) ComponentUtility<G>::RecordObject(machine, "Add Behaviour");
  _Behaviours.erase(it);
  if (Machine* machine = this->stateMachine()) ComponentUtility<G>::SetDirty(machine);
}

template <class G>
void State<G>::SwapBehaviour(int fromIndex, int toIndex) {
  const int count = static_cast<int>(_Behaviours.size());
  if (fromIndex < 0 || toIndex < 0 || fromIndex >= count || toIndex >= count) return;
  std::swap(_Behaviours[fromIndex], _Behaviours[toIndex]);
}

template <class G>
void State<G>::SendTrigger(const std::string& message) {
  Machine* machine = this->stateMachine();
  if (!machine || !machine->isActiveAndEnabled()) return;
  const std::vector<engine::Ref<Behaviour>> list = _Behaviours;  // a trigger may change the list
  for (const auto& ref : list)
    if (Behaviour* b = ref.Get(); b && b->enabled() && b->_BehaviourEnabled) b->OnStateTrigger(message);
}

template <class G>
bool State<G>::Move(Machine* /*stateMachine*/) {
  GLog::LogWarning("{0}.State.Move is not supported outside the editor", G::kName);
  return false;
}

template <class G>
bool State<G>::ForceRebuild(const std::function<engine::Object*(int32_t)>& /*findObject*/) {
  GLog::LogWarning("{0}.State.ForceRebuild is not supported outside the editor", G::kName);
  return false;
}

// ---- StateBehaviourBase

template <class G>
auto StateBehaviourBase<G>::stateMachine() -> Machine* {
  if (!_StateMachine) {
    if (engine::GameObject* go = gameObject()) {
      Behaviour* self = static_cast<Behaviour*>(this);
      for (Machine* machine : go->GetComponents<Machine>())
        if (StateT* s = machine->FindStateContainsBehaviour(self)) {
          _StateMachine.Reset(machine);
          _StateID = s->_StateID;
          break;
        }
    }
  }
  return _StateMachine.Get();
}

template <class G>
auto StateBehaviourBase<G>::state() -> StateT* {
  Machine* machine = stateMachine();
  return machine ? machine->GetStateFromID(_StateID) : nullptr;
}

template <class G>
void StateBehaviourBase<G>::SetBehaviourEnabled(bool value) {
  if (_BehaviourEnabled == value) return;
  _BehaviourEnabled = value;
  Machine* machine = stateMachine();
  if (machine && machine->currentState() && machine->currentState() == state()) SetEnabled(value);
}

template <class G>
auto StateBehaviourBase<G>::Attach(engine::Component* made, Machine* stateMachine, int32_t stateID,
                                   std::string_view /*typeName*/) -> Behaviour* {
  auto* b = dynamic_cast<Behaviour*>(made);
  if (!b) return nullptr;
  ComponentUtility<G>::RecordObject(b, "Add Behaviour");
  b->SetEnabled(false);
  b->_StateMachine.Reset(stateMachine);
  b->_StateID = stateID;
  b->Init();
  ComponentUtility<G>::SetDirty(b);
  return b;
}

template <class G>
auto StateBehaviourBase<G>::Create(Machine* stateMachine, int32_t stateID, std::string_view typeName) -> Behaviour* {
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().Find(typeName);
  bool convertible = false;
  if (type && type->create) {
    std::unique_ptr<engine::Component> probe = type->create();
    convertible = dynamic_cast<Behaviour*>(probe.get()) != nullptr;
  }
  if (!convertible) {
    GLog::LogWarning("The type `{0}' must be convertible to `StateBehaviour' in order to use it as parameter `type' "
                     "(Parameter name: type)",
                     typeName);
    return nullptr;
  }
  if (!stateMachine) return nullptr;
  engine::Component* made = ComponentUtility<G>::AddComponent(stateMachine->gameObject(), *type);
  return Attach(made, stateMachine, stateID, typeName);
}

template <class G>
bool StateBehaviourBase<G>::Transition(int32_t nextStateID, bool force) {
  if (!enabled()) return false;
  Machine* machine = stateMachine();
  return machine && machine->Transition(nextStateID, force);
}

template <class G>
bool StateBehaviourBase<G>::Transition(int32_t nextStateID) {
  return Transition(nextStateID, false);
}

template <class G>
bool StateBehaviourBase<G>::Transition(StateT* nextState, bool force) {
  if (!enabled()) return false;
  Machine* machine = stateMachine();
  return machine && machine->Transition(nextState, force);
}

template <class G>
bool StateBehaviourBase<G>::Transition(StateT* nextState) {
  return Transition(nextState, false);
}

template <class G>
bool StateBehaviourBase<G>::Transition(const StateLink& nextStateLink, bool force) {
  if (!enabled()) return false;
  Machine* machine = stateMachine();
  return machine && machine->Transition(nextStateLink, force);
}

template <class G>
bool StateBehaviourBase<G>::Transition(const StateLink& nextStateLink) {
  return Transition(nextStateLink, nextStateLink.immediateTransition);
}

template <class G>
auto StateBehaviourBase<G>::AddBehaviour(std::string_view typeName) -> Behaviour* {
  StateT* s = state();
  return s ? s->AddBehaviour(typeName, false) : nullptr;
}

template <class G>
auto StateBehaviourBase<G>::GetBehaviour(std::string_view typeName) -> Behaviour* {
  StateT* s = state();
  return s ? s->GetBehaviour(typeName) : nullptr;
}

template <class G>
auto StateBehaviourBase<G>::GetBehaviours(std::string_view typeName) -> std::vector<Behaviour*> {
  StateT* s = state();
  return s ? s->GetBehaviours(typeName) : std::vector<Behaviour*>{};
}

template <class G>
void StateBehaviourBase<G>::Destroy() {
  if (StateT* s = state()) s->RemoveBehaviour(static_cast<Behaviour*>(this));
  ComponentUtility<G>::Destroy(this);
}

// ---- FSMInternal: look-ups

template <class G>
auto FSMInternal<G>::states() const -> std::vector<StateT*> {
  std::vector<StateT*> out;
  out.reserve(_States.size());
  for (const auto& s : _States)
    if (s) out.push_back(s.get());
  return out;
}

template <class G>
auto FSMInternal<G>::comments() const -> std::vector<CommentT*> {
  std::vector<CommentT*> out;
  out.reserve(_Comments.size());
  for (const auto& c : _Comments)
    if (c) out.push_back(c.get());
  return out;
}

template <class G>
auto FSMInternal<G>::dicStates() -> const std::unordered_map<int32_t, StateT*>& {
  if (!_DicStates) {
    _DicStates.emplace();
    for (const auto& s : _States) {
      if (!s) continue;
      auto [it, added] = _DicStates->try_emplace(s->_StateID, s.get());
      if (!added)
        GLog::LogWarning("{0} graph '{1}': state id {2} is used twice; the first state with it is used", G::kName,
                         gameObject() ? gameObject()->GetName() : std::string(), s->_StateID);
    }
  }
  return *_DicStates;
}

template <class G>
auto FSMInternal<G>::dicComments() -> const std::unordered_map<int32_t, CommentT*>& {
  if (!_DicComments) {
    _DicComments.emplace();
    for (const auto& c : _Comments)
      if (c) _DicComments->try_emplace(c->_CommentID, c.get());
  }
  return *_DicComments;
}

template <class G>
auto FSMInternal<G>::GetStateFromID(int32_t stateID) -> StateT* {
  const auto& table = dicStates();
  if (auto it = table.find(stateID); it != table.end() && it->second->_StateID == stateID) return it->second;
  for (const auto& s : _States)
    if (s && s->_StateID == stateID) {
      (*_DicStates)[stateID] = s.get();
      return s.get();
    }
  return nullptr;
}

template <class G>
auto FSMInternal<G>::GetCommentFromID(int32_t commentID) -> CommentT* {
  const auto& table = dicComments();
  if (auto it = table.find(commentID); it != table.end() && it->second->_CommentID == commentID) return it->second;
  for (const auto& c : _Comments)
    if (c && c->_CommentID == commentID) {
      (*_DicComments)[commentID] = c.get();
      return c.get();
    }
  return nullptr;
}

template <class G>
auto FSMInternal<G>::GetNodeFromID(int32_t id) -> NodeT* {
  if (StateT* s = GetStateFromID(id)) return s;
  return GetCommentFromID(id);
}

template <class G>
auto FSMInternal<G>::Shared(StateT* state) const -> std::shared_ptr<StateT> {
  return state ? state->weak_from_this().lock() : nullptr;
}

// ---- FSMInternal: running

template <class G>
bool FSMInternal<G>::Transition(StateT* nextState, bool immediateTransition) {
  if (!nextState || nextState->_StateMachine.Get() != static_cast<Machine*>(this) || nextState->_Resident) return false;
  std::shared_ptr<StateT> next = Shared(nextState);
  if (!next) return false;  // a record no machine holds
  if (immediateTransition) ChangeState(next);
  else _NextState = std::move(next);
  return true;
}

template <class G>
bool FSMInternal<G>::Transition(const StateLink& nextStateLink, bool immediateTransition) {
  if (nextStateLink.stateID == 0) return false;
  return Transition(GetStateFromID(nextStateLink.stateID), immediateTransition);
}

template <class G>
void FSMInternal<G>::EnableState(StateT* state, bool enable, bool changeState) {
  if (!state) return;
  const std::vector<engine::Ref<Behaviour>> list = state->_Behaviours;  // a begin may change the list
  for (const auto& ref : list) {
    Behaviour* b = ref.Get();
    if (!b || !b->_BehaviourEnabled) continue;
    if (enable) {
      if (b->enabled()) continue;
      b->SetEnabled(true);
      if (!changeState) continue;
      const StateT* rememberedNext = _NextState.get();
      if (Behaviour* live = ref.Get()) live->OnStateBegin();
      const bool movedNow = _CurrentState && _CurrentState->_StateID != state->_StateID;
      if (movedNow || _NextState.get() != rememberedNext) break;
    } else if (b->enabled()) {
      if (changeState) b->OnStateEnd();
      if (Behaviour* live = ref.Get()) live->SetEnabled(false);
    }
  }
}

template <class G>
void FSMInternal<G>::ChangeState(const std::shared_ptr<StateT>& nextState) {
  std::shared_ptr<StateT> next = nextState;  // the caller's handle may be the pending one
  if (std::shared_ptr<StateT> current = _CurrentState) EnableState(current.get(), false, true);
  _CurrentState = next;
  if (next) EnableState(next.get(), true, true);
}

template <class G>
void FSMInternal<G>::OnFrameEnd() {
  if (!_NextState || !isActiveAndEnabled()) return;
  std::shared_ptr<StateT> next = std::move(_NextState);
  _NextState.reset();
  ChangeState(next);
}

template <class G>
void FSMInternal<G>::SendTrigger(const std::string& message) {
  if (!isActiveAndEnabled()) return;
  const std::vector<std::shared_ptr<StateT>> list = _States;
  for (const auto& s : list)
    if (s && s->_Resident) s->SendTrigger(message);
  if (std::shared_ptr<StateT> current = _CurrentState) current->SendTrigger(message);
}

// ---- FSMInternal: framework callbacks

template <class G>
void FSMInternal<G>::Awake() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine || m_FrameEndWork) return;
  engine::Ref<FSMInternal> self(this);
  m_FrameEndWork = engine->AddPhaseWork(engine::FramePhase::EndOfFrame, std::string(G::kName) + " graph transitions",
                                        [self] {
                                          if (FSMInternal* machine = self.Get()) machine->OnFrameEnd();
                                        });
}

template <class G>
void FSMInternal<G>::Start() {
  RefreshBehaviours();
  const std::vector<std::shared_ptr<StateT>> list = _States;
  for (const auto& s : list)
    if (s && s->_Resident) EnableState(s.get(), true, true);
  _IsStarted = true;
}

template <class G>
void FSMInternal<G>::OnEnable() {
  if (!_IsStarted) return;
  const std::vector<std::shared_ptr<StateT>> list = _States;
  for (const auto& s : list)
    if (s && s->_Resident) EnableState(s.get(), true, false);
  if (std::shared_ptr<StateT> current = _CurrentState) EnableState(current.get(), true, false);
}

template <class G>
void FSMInternal<G>::OnDisable() {
  if (!_IsStarted) return;
  if (std::shared_ptr<StateT> current = _CurrentState) EnableState(current.get(), false, false);
  const std::vector<std::shared_ptr<StateT>> list = _States;
  for (const auto& s : list)
    if (s && s->_Resident) EnableState(s.get(), false, false);
}

template <class G>
void FSMInternal<G>::OnDestroy() {
  if (m_FrameEndWork)
    if (engine::Engine* engine = engine::Engine::Current()) engine->RemovePhaseWork(m_FrameEndWork);
  m_FrameEndWork = 0;
  DestroySubComponents();
}

// ---- FSMInternal: authoring

template <class G>
int32_t FSMInternal<G>::GetUniqueNodeID() {
  std::minstd_rand random(static_cast<std::minstd_rand::result_type>(_States.size()));
  std::uniform_int_distribution<int32_t> draw(0, std::numeric_limits<int32_t>::max());
  for (;;) {
    const int32_t id = draw(random);
    if (id != 0 && !GetStateFromID(id) && !GetCommentFromID(id)) return id;
  }
}

template <class G>
auto FSMInternal<G>::CreateState(bool resident) -> StateT* {
  const int32_t id = GetUniqueNodeID();
  auto state = std::make_shared<StateT>(static_cast<Machine*>(this), id, resident);
  ComponentUtility<G>::RecordObject(this, "Created State");
  _States.push_back(state);
  if (_DicStates) _DicStates->try_emplace(id, state.get());
  if (!resident && _StartStateID == 0) _StartStateID = id;
  ComponentUtility<G>::SetDirty(this);
  return state.get();
}

template <class G>
auto FSMInternal<G>::CreateComment() -> CommentT* {
  const int32_t id = GetUniqueNodeID();
  auto comment = std::make_shared<CommentT>(static_cast<Machine*>(this), id);
  ComponentUtility<G>::RecordObject(this, "Created Comment");
  _Comments.push_back(comment);
  if (_DicComments) _DicComments->try_emplace(id, comment.get());
  ComponentUtility<G>::SetDirty(this);
  return comment.get();
}

template <class G>
auto FSMInternal<G>::FindState(std::string_view stateName) const -> StateT* {
  for (const auto& s : _States)
    if (s && s->name == stateName) return s.get();
  return nullptr;
}

template <class G>
auto FSMInternal<G>::FindStates(std::string_view stateName) const -> std::vector<StateT*> {
  std::vector<StateT*> out;
  for (const auto& s : _States)
    if (s && s->name == stateName) out.push_back(s.get());
  return out;
}

template <class G>
auto FSMInternal<G>::FindStateContainsBehaviour(const Behaviour* behaviour) const -> StateT* {
  for (const auto& s : _States)
    if (s && s->Contains(behaviour)) return s.get();
  return nullptr;
}

template <class G>
void FSMInternal<G>::DeleteNode(NodeT* node) {
  if (auto* state = dynamic_cast<StateT*>(node)) DeleteState(state);
  else if (auto* comment = dynamic_cast<CommentT*>(node)) DeleteComment(comment);
}

template <class G>
void FSMInternal<G>::DeleteState(StateT* state) {
  auto it = std::find_if(_States.begin(), _States.end(), [state](const auto& s) { return s.get() == state; });
  if (!state || it == _States.end()) return;
  const std::shared_ptr<StateT> deleted = *it;  // alive until the clean-up ends
  const int32_t id = deleted->_StateID;
  ComponentUtility<G>::RecordObject(this, "Delete Nodes");
  _States.erase(it);
  if (_DicStates)
    if (auto entry = _DicStates->find(id); entry != _DicStates->end() && entry->second == state) _DicStates->erase(entry);
  if (_StartStateID == id) _StartStateID = 0;
  for (const auto& other : _States) {
    if (!other) continue;
    for (Behaviour* b : other->behaviours())
      if (b) DisconectState(*b, std::type_index(typeid(*b)), id);
  }
  for (Behaviour* b : deleted->behaviours())
    if (b) b->Destroy();
  ComponentUtility<G>::SetDirty(this);
}

template <class G>
void FSMInternal<G>::DeleteComment(CommentT* comment) {
  auto it = std::find_if(_Comments.begin(), _Comments.end(), [comment](const auto& c) { return c.get() == comment; });
  if (!comment || it == _Comments.end()) return;
  const int32_t id = comment->_CommentID;
  ComponentUtility<G>::RecordObject(this, "Delete Nodes");
  if (_DicComments)
    if (auto entry = _DicComments->find(id); entry != _DicComments->end() && entry->second == comment)
      _DicComments->erase(entry);
  _Comments.erase(it);
  ComponentUtility<G>::SetDirty(this);
}

template <class G>
void FSMInternal<G>::RegisterLinkCleaner(std::type_index type, LinkCleaner cleaner) {
  engine::Engine::CurrentServiceState<detail::LinkCleanerTable<G>>().byType[type] = cleaner;
}

template <class G>
void FSMInternal<G>::DisconectState(Behaviour& behaviour, std::type_index type, int32_t stateID) {
  const auto& table = engine::Engine::CurrentServiceState<detail::LinkCleanerTable<G>>().byType;
  if (auto it = table.find(type); it != table.end()) it->second(behaviour, stateID);
}

template <class G>
void FSMInternal<G>::RefreshBehaviours() {
  engine::GameObject* go = gameObject();
  if (!go) return;
  Machine* self = static_cast<Machine*>(this);
  for (Behaviour* b : go->GetComponents<Behaviour>()) {
    StateT* s = b->state();
    if (s && b->stateMachine() == self && !s->Contains(b)) s->AddBehaviour(b, true);
  }
}

template <class G>
void FSMInternal<G>::DestroySubComponents() {
  for (const auto& s : _States) {
    if (!s) continue;
    for (Behaviour* b : s->behaviours())
      if (b) ComponentUtility<G>::Destroy(b);
  }
}

}  // namespace NodeGraph
