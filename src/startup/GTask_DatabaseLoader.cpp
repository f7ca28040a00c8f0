/*
 * Loads the start-up tables in one blocking call, then lets a frame pass before the task ends.
 */
#include "startup/GTask_DatabaseLoader.h"

#include "core/GTaskGroup.h"
#include "masterdata/preload/DBCPreLoader.h"

engine::Routine GTask_DatabaseLoader::_DoTask() {
  DBCPreLoader::LoadStartUp();
  co_await engine::NextFrame{};
}

void GTask_DatabaseLoader::OnProgressStep(float percent) {
  if (GTaskGroup* group = OwnerGroup.Get()) group->ChangeProgressValue(this, percent);
}
