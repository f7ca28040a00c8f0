/*
 * Passes the tutorial graph's scene list, read when the task runs, to the shared cinema list
 * loader.
 */
#include "startup/modes/GTask_AssetBundleTutorialCinemaLoadingField.h"

#include "startup/modes/GTask_AssetBundleCinemaLoadingField.h"
#include "tutorial/GTutorialFrameMgr.h"

engine::Routine GTask_AssetBundleTutorialCinemaLoadingField::_DoTask() {
  co_await GTask_AssetBundleCinemaLoadingField::LoadCinemaList(Tutorial::GTutorialFrameMgr::Get()->GetPreLoadScene());
}
