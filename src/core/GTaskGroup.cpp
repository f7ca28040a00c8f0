/*
 * Keeps a queue of tasks and works it off in one coroutine: Play starts Run, which awaits the
 * front task's routine, moves the task to the finished list and repeats until the queue is empty.
 * The adding methods edit that same queue, also during a run. Update passes the frame on to the
 * running task, and progress goes out through ProgressPrint when one is set.
 */
#include "core/GTaskGroup.h"

#include <algorithm>

#include "core/GLog.h"
#include "core/GTaskMgr.h"

G_ENUM_TABLE(GTaskGroup::eState, G_GTASK_GROUP_E_STATE_VALUES)

bool GTaskGroup::Begin() {
  // A running group keeps its lists, since Run is still working through them.
  if (m_CurrentState == eState::Doing) return true;
  AddTaskList.clear();
  FinishTaskList.clear();
  CurrentTask = nullptr;
  m_CurrentState = eState::Begin;
  return true;
}

bool GTaskGroup::RefuseInFinish(const char* operation, GTask_Base* task) {
  // Tasks such as GTask_EnumeratorFunc check their owner before they run anything, so it is set on
  // adding.
  if (task) task->OwnerGroup = this;
  if (m_CurrentState != eState::Finish) return false;
  GLog::LogTask("GTaskGroup::{0} <  m_CurrentState is {1}!!!! >", operation, m_CurrentState);
  return true;
}

bool GTaskGroup::AddTaskAtLast(std::shared_ptr<GTask_Base> func) {
  if (!func || RefuseInFinish("AddTaskAtLast", func.get())) return false;
  AddTaskList.push_back(std::move(func));
  return true;
}

bool GTaskGroup::AddTaskAtFirst(std::shared_ptr<GTask_Base> func) {
  if (!func || RefuseInFinish("AddTaskAtFirst", func.get())) return false;
  // With A running and B waiting, [A, B] becomes [A, new, B]; with nothing running the new task
  // goes to index 0.
  const size_t at = CurrentTask && !AddTaskList.empty() ? 1 : 0;
  AddTaskList.insert(AddTaskList.begin() + static_cast<std::ptrdiff_t>(at), std::move(func));
  return true;
}

bool GTaskGroup::AddTaskAtNext(std::shared_ptr<GTask_Base> func) {
  if (!func || RefuseInFinish("AddTaskAtNext", func.get())) return false;
  if (CurrentTask && !AddTaskList.empty())
    AddTaskList.insert(AddTaskList.begin() + 1, std::move(func));
  else
    AddTaskList.push_back(std::move(func));
  return true;
}

bool GTaskGroup::InsertTaskAtNext(const std::shared_ptr<GTask_Base>& targetTask, std::shared_ptr<GTask_Base> func) {
  if (!func || RefuseInFinish("InsertTaskAtNext", func.get())) return false;
  // Ended tasks have left this list, so the target must be waiting or running.
  auto it = std::find(AddTaskList.begin(), AddTaskList.end(), targetTask);
  if (!targetTask || it == AddTaskList.end()) {
    GLog::LogTask("GTaskGroup::InsertTaskAtNext <  targetTask find failed!!! >");
    return false;
  }
  AddTaskList.insert(it + 1, std::move(func));
  return true;
}

bool GTaskGroup::Play(std::function<void()> onFinish) {
  if (m_CurrentState == eState::Doing) {
    GLog::LogTask("GTaskGroup::Play <  m_CurrentState is {0}!!!! >", m_CurrentState);
    return false;
  }
  m_onFinish = std::move(onFinish);
  StartCoroutine(Run());
  return true;
}

bool GTaskGroup::Clear() {
  // The routine stops before the lists are emptied, so the code after Run's loop, with the
  // callback, is not reached.
  StopAllCoroutines();
  AddTaskList.clear();
  FinishTaskList.clear();
  CurrentTask = nullptr;
  if (m_CurrentState == eState::None) return false;
  m_CurrentState = eState::None;
  return true;
}

float GTaskGroup::Share(float amount) const {
  // With every weight 0 there is nothing to share: the work done is the whole.
  if (TotalAmount <= 0) return 1.0f;
  return amount / static_cast<float>(TotalAmount);
}

void GTaskGroup::ChangeProgressValue(GTask_Base* target, float percent) {
  if (!target || !ProgressPrint) return;
  // Example: total 2000, 1000 complete, a task of weight 500 at 0.5 gives (1000 + 250) / 2000 =
  // 0.625.
  ProgressPrint->Output(Share(static_cast<float>(CompleteAmount) + static_cast<float>(target->m_TaskAmount) * percent));
}

void GTaskGroup::SetProgress(float percent) { Output(percent); }

void GTaskGroup::Output(float value) {
  if (ProgressPrint) ProgressPrint->Output(value);
}

void GTaskGroup::Update() {
  if (CurrentTask) CurrentTask->Update();
}

engine::Routine GTaskGroup::Run() {
  m_CurrentState = eState::Doing;
  CurrentTask = nullptr;
  for (const auto& task : AddTaskList) TotalAmount += task->m_TaskAmount;
  Output(0.0f);
  CompleteAmount = 0;
  FinishTaskList.clear();

  for (;;) {
    if (AddTaskList.empty()) {
      Output(1.0f);
      CompleteAmount = TotalAmount;
      // From here on RefuseInFinish turns new tasks away, as the loop will not look at the list
      // again.
      m_CurrentState = eState::Finish;
      co_await engine::NextFrame{};
      break;
    }
    // This copy keeps the task alive across the await, even if the list is changed meanwhile.
    std::shared_ptr<GTask_Base> task = AddTaskList.front();
    CurrentTask = task;
    task->DoTaskBefore();
    // The task's routine runs as part of the group's: its first step at once, and
    // the group goes on in the very frame it ends; stopping the group stops it.
    co_await task->_DoTask();
    task->DoTaskAfter();
    Output(Share(static_cast<float>(CompleteAmount + task->m_TaskAmount)));
    CompleteAmount += task->m_TaskAmount;
    FinishTaskList.push_back(task);
    // Searched for instead of dropping the front, because the list may have changed while the task
    // ran.
    if (auto it = std::find(AddTaskList.begin(), AddTaskList.end(), task); it != AddTaskList.end())
      AddTaskList.erase(it);
    CurrentTask = nullptr;
  }

  AddTaskList.clear();
  FinishTaskList.clear();
  CurrentTask = nullptr;
  m_CurrentState = eState::None;
  std::function<void()> onFinish = m_onFinish;
  // Leaving the registry before the callback frees the name, so the callback can make a new group
  // under it.
  if (GTaskMgr* mgr = GTaskMgr::Get()) mgr->RemoveGroup(this);
  if (onFinish) onFinish();
}
