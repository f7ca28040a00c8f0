/*
 * Does the world base's begin work, then reports from the finish callback of a group without
 * tasks, which is created without a progress target.
 */
#include "startup/modes/GModeIntroMovie.h"

#include "core/GTaskMgr.h"

void GModeIntroMovie::OnBegin(const std::any& customData) {
  GModeGameBase::OnBegin(customData);
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(kGroupName, nullptr);
  if (!group) return;
  group->Begin();
  group->Play([this] { OnTaskComplete(); });
}

void GModeIntroMovie::OnTaskComplete() {
  ReportBegin();
}

void GModeIntroMovie::OnEnd() {
  GModeGameBase::OnEnd();
  ReportEnd();
}
