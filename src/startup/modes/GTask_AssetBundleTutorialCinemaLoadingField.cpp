#include "startup/modes/GTask_AssetBundleTutorialCinemaLoadingField.h"

#include "core/GSeams.h"
#include "startup/modes/GTask_AssetBundleCinemaLoadingField.h"

engine::Routine GTask_AssetBundleTutorialCinemaLoadingField::_DoTask() {
  co_await GTask_AssetBundleCinemaLoadingField::LoadCinemaList(GSeams::Tutorial().GetPreLoadScene());
}
