/*
 * Gates the start on the version file's values, then queues the loading steps as one task group
 * whose completion requests the patch state. The order of the tasks matters, since the patch list
 * names the master-data bundles and the table pre-load needs the database opened from them. When a
 * check stops the client, the group stays unplayed and the message box's OK handler quits.
 */
#include "startup/GStateTitle.h"

#include <charconv>
#include <cctype>

#include "core/GLog.h"
#include "core/GTaskMgr.h"
#include "core/GTask_Waiting.h"
#include "engine/Application.h"
#include "net/GAlertMessageBoxMgr.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GLauncherGameMgr.h"
#include "startup/GPreProcessCtrl.h"
#include "startup/GTask_AssetBundleInit.h"
#include "startup/GTask_AssetBundlePatchInfo.h"
#include "startup/GTask_DatabaseLoader.h"
#include "startup/GTask_PreDataDownload.h"
#include "startup/GameVersions.h"

std::string GStateTitle::LocalClientVerstion() {
  std::string v = GameVersions::GetClientVersion();
  // The empty test comes first because substr(1) on an empty string throws std::out_of_range.
  return v.empty() ? v : v.substr(1);
}

std::optional<double> GStateTitle::ParseVersion(const std::string& text) {
  // Digits, optionally a point and more digits: no sign, exponent or spaces.
  bool digits = false, point = false;
  for (char c : text) {
    // A point needs a digit before it, so ".5" is refused here, as is the second point of "1.2.3".
    // The cast matters because isdigit is undefined for negative char values.
    if (std::isdigit(static_cast<unsigned char>(c))) digits = true;
    else if (c == '.' && !point && digits) point = true;
    else return std::nullopt;
  }
  // Refuses "5." and the empty text; for the latter, digits is still false, so back() is not
  // called on an empty string.
  if (!digits || text.back() == '.') return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void GStateTitle::OnBegin() {
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(kGroupName, nullptr);
  if (!group) return;
  group->Begin();
  auto* mgr = AssetBundles::GAssetBundleMgr::Get();
  if (mgr->m_TargetResouces) {
    group->AddTaskAtLast(std::make_shared<GTask_DatabaseLoader>());
    group->AddTaskAtLast(std::make_shared<GTask_Waiting>());
    group->Play([this] { OnTaskComplete(); });
    return;
  }
  if (!mgr->m_ClientVersion.empty()) {
    std::optional<double> server = ParseVersion(mgr->m_ClientVersion);
    std::optional<double> local = ParseVersion(LocalClientVerstion());
    if (!server) GLog::LogWarning("The patch server's client version is not a number: {0}", mgr->m_ClientVersion);
    // Numbers are compared, not texts, so "1.0" matches "1.00". Any difference stops the client,
    // even a local version above the server's, and so does a local version that does not parse.
    if (!server || !local || *server != *local) {
      GAlertMessageBoxMgr::Get()->Show(MessageBoxType::Only_OK, GLauncherGameMgr::kMessageTitle, kNewVersionText,
                                       [this] { OnNewVersion(); });
      return;
    }
    // Reached only with matching versions, so an outdated client gets the update text even during
    // maintenance.
    if (mgr->m_ServerCheck != 0) {
      const std::string text = mgr->m_ServerCheckMessage.empty() ? kServerCheckText : mgr->m_ServerCheckMessage;
      GAlertMessageBoxMgr::Get()->Show(MessageBoxType::Only_OK, GLauncherGameMgr::kMessageTitle, text,
                                       [this] { OnServerCheck(); });
      return;
    }
  }
  group->AddTaskAtLast(std::make_shared<GTask_AssetBundleInit>());
  group->AddTaskAtLast(std::make_shared<GTask_AssetBundlePatchInfo>());
  group->AddTaskAtLast(std::make_shared<GTask_PreDataDownload>());
  group->AddTaskAtLast(std::make_shared<GTask_DatabaseLoader>());
  group->Play([this] { OnTaskComplete(); });
}

void GStateTitle::OnNewVersion() {
  const std::string& url = AssetBundles::GAssetBundleMgr::Get()->m_PackageUrl;
  // The address comes from the patch server: only a web address goes to the
  // platform's opener (it refuses anything else).
  if (!url.empty()) engine::Application::OpenURL(url);
  engine::Application::Quit();
}

void GStateTitle::OnServerCheck() { engine::Application::Quit(); }

void GStateTitle::OnTaskComplete() { GPreProcessCtrl::Get()->Change(ePreProcess::Patch); }
