/*
 * Brings the client to the pre-game chain along one of two paths, chosen by the logout flag. Both
 * run a task group of the same name, and its finish callback moves the chain to a step and then
 * reports the begin. A start enters at VersionInfo after the splash; a logout reloads the launcher
 * first and enters at Login.
 */
#include "startup/modes/GModeLogin.h"

#include "core/GLog.h"
#include "core/GTaskMgr.h"
#include "net/KavraEngine.h"
#include "player/GUserDataMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/GPreProcessCtrl.h"
#include "startup/modes/GTask_LauncherLoadingField.h"
#include "startup/modes/GTask_Splash.h"
#include "startup/GStartupWindows.h"
#include "core/GSingletoneMgr.h"
#include "presentation/camera/GGameCameraManager.h"

bool GModeLogin::IsLogout(const std::any& customData) {
  // The pointer form of any_cast yields null instead of throwing. It matches the exact type, so an
  // int of 1 also counts as no logout.
  if (const bool* flag = std::any_cast<bool>(&customData)) return *flag;
  return false;
}

void GModeLogin::OnBegin(const std::any& customData) {
  ReleaseUnusedAssets();
  GTaskMgr* tasks = GTaskMgr::Get();
  if (IsLogout(customData)) {
    // The camera object stays inactive from here until OnEnd activates it again.
    if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->gameObject()->SetActive(false);
    if (GUserDataMgr* user = GUserDataMgr::Get()) user->SetCurrentField(0, 0);
    GTaskGroup* group = tasks ? tasks->MakeTaskGroup(kGroupName, GStartupWindows::Get().LoadingPageProgress()) : nullptr;
    if (!group) return;  // a group of that name still runs: the change waits
    group->Begin();
    group->AddTaskAtLast(std::make_shared<GTask_LauncherLoadingField>());
    group->Play([this] { OnTaskLogout(); });
    return;
  }
  GTaskGroup* group = tasks ? tasks->MakeTaskGroup(kGroupName, nullptr) : nullptr;
  if (!group) return;
  group->Begin();
  group->AddTaskAtLast(std::make_shared<GTask_Splash>());
  group->Play([this] { OnTaskGameStart(); });
}

void GModeLogin::OnTaskGameStart() {
  GPreProcessCtrl::Get()->Change(ePreProcess::VersionInfo);
  ReportBegin();
}

// The login step comes after the windows, user data, resources and connection are gone, so that
// its panel does not open on the old session.
void GModeLogin::OnTaskLogout() {
  GStartupWindows::Get().RemoveWindowManagers();
  if (GUserDataMgr* user = GUserDataMgr::Get()) user->Close();
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->Reset();
  if (GMainModeMgr* modes = GMainModeMgr::Get()) modes->CleanupRes();
  if (KavraEngine* net = KavraEngine::Current()) net->Disconnect();
  GPreProcessCtrl::Get()->Change(ePreProcess::Login);
  ReportBegin();
}

void GModeLogin::OnEnd() {
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->gameObject()->SetActive(true);
  ReportEnd();
}
