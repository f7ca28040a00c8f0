/*
 * Binds each pre-game step to its state object and passes changes and updates on to the state
 * host.
 */
#include "startup/GPreProcessCtrl.h"

#include "startup/GStateLogin.h"
#include "startup/GStatePatch.h"
#include "startup/GStateTitle.h"
#include "startup/GStateVersionInfo.h"

void GPreProcessCtrl::Init() {
  // Emptying the host first lets Init start from a clean table.
  m_States.Clear();
  m_States.Add<GStateLogin>(ePreProcess::Login);
  m_States.Add<GStatePatch>(ePreProcess::Patch);
  m_States.Add<GStateTitle>(ePreProcess::Title);
  m_States.Add<GStateVersionInfo>(ePreProcess::VersionInfo);
}

void GPreProcessCtrl::Change(ePreProcess newState) {
  m_States.Change(
      newState, [](GPreProcessState& old) { old.OnEnd(); }, [](GPreProcessState& next) { next.OnBegin(); });
}

void GPreProcessCtrl::Update() {
  // Without a current state the step does nothing.
  if (GPreProcessState* state = GetState()) state->Update();
}
