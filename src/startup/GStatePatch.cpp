/*
 * Chooses between loading the bundles and downloading them, and runs the choice as a one-task
 * group behind the patch panel. OnBegin sums the changed bytes first; over mobile data the choice
 * waits for the message box's answer. Both paths, like the shortcut for local resources, end in
 * OnTaskComplete, which requests the login state.
 */
#include "startup/GStatePatch.h"

#include <limits>

#include "account/GTapjoyMgr.h"
#include "core/GFormat.h"
#include "core/GTaskMgr.h"
#include "core/GUtil_Prefs.h"
#include "core/GUtil_Text.h"
#include "engine/Application.h"
#include "net/GAlertMessageBoxMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GPreProcessCtrl.h"
#include "startup/GTask_ResouceDown.h"
#include "startup/GTask_ResouceInit.h"
#include "net/GGameEvents.h"

void GStatePatch::OnBegin() {
  GTapjoyMgr::Get()->ShowAppLaunch(nullptr);
  if (AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces) {
    OnTaskComplete();
    return;
  }
  PatchCheck();
  // With no bytes to fetch, the bundles are only loaded, and the network question is skipped.
  if (m_PatchTotalSize <= 0) {
    OnTaskPatchInit();
    return;
  }
  // Only a carrier network asks first; every other reachability value goes straight to the
  // download.
  if (engine::Application::internetReachability() != engine::NetworkReachability::ReachableViaCarrierDataNetwork) {
    OnTaskPatchDown();
    return;
  }
  const std::string text = GFormat::Format(kMobileDataText, GUtil::ByteCalculation(m_PatchTotalSize));
  GAlertMessageBoxMgr::Get()->Show(
      MessageBoxType::OK_Cancel, GLauncherGameMgr::kMessageTitle, text, [this] { OnTaskPatchDown(); },
      [this] { OnResultCancel(); });
}

void GStatePatch::PatchCheck() {
  int64_t size = 0;
  AssetBundles::GAssetBundleMgr::Get()->GetChangedBundles(size);
  // The sum saturates: a total past the int64 range becomes its maximum instead of wrapping to a
  // negative number, which OnBegin would take as nothing to download.
  if (__builtin_add_overflow(m_PatchTotalSize, size, &m_PatchTotalSize))
    m_PatchTotalSize = std::numeric_limits<int64_t>::max();
}

void GStatePatch::PlayPatchGroup(bool noDownload) {
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(kGroupName, nullptr);
  if (!group) return;
  group->Begin();
  if (GLauncherGameMgr* launcher = GLauncherGameMgr::Get())
    launcher->Change(GLauncherGameMgr::ePreprocessType::Patch, noDownload);
  if (noDownload)
    group->AddTaskAtLast(std::make_shared<GTask_ResouceInit>());
  else
    group->AddTaskAtLast(std::make_shared<GTask_ResouceDown>());
  group->Play([this] { OnTaskComplete(); });
}

void GStatePatch::OnTaskPatchDown() { PlayPatchGroup(false); }

void GStatePatch::OnTaskPatchInit() { PlayPatchGroup(true); }

void GStatePatch::OnTaskComplete() {
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  // The list is saved only when every bundle of it arrived: a failed bundle is
  // fetched again on the next start instead of being taken as current.
  if (!mgr->m_TargetResouces) mgr->SaveLocalPatchInfoIfComplete();
  // The saved flag keeps the milestone from being published again on later starts; a run with
  // local resources also passes here and sets it.
  if (GUtil_Prefs::GetInt(kDownLoadCompletePref, 0) == 0) {
    GUtil_Prefs::SetInt(kDownLoadCompletePref, 1);
    GEventHub::Publish(GameEvent::Milestone{GameEvent::eMilestone::DownloadComplete});
  }
  GPreProcessCtrl::Get()->Change(ePreProcess::Login);
}

void GStatePatch::OnResultCancel() { engine::Application::Quit(); }
