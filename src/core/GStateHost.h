#pragma once
// The state objects of a machine that its host changes directly: one object
// per key (a value of an enumeration whose value 0 means "none"), owned here
// while it is registered, and the current and previous of them.
//
//   GStateHost<eMoveType, GMoveState> m_States;
//   m_States.Add<GMove>(eMoveType::Move);
//   m_States.Change(eMoveType::Move, [&](GMoveState& old) { old.OnEnd(unit); },
//                   [&](GMoveState& next) { next.OnBegin(unit, info); });
//
// Change ends the current state and begins the new one inside the call: there
// is no table of allowed changes, no refusal and no report. The host says how
// a state is ended and begun (each kind of state takes its own arguments).
//   - A begin may change again: the nested change completes inside it, and the
//     state it changed to stays current.
//   - Changing into the current state ends and begins it again.
//   - A key with nothing registered changes nothing (Change answers false).
//   - A change never stops what a state started (its routines end by themselves
//     and may change the state then).
// Clear drops every state; the current and previous then read as none, and
// their keys stay what they were (the next change records the last key as the
// previous one); Reset also sets both keys to none. A state's address stays
// valid while it is registered.
// Main thread only.

#include <map>
#include <memory>
#include <utility>

template <class Key, class State>
class GStateHost {
 public:
  // Registers `state` under `key` unless a state is registered there (or it is
  // null). Answers the state registered under `key` afterwards, or none.
  State* Add(Key key, std::unique_ptr<State> state) {
    if (State* there = Get(key)) return there;
    if (!state) return nullptr;
    return m_States.emplace(key, std::move(state)).first->second.get();
  }
  // A new T under `key`; the one there already when the key is taken (none
  // when that one is not a T).
  template <class T>
  T* Add(Key key) {
    if (State* there = Get(key)) return dynamic_cast<T*>(there);
    return static_cast<T*>(Add(key, std::make_unique<T>()));
  }

  State* Get(Key key) const {
    auto it = m_States.find(key);
    return it == m_States.end() ? nullptr : it->second.get();
  }
  State* Current() const { return m_Current; }
  State* Previous() const { return m_Previous; }
  Key CurrentKey() const { return m_CurrentKey; }
  Key PreviousKey() const { return m_PreviousKey; }

  // end(old) for the current state (when there is one), then begin(next) for
  // the state under `key`; false, with nothing called, when none is registered.
  template <class End, class Begin>
  bool Change(Key key, End&& end, Begin&& begin) {
    State* next = Get(key);
    if (!next) return false;
    m_PreviousKey = m_CurrentKey;
    m_Previous = m_Current;
    if (m_Current) end(*m_Current);
    m_CurrentKey = key;
    m_Current = next;
    begin(*next);
    return true;
  }
  // Makes the state under `key` current without ending or beginning anything
  // (none when nothing is registered there); the previous state stays.
  void Place(Key key) {
    m_CurrentKey = key;
    m_Current = Get(key);
  }

  // Calls f(key, state) for every registered state, in the order of the keys.
  template <class F>
  void ForEach(F&& f) const {
    for (auto& [key, state] : m_States) f(key, *state);
  }
  bool Empty() const { return m_States.empty(); }

  void Clear() {
    m_Current = m_Previous = nullptr;
    m_States.clear();
  }
  void Reset() {
    Clear();
    m_CurrentKey = m_PreviousKey = Key{};
  }

 private:
  std::map<Key, std::unique_ptr<State>> m_States;
  State* m_Current = nullptr;
  State* m_Previous = nullptr;
  Key m_CurrentKey{};
  Key m_PreviousKey{};
};
