#include "startup/GPreProcessCtrl.h"

#include "startup/GStateLogin.h"
#include "startup/GStatePatch.h"
#include "startup/GStateTitle.h"
#include "startup/GStateVersionInfo.h"

void GPreProcessCtrl::Init() {
  m_StateList.clear();
  m_CurrentState = nullptr;
  m_PreviousState = nullptr;
  Register<GStateLogin>(ePreProcess::Login);
  Register<GStatePatch>(ePreProcess::Patch);
  Register<GStateTitle>(ePreProcess::Title);
  Register<GStateVersionInfo>(ePreProcess::VersionInfo);
}

GPreProcessState* GPreProcessCtrl::GetState(ePreProcess type) const {
  auto it = m_StateList.find(type);
  return it == m_StateList.end() ? nullptr : it->second.get();
}

void GPreProcessCtrl::Change(ePreProcess newState) {
  GPreProcessState* state = GetState(newState);
  if (!state) return;
  m_PreviousStateType = m_CurrentStateType;
  m_PreviousState = m_CurrentState;
  if (m_CurrentState) m_CurrentState->OnEnd();
  m_CurrentStateType = newState;
  m_CurrentState = state;
  state->OnBegin();
}

void GPreProcessCtrl::Update() {
  if (m_CurrentState) m_CurrentState->Update();
}
