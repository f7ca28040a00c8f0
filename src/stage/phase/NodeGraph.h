#pragma once
// The node-graph state machine, written once for every graph of the client: the
// stage phase graph (namespace Phase, the flavour PhaseGraph) and the quest and
// tutorial graphs (namespace Quest). A flavour is a small struct naming its
// machine class, its behaviour base and the enumeration of its parameter kinds:
//
//   struct PhaseGraph {
//     using Machine = PhaseFSMInternal;       // derives from FSMInternal<PhaseGraph>
//     using Behaviour = StateBehaviour;       // derives from StateBehaviourBase<PhaseGraph>
//     using ClassType = Class_Type;
//     static constexpr const char* kName = "Phase";
//   };
//
// The flavour's own classes add only their own fields and operations; the
// bodies of these templates are in NodeGraphImpl.h, which the flavour's
// machine .cpp includes once and instantiates explicitly.
//
// The model:
// - The machine is a component on the graph's object. It holds its states and
//   comment nodes as records (`_States`, `_Comments`: stored with the graph's
//   template, each element kept at one address for its life), found by id
//   through caches built on first use. The steps are components derived from
//   the flavour's behaviour base on the same object, listed in order by their
//   state (`State::_Behaviours`, weak references) and knowing their machine and
//   state id; start-up repairs the two sides (RefreshBehaviours).
// - A behaviour's component enabled flag means that it runs: in the current
//   state or in a resident state. Behaviours are created disabled.
// - The machine moves only by Transition: at once (the state's behaviours end
//   and begin inside the call) or deferred to the end of the frame (the last
//   request of a frame wins; one deferred transition per machine and frame,
//   after all per-frame work, while the machine runs). Start-up begins the
//   resident states and enters no state.
// - Entering a state begins its behaviours in list order, and stops at the one
//   whose begin moved the machine (at once, or by a deferred request): the
//   rest stay disabled. Leaving a state ends and disables only the begun ones.
// - Disabling the machine pauses its running behaviours (disabled without end
//   callbacks), enabling it resumes them (without begin callbacks).
// - The authoring operations (create, delete, reattach, link clean-up) are a
//   code API: an editor calls them; the running game does not.
// Main thread only. A state reached through a raw pointer stays valid while it
// is listed by its machine (and while a caller keeps its machine's current or
// pending state).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
struct ComponentType;
}  // namespace engine

namespace NodeGraph {

// Sequence: the main step of a state (at most one per state); Command: an
// additional behaviour, only ever appended.
#define G_NODEGRAPH_SEQ_TYPE_VALUES(X) \
  X(Sequence, 0)                       \
  X(Command, 1)
G_ENUM(Seq_Type, int32_t, G_NODEGRAPH_SEQ_TYPE_VALUES)

// A reference from a step to a next state, held by value inside the step.
struct StateLink {
  std::string name;
  int32_t stateID = 0;  // 0: not connected
  bool immediateTransition = false;
  // The editor's drawing of the link.
  bool lineEnable = false;
  engine::Vector2 lineStart;
  engine::Vector2 lineStartTangent;
  engine::Vector2 lineEnd;
  engine::Vector2 lineEndTangent;
  bool lineColorChanged = false;
  engine::Color lineColor = engine::Color(1, 1, 1, 1);
};
BOOST_DESCRIBE_STRUCT(StateLink, (), (name, stateID, immediateTransition, lineEnable, lineStart, lineStartTangent,
                                      lineEnd, lineEndTangent, lineColorChanged, lineColor))

template <class G>
class FSMInternal;
template <class G>
class StateBehaviourBase;

// A node of the graph view: a state or a comment.
template <class G>
struct Node {
  using Machine = typename G::Machine;

  Node() = default;
  explicit Node(Machine* machine) : _StateMachine(machine) {}
  virtual ~Node() = default;
  Node(const Node&) = default;
  Node& operator=(const Node&) = default;

  Machine* stateMachine() const { return _StateMachine.Get(); }

  engine::Ref<Machine> _StateMachine;
  engine::Rect position;  // the node's place in the editor's view

  BOOST_DESCRIBE_CLASS(Node, (), (_StateMachine, position), (), ())
};

template <class G>
struct State : Node<G>, std::enable_shared_from_this<State<G>> {
  using Machine = typename G::Machine;
  using Behaviour = typename G::Behaviour;

  State() = default;
  State(Machine* machine, int32_t stateID, bool resident);

  int32_t stateID() const { return _StateID; }
  bool resident() const { return _Resident; }
  // A new list of the behaviours (empty entries included).
  std::vector<Behaviour*> behaviours() const;

  // Lists an existing behaviour: a Command is appended; a Sequence replaces the
  // first Sequence of the list in place, or is appended when there is none.
  // `refresh` is not used.
  void AddBehaviour(Behaviour* behaviour, bool refresh);
  // Makes a behaviour of a registered kind for this state (Create), then lists it.
  Behaviour* AddBehaviour(std::string_view typeName, bool refresh);
  template <class T>
  T* AddBehaviour(bool refresh = false);

  // The first behaviour of the kind (or derived from it), or null; all of them.
  Behaviour* GetBehaviour(std::string_view typeName) const;
  std::vector<Behaviour*> GetBehaviours(std::string_view typeName) const;
  template <class T>
  T* GetBehaviour() const;
  template <class T>
  std::vector<T*> GetBehaviours() const;
  // The first live behaviour whose kind is Sequence, or null.
  Behaviour* GetMainBehaviour() const;
  bool Contains(const Behaviour* behaviour) const;
  void RemoveBehaviour(Behaviour* behaviour);
  void SwapBehaviour(int fromIndex, int toIndex);
  // Hands the text to its running behaviours (while its machine runs).
  void SendTrigger(const std::string& message);
  // Editor only: outside the editor both refuse (false, with a warning).
  bool Move(Machine* stateMachine);
  bool ForceRebuild(const std::function<engine::Object*(int32_t)>& findObject);

  int32_t _StateID = 0;
  bool _Resident = false;
  std::vector<engine::Ref<Behaviour>> _Behaviours;
  std::string name = "New Sequence";

  BOOST_DESCRIBE_CLASS(State, (Node<G>), (_StateID, _Resident, _Behaviours, name), (), ())
};

template <class G>
struct CommentNode : Node<G> {
  using Machine = typename G::Machine;

  CommentNode() = default;
  CommentNode(Machine* machine, int32_t commentID) : Node<G>(machine), _CommentID(commentID) {}

  int32_t commentID() const { return _CommentID; }

  int32_t _CommentID = 0;
  std::string comment;

  BOOST_DESCRIBE_CLASS(CommentNode, (Node<G>), (_CommentID, comment), (), ())
};

// The editor's part in authoring: hooks it installs (empty in the game). They
// are used only in the editor outside play mode while `enabled`; otherwise
// components are added and destroyed directly (destruction at the end of the
// frame), recording and marking do nothing, and moving a behaviour refuses.
template <class G>
class ComponentUtility {
 public:
  using Machine = typename G::Machine;
  using Behaviour = typename G::Behaviour;

  static inline std::function<engine::Component*(engine::GameObject*, const engine::ComponentType&)> editorAddComponent;
  static inline std::function<void(engine::Object*)> editorDestroyObjectImmediate;
  static inline std::function<void(engine::Object*, const std::string&)> editorRecordObject;
  static inline std::function<void(engine::Object*)> editorSetDirty;
  static inline std::function<void(State<G>*, Behaviour*)> editorMoveBehaviour;
  static inline std::function<void(Machine*)> editorRefreshBehaviours;
  static inline bool enabled = true;

  // A component of a registered kind on the object; null when it cannot be made.
  static engine::Component* AddComponent(engine::GameObject* gameObject, const engine::ComponentType& type);
  template <class T>
  static T* AddComponent(engine::GameObject* gameObject);
  static void Destroy(engine::Object* obj);
  static void RecordObject(engine::Object* obj, const std::string& undoLabel);
  static void SetDirty(engine::Object* obj);
  // False, with a not-supported warning, outside the editor.
  static bool MoveBehaviour(State<G>* state, Behaviour* behaviour);
  static void RefreshBehaviours(Machine* stateMachine);

 private:
  static bool EditorHooks();
};

// The base of every step and command of a flavour.
template <class G>
class StateBehaviourBase : public engine::Behaviour {
 public:
  using Machine = typename G::Machine;
  using Behaviour = typename G::Behaviour;
  using ClassType = typename G::ClassType;
  using StateT = State<G>;

  StateBehaviourBase() { SetEnabled(false); }

  // The owning machine: found on first use among the machines of its own
  // object (the first whose states list this behaviour), then remembered with
  // that state's id; null when none lists it.
  Machine* stateMachine();
  // The machine's state with its id, or null.
  StateT* state();
  int32_t stateID() const { return _StateID; }
  bool behaviourEnabled() const { return _BehaviourEnabled; }
  // A changed value is stored; while its state is current the component takes
  // it at once, without begin or end callbacks.
  void SetBehaviourEnabled(bool value);

  // Makes a behaviour of a registered kind on the machine's object, disabled,
  // for that state, and runs its Init. A kind that is not a behaviour of this
  // flavour is refused (null, with the argument error as a warning).
  static Behaviour* Create(Machine* stateMachine, int32_t stateID, std::string_view typeName);
  template <class T>
  static T* Create(Machine* stateMachine, int32_t stateID);

  // Transition requests from the behaviour: false unless its component is
  // enabled and it has a machine; otherwise the machine's answer, `force`
  // meaning at once. The one-argument forms defer, but for a link's own flag.
  bool Transition(int32_t nextStateID, bool force);
  bool Transition(int32_t nextStateID);
  bool Transition(StateT* nextState, bool force);
  bool Transition(StateT* nextState);
  bool Transition(const StateLink& nextStateLink, bool force);
  bool Transition(const StateLink& nextStateLink);

  // Forwarded to its own state.
  Behaviour* AddBehaviour(std::string_view typeName);
  Behaviour* GetBehaviour(std::string_view typeName);
  std::vector<Behaviour*> GetBehaviours(std::string_view typeName);

  virtual void OnStateBegin() {}
  virtual void OnStateEnd() {}
  // Authoring only: stamps the kind's values when the step is added.
  virtual void Init() {}
  virtual int32_t GetNextStateID() { return 0; }
  // A text message sent to the running behaviours; kinds without a use ignore it.
  virtual void OnStateTrigger(const std::string& /*message*/) {}
  // Leaves its state's list, then is destroyed (ComponentUtility::Destroy).
  virtual void Destroy();

  engine::Ref<Machine> _StateMachine;
  int32_t _StateID = 0;
  bool expanded = true;
  bool _BehaviourEnabled = true;
  ClassType _ClassType{};
  Seq_Type _SequenceType = Seq_Type::Sequence;
  float _Duration = 0.0f;

  BOOST_DESCRIBE_CLASS(StateBehaviourBase, (), (_StateMachine, _StateID, expanded, _BehaviourEnabled, _ClassType,
                                                _SequenceType, _Duration),
                       (), ())

 private:
  static Behaviour* Attach(engine::Component* made, Machine* stateMachine, int32_t stateID, std::string_view typeName);
};

template <class G>
class FSMInternal : public engine::Behaviour {
 public:
  using Machine = typename G::Machine;
  using Behaviour = typename G::Behaviour;
  using StateT = State<G>;
  using CommentT = CommentNode<G>;
  using NodeT = Node<G>;
  // Clears the links of a behaviour of one kind to a deleted state.
  using LinkCleaner = void (*)(Behaviour& behaviour, int32_t stateID);

  // -- run time
  int32_t startStateID() const { return _StartStateID; }
  // New lists of the states and comments (references, in creation order).
  std::vector<StateT*> states() const;
  std::vector<CommentT*> comments() const;
  StateT* currentState() const { return _CurrentState.get(); }
  // The id caches (built on first read).
  const std::unordered_map<int32_t, StateT*>& dicStates();
  const std::unordered_map<int32_t, CommentT*>& dicComments();
  bool frameSelected() const { return _FrameSelected; }
  void SetFrameSelected(bool value) {
    if (_FrameSelected != value) _FrameSelected = value;
  }

  // The state (comment, node) with that id, or null. A duplicated id names the
  // first in list order (the build of the cache warns of the others).
  StateT* GetStateFromID(int32_t stateID);
  CommentT* GetCommentFromID(int32_t commentID);
  NodeT* GetNodeFromID(int32_t id);

  // Makes `nextState` current now (immediate) or at the end of the frame;
  // false, changing nothing, for no state, another machine's or a resident one.
  bool Transition(StateT* nextState, bool immediateTransition);
  bool Transition(StateT* nextState) { return Transition(nextState, false); }
  bool Transition(int32_t nextStateID, bool immediateTransition) {
    return Transition(GetStateFromID(nextStateID), immediateTransition);
  }
  bool Transition(int32_t nextStateID) { return Transition(nextStateID, false); }
  bool Transition(const StateLink& nextStateLink, bool immediateTransition);
  bool Transition(const StateLink& nextStateLink) {
    return Transition(nextStateLink, nextStateLink.immediateTransition);
  }

  // Hands the text to the running behaviours of the resident states, then of
  // the current state; only while the machine runs.
  void SendTrigger(const std::string& message);

  // The parameter object of a state's main step, made or moved (authoring);
  // none here.
  virtual engine::Component* CreateSequenceParameter(StateT* /*state*/, const engine::Vector3& /*spawnLocation*/) {
    return nullptr;
  }

  // -- authoring
  int32_t GetUniqueNodeID();
  StateT* CreateState(bool resident);
  StateT* CreateState() { return CreateState(false); }
  CommentT* CreateComment();
  StateT* FindState(std::string_view stateName) const;
  std::vector<StateT*> FindStates(std::string_view stateName) const;
  StateT* FindStateContainsBehaviour(const Behaviour* behaviour) const;
  void DeleteNode(NodeT* node);
  void DeleteState(StateT* state);
  void DeleteComment(CommentT* comment);
  // The link cleaners: every StateLink reachable from the described fields of
  // the behaviour's kind (directly, in lists, in nested records) that targets
  // the state loses its target. Kinds are known by their registration
  // (NodeGraphRegistration.h); the generic forms walk any value.
  static void DisconectState(Behaviour& behaviour, std::type_index type, int32_t stateID);
  template <class T>
  static void DisconectStateObject(T& obj, int32_t stateID);
  template <class T>
  static void DisconectStateArray(std::vector<T>& list, int32_t stateID);
  static void RegisterLinkCleaner(std::type_index type, LinkCleaner cleaner);
  void RefreshBehaviours();
  void DestroySubComponents();

  // -- framework callbacks
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  int32_t _StartStateID = 0;
  std::vector<std::shared_ptr<StateT>> _States;
  std::vector<std::shared_ptr<CommentT>> _Comments;

  BOOST_DESCRIBE_CLASS(FSMInternal, (), (_StartStateID, _States, _Comments), (), ())

 protected:
  // Runs or ends the behaviours of a state (see the contract at the top).
  void EnableState(StateT* state, bool enable, bool changeState);
  void ChangeState(const std::shared_ptr<StateT>& nextState);
  // The pending deferred transition, applied after all per-frame work.
  void OnFrameEnd();
  std::shared_ptr<StateT> Shared(StateT* state) const;

  std::shared_ptr<StateT> _CurrentState;
  std::shared_ptr<StateT> _NextState;
  bool _FrameSelected = false;
  bool _IsStarted = false;
  std::optional<std::unordered_map<int32_t, StateT*>> _DicStates;
  std::optional<std::unordered_map<int32_t, CommentT*>> _DicComments;

 private:
  int m_FrameEndWork = 0;
};

// -- templates over the behaviour kind (need the flavour's classes complete)

template <class G>
template <class T>
T* State<G>::AddBehaviour(bool refresh) {
  Machine* machine = this->stateMachine();
  T* made = Behaviour::template Create<T>(machine, _StateID);
  if (made) AddBehaviour(made, refresh);
  return made;
}

template <class G>
template <class T>
T* State<G>::GetBehaviour() const {
  for (const auto& ref : _Behaviours)
    if (T* b = dynamic_cast<T*>(ref.Get())) return b;
  return nullptr;
}

template <class G>
template <class T>
std::vector<T*> State<G>::GetBehaviours() const {
  std::vector<T*> out;
  for (const auto& ref : _Behaviours)
    if (T* b = dynamic_cast<T*>(ref.Get())) out.push_back(b);
  return out;
}

template <class G>
template <class T>
T* ComponentUtility<G>::AddComponent(engine::GameObject* gameObject) {
  return gameObject ? gameObject->template AddComponent<T>() : nullptr;
}

template <class G>
template <class T>
T* StateBehaviourBase<G>::Create(Machine* stateMachine, int32_t stateID) {
  static_assert(std::is_base_of_v<Behaviour, T>, "a behaviour of the graph's flavour");
  if (!stateMachine) return nullptr;
  T* made = ComponentUtility<G>::template AddComponent<T>(stateMachine->gameObject());
  return static_cast<T*>(Attach(made, stateMachine, stateID, ""));
}

}  // namespace NodeGraph
