/*
 * Keeps its own copy of the opponent's record, so the caller's message need not outlive the call.
 */
#include "stage/entry/GArenaMgr.h"

void GArenaMgr::SetTargetData(const NDStageModeArenaPrepare* target) {
  if (target) m_TargetData = *target;
  else m_TargetData.reset();
}

void GArenaMgr::SetTargetName(const std::string& name) {
  if (!m_TargetData) m_TargetData.emplace();
  m_TargetData->Name = name;
}

std::string GArenaMgr::GetTargetName() const {
  // A record whose name is unset gives an empty string; the error text stands for a missing
  // record.
  return m_TargetData ? m_TargetData->Name.value_or(std::string()) : std::string("[T]ERROR");
}

void GArenaMgr::RefreshUI() const {
  if (m_Refresh) m_Refresh();
}
