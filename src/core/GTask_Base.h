#pragma once
// One step of a task group: its own routine does the work, and its weight is
// its share of the group's progress. The group calls DoTaskBefore, runs the
// routine on itself until it ends, then DoTaskAfter; while the routine runs the
// group calls Update every frame.

#include <functional>
#include <string>

#include "core/GTaskConstants.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class GTaskGroup;

class GTask_Base {
 public:
  using Enumerator_Func = std::function<engine::Routine()>;

  virtual ~GTask_Base() = default;

  virtual void DoTaskBefore() {}
  virtual void DoTaskAfter() {}
  virtual engine::Routine _DoTask() = 0;
  virtual void Update() {}
  // One line for diagnostics: the class name, "()" and the main parameter.
  virtual std::string DebugString() = 0;

  int TaskAmount() const { return m_TaskAmount; }
  void SetTaskAmount(int amount) { m_TaskAmount = amount; }

  int m_TaskAmount = GTaskConstants::DEFAULT_TASK_AMOUNT;
  // The group the task was added to; null once that group is gone.
  engine::Ref<GTaskGroup> OwnerGroup;
};
