#pragma once
// The pre-game chain: a plain state machine over ePreProcess whose states run
// while the game mode is Login: VersionInfo, Title, Patch, then Login at the
// application's start; Login again after each logout. There is no table of
// allowed changes: any registered state may follow any other, and a change to
// the current state ends and begins it again; a change to a state that is not
// registered is ignored.
//
// Life: one controller for the run (made on the first Get, destroyed at quit);
// Init (once per process, by the launcher) registers one object per state.
// Main thread only; it gets no per-frame callback (every state's Update is empty).

#include <memory>

#include "core/GSingletoneByClass.h"
#include "core/GStateHost.h"
#include "startup/GPreProcessState.h"
#include "startup/ePreProcess.h"

class GPreProcessCtrl : public GSingletoneByClass<GPreProcessCtrl> {
 public:
  void Init();
  void Change(ePreProcess newState);
  void Update();
  void Unregister() { m_States.Clear(); }

  GPreProcessState* GetState(ePreProcess type) const { return m_States.Get(type); }
  GPreProcessState* GetState() const { return m_States.Current(); }
  GPreProcessState* GetPreviousState() const { return m_States.Previous(); }
  ePreProcess GetStateType() const { return m_States.CurrentKey(); }
  ePreProcess GetPreviousStateType() const { return m_States.PreviousKey(); }

  template <class T>
  T* GetState(ePreProcess type) const {
    return dynamic_cast<T*>(GetState(type));
  }

 private:
  friend class GSingletoneByClass<GPreProcessCtrl>;
  GPreProcessCtrl() = default;

  GStateHost<ePreProcess, GPreProcessState> m_States;
};
