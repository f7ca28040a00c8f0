/*
 * Shows two launcher panels in turn, then waits for the placement pre-load. Without a launcher no
 * panel changes, but both waits still run.
 */
#include "startup/modes/GTask_Splash.h"

#include "account/GTapjoyMgr.h"
#include "startup/GLauncherGameMgr.h"

namespace {
void Show(GLauncherGameMgr::ePreprocessType type) {
  if (GLauncherGameMgr* launcher = GLauncherGameMgr::Get()) launcher->Change(type, false);
}
}  // namespace

engine::Routine GTask_Splash::_DoTask() {
  Show(GLauncherGameMgr::ePreprocessType::Dorla);
  co_await engine::WaitForSeconds{kBrandSeconds};
  Show(GLauncherGameMgr::ePreprocessType::Tulvo);
  co_await engine::WaitForSeconds{kBrandSeconds};
  co_await GTapjoyMgr::Get()->PreLoadPlacement();
}
