/*
 * Switches the launcher to its login page, then plays a group without tasks whose completion does
 * nothing.
 */
#include "startup/GStateLogin.h"

#include "core/GTaskMgr.h"
#include "startup/GLauncherGameMgr.h"

void GStateLogin::OnBegin() {
  if (GLauncherGameMgr* launcher = GLauncherGameMgr::Get())
    launcher->Change(GLauncherGameMgr::ePreprocessType::Login, false);
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(kGroupName, nullptr);
  if (!group) return;
  group->Begin();
  group->Play([this] { OnTaskComplete(); });
}
