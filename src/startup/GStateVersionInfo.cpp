/*
 * Switches the launcher to its title panel, then runs the version fetch as a one-task group whose
 * completion requests the title state. With local resources that state is requested at once, and
 * the group is left without tasks and unplayed.
 */
#include "startup/GStateVersionInfo.h"

#include "core/GTaskMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GPreProcessCtrl.h"
#include "startup/GTask_AssetBundleVersionInfo.h"

void GStateVersionInfo::OnBegin() {
  if (GLauncherGameMgr* launcher = GLauncherGameMgr::Get())
    launcher->Change(GLauncherGameMgr::ePreprocessType::Title, false);
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(kGroupName, nullptr);
  if (!group) return;
  group->Begin();
  if (AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces) {
    OnTaskComplete();
    return;
  }
  group->AddTaskAtLast(std::make_shared<GTask_AssetBundleVersionInfo>());
  group->Play([this] { OnTaskComplete(); });
}

void GStateVersionInfo::OnTaskComplete() { GPreProcessCtrl::Get()->Change(ePreProcess::Title); }
