#pragma once
// A state machine over the values of one enumeration, whose value 0 (`None`)
// means "no current state".
//
//   class GMyCtrl : public GStateCtrl<eMyState> {
//    public:
//     bool Init(GStateOwner owner) override {
//       GStateCtrl::Init(owner);
//       AddState<GMyIdle>(eMyState::Idle);
//       AddState<GMyRun>(eMyState::Run);
//       AddAllow_AllToAll();
//       return true;
//     }
//   };
//
// The controller owns one state per registered key. A change is accepted only
// when no change is running and the current state allows the target (a
// machine without a current state may enter any registered state). It then
// runs in two phases: the old state's OnEnd, the controller's OnEndComplete,
// the new state's OnBegin with the payload, the controller's OnBeginComplete,
// and at last the finish callback. Each state reports its phase at once or
// later; until the change has finished, further changes are refused with a
// warning and the current state gets no Update/LateUpdate. The flag is cleared
// before the finish callback runs, so that callback may start the next change.
//
// Lifetime: a state that stops being current or registered (a change, Reset,
// RemoveState, Clear) stays alive until the next Update or LateUpdate with no
// change running, or until the controller goes; so a state may ask for a change
// from its own callbacks, and a state whose report is still pending may make it
// safely. Main thread only.
//
// Keys appear in warnings by enumerator name when the enumeration has a name
// table (G_ENUM_NAMES, EnumNames.h), else as numbers; states by class name.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GLog.h"
#include "core/GStateBase.h"
#include "core/GStateOwner.h"
#include "engine/TypeName.h"

template <class KeyType>
class GStateCtrl {
 public:
  using StateBase = GStateBase<KeyType>;

  GStateCtrl() = default;
  virtual ~GStateCtrl() = default;
  GStateCtrl(const GStateCtrl&) = delete;
  GStateCtrl& operator=(const GStateCtrl&) = delete;

  virtual bool Init(GStateOwner owner) {
    m_Owner = owner;
    return true;
  }

  // Forgets the current state without ending it, destroys every state in
  // registration order and empties the table. A running change stays running.
  virtual void Clear() {
    Retire(std::move(m_CurrentState));
    m_CurrentState.reset();
    auto states = std::move(m_dicStates);
    m_dicStates.clear();
    for (auto& [key, state] : states) {
      state->Destroy();
      Retire(std::move(state));
    }
  }

  // True when the change was accepted (not necessarily finished).
  virtual bool Change(KeyType key, std::any customData = {}, std::function<void()> onChangeStateFinish = {}) {
    if (m_isDoingChange) {
      std::string text = m_CurrentState ? "already change state. [" + m_CurrentState->GetStateName() + "]"
                                        : std::string("already change state. CurrentState is null");
      GLog::LogWarning("{0}", text);
      return false;
    }
    m_isDoingChange = true;
    m_onChangeStateFinish = std::move(onChangeStateFinish);

    std::shared_ptr<StateBase> newState = FindShared(key);
    if (!newState) {
      m_isDoingChange = false;
      return false;
    }
    if (!CheckCondition(newState.get())) {
      ChangeFailLog(m_CurrentState.get(), newState.get());
      m_isDoingChange = false;
      return false;
    }

    std::shared_ptr<StateBase> oldState = std::move(m_CurrentState);
    m_customData = std::move(customData);
    m_CurrentState = std::move(newState);
    if (oldState) {
      oldState->OnEnd();
      Retire(std::move(oldState));  // its own Update may have asked for this change
    } else {
      OnEndComplete();
    }
    return true;
  }

  virtual void OnBeginComplete() { OnChangeStateFinish(); }

  virtual void OnEndComplete() {
    if (m_CurrentState) {
      m_CurrentState->OnBegin(m_customData);
    } else {
      OnBeginComplete();
    }
  }

  virtual void Update() {
    if (m_isDoingChange) return;
    if (!m_retired.empty()) m_retired.clear();
    if (m_CurrentState) m_CurrentState->Update();
  }

  virtual void LateUpdate() {
    if (m_isDoingChange) return;
    if (!m_retired.empty()) m_retired.clear();
    if (m_CurrentState) m_CurrentState->LateUpdate();
  }

  // A new T under `key`; none when the key is taken or the state's Create refuses.
  template <class T>
  T* AddState(KeyType key) {
    static_assert(std::is_base_of_v<StateBase, T>, "a state derives from GStateBase<KeyType>");
    if (Lookup(key)) return nullptr;
    auto state = std::make_shared<T>();
    state->SetStateCtrl(this);
    state->m_stateName = engine::ShortTypeName<T>();
    if (!state->Create(key)) return nullptr;
    T* raw = state.get();
    m_dicStates.emplace_back(key, std::move(state));
    return raw;
  }

  // Destroys and unregisters the state; a current state stays current.
  virtual void RemoveState(KeyType key) {
    for (auto it = m_dicStates.begin(); it != m_dicStates.end(); ++it) {
      if (!(it->first == key)) continue;
      std::shared_ptr<StateBase> state = std::move(it->second);
      m_dicStates.erase(it);
      state->Destroy();
      Retire(std::move(state));
      return;
    }
  }

  virtual bool IsAllowState(KeyType key) {
    if (!m_CurrentState) return true;
    StateBase* target = Lookup(key);
    return target && m_CurrentState->IsAllowState(target);
  }

  virtual bool AddAllowState(KeyType from, KeyType to) {
    StateBase* a = Lookup(from);
    StateBase* b = Lookup(to);
    return a && b && a->AddAllowState(b);
  }

  virtual void RemoveAllowState(KeyType from, KeyType to) {
    StateBase* a = Lookup(from);
    StateBase* b = Lookup(to);
    if (a && b) a->RemoveAllowState(b);
  }

  virtual bool AddAllow_StateToAll(KeyType from) {
    StateBase* a = Lookup(from);
    if (!a) return false;
    for (auto& [key, state] : m_dicStates) a->AddAllowState(state.get());
    return true;
  }

  virtual bool AddAllow_AllToState(KeyType to) {
    StateBase* b = Lookup(to);
    if (!b) return false;
    for (auto& [key, state] : m_dicStates) state->AddAllowState(b);
    return true;
  }

  virtual void AddAllow_AllToAll() {
    std::vector<KeyType> keys;
    keys.reserve(m_dicStates.size());
    for (auto& entry : m_dicStates) keys.push_back(entry.first);
    for (KeyType k : keys) AddAllow_StateToAll(k);
  }

  template <class T>
  T* GetOwner() const {
    return m_Owner.template As<T>();
  }
  bool IsSafe() const { return static_cast<bool>(m_Owner); }

  // Forgets the current state without ending it.
  void Reset() {
    Retire(std::move(m_CurrentState));
    m_CurrentState.reset();
  }

  template <class T>
  T* GetCurrentState() const {
    return dynamic_cast<T*>(m_CurrentState.get());
  }
  StateBase* GetCurrentState() const { return m_CurrentState.get(); }
  KeyType GetCurrentStateType() const { return m_CurrentState ? m_CurrentState->GetTypeID() : KeyType{}; }
  bool IsEqualState(KeyType key) const { return GetCurrentStateType() == key; }
  bool IsDoingChange() const { return m_isDoingChange; }

  // The state of a registered key as a T (its class or a base), none when it is
  // not a T; an unregistered key warns and gives none.
  template <class T = StateBase>
  T* Find(KeyType key) const {
    StateBase* state = Lookup(key);
    if (!state) {
      GLog::LogWarning("State Find Fail. {0}", key);
      return nullptr;
    }
    return dynamic_cast<T*>(state);
  }

  void OnChangeStateFinish() {
    m_isDoingChange = false;
    // A copy: the callback may start a change that replaces the stored one.
    if (m_onChangeStateFinish) {
      std::function<void()> finish = m_onChangeStateFinish;
      finish();
    }
  }

 protected:
  bool CheckCondition(StateBase* newState) {
    if (!m_CurrentState) return true;
    return m_CurrentState->CheckConditionEnd(newState) && newState->CheckConditionBegin(m_CurrentState.get());
  }

  void ChangeFailLog(StateBase* stateFrom, StateBase* stateTo) {
    if (stateFrom && stateTo)
      GLog::LogWarning("state change fail [{0}] -> [{1}]", stateFrom->GetStateName(), stateTo->GetStateName());
    else if (stateFrom)
      GLog::LogWarning("state change fail [{0}] -> NULL", stateFrom->GetStateName());
    else if (stateTo)
      GLog::LogWarning("state change fail NULL -> [{0}]", stateTo->GetStateName());
    else
      GLog::LogWarning("state change fail NULL -> NULL");
  }

  std::shared_ptr<StateBase> m_CurrentState;
  std::vector<std::pair<KeyType, std::shared_ptr<StateBase>>> m_dicStates;  // registration order
  bool m_isDoingChange = false;
  std::any m_customData;
  std::function<void()> m_onChangeStateFinish;
  GStateOwner m_Owner;

 private:
  StateBase* Lookup(KeyType key) const {
    for (auto& entry : m_dicStates)
      if (entry.first == key) return entry.second.get();
    return nullptr;
  }
  std::shared_ptr<StateBase> FindShared(KeyType key) const {
    for (auto& entry : m_dicStates)
      if (entry.first == key) return entry.second;
    GLog::LogWarning("State Find Fail. {0}", key);
    return nullptr;
  }
  // Keeps a state alive that nothing else owns any more (the table and the
  // current state hold the others).
  void Retire(std::shared_ptr<StateBase> state) {
    if (state && state.use_count() == 1) m_retired.push_back(std::move(state));
  }

  std::vector<std::shared_ptr<StateBase>> m_retired;
};
