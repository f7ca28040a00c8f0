#pragma once
// A named list of tasks run one after another as a routine on the group's own
// scene object, reporting weighted progress to a GProgressPrint.
//
//   GTaskGroup* g = GTaskMgr::Get()->MakeTaskGroup("Load", print);
//   g->Begin();
//   g->AddTaskAtLast(std::make_shared<GTask_WaitTime>(1.0f));
//   g->Play([] { ... });
//
// The printer gets 0 when the run starts, after each task the share of the
// weight of the tasks ended so far (1 when every weight is 0), and 1 at the
// finish. The group then waits one frame in Finish, returns to None, is removed
// from the manager (its object destroyed at the end of the frame) and calls the
// finish callback, so a group plays once. Tasks added while it runs are run in
// order, but their weights are not in the total. Clear stops the group wherever
// it is without calling the callback.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/GProgressPrint.h"
#include "core/GTask_Base.h"
#include "engine/Component.h"

class GTaskGroup : public engine::Behaviour {
 public:
#define G_GTASK_GROUP_E_STATE_VALUES(X) \
  X(None, 0)                            \
  X(Begin, 1)                           \
  X(Doing, 2)                           \
  X(Finish, 3)
  G_ENUM_MEMBER(eState, int32_t, G_GTASK_GROUP_E_STATE_VALUES)

  // Empties the lists unless the group runs; true in any case.
  bool Begin();
  bool AddTaskAtLast(std::shared_ptr<GTask_Base> func);
  // Right behind the running task, else first.
  bool AddTaskAtFirst(std::shared_ptr<GTask_Base> func);
  // Right behind the running task, else last.
  bool AddTaskAtNext(std::shared_ptr<GTask_Base> func);
  bool InsertTaskAtNext(const std::shared_ptr<GTask_Base>& targetTask, std::shared_ptr<GTask_Base> func);
  // Refused while the group runs.
  bool Play(std::function<void()> onFinish);
  // Stops the group's routines (its own and its tasks'); false when it was None.
  bool Clear();
  // A task's progress within itself.
  void ChangeProgressValue(GTask_Base* target, float percent);
  void SetProgress(float percent);
  bool CanAddTask() const { return m_CurrentState == eState::Begin || m_CurrentState == eState::Doing; }

  void Update() override;

  eState m_CurrentState = eState::None;
  std::vector<std::shared_ptr<GTask_Base>> AddTaskList;     // the running task stays first until it ends
  std::vector<std::shared_ptr<GTask_Base>> FinishTaskList;  // in the order they ended
  std::function<void()> m_onFinish;
  std::shared_ptr<GProgressPrint> ProgressPrint;
  std::shared_ptr<GTask_Base> CurrentTask;
  std::string Name;
  int TotalAmount = 0;
  int CompleteAmount = 0;

 private:
  bool RefuseInFinish(const char* operation, GTask_Base* task);
  float Share(float amount) const;
  void Output(float value);
  engine::Routine Run();
};
