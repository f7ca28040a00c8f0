/*
 * Plays a task group holding a single task, the stage name of the user's current field.
 */
#include "stage/phase/Seq_ShowUIStageName.h"

#include <memory>

#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "player/GUserDataMgr.h"
#include "startup/GTask_StageName.h"

namespace Phase {

void Seq_ShowUIStageName::OnStateBegin() {
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup("Seq_ShowUIStageName", nullptr);
  // Without a group, or when Begin refuses, no title is shown.
  if (!group || !group->Begin()) return;
  GUserDataMgr* user = GUserDataMgr::Get();
  // Without user data the task gets field 0.
  group->AddTaskAtLast(std::make_shared<GTask_StageName>(user ? user->GetCurrentField() : 0));
  group->Play(nullptr);
}

}  // namespace Phase
