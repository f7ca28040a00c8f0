/*
 * Brings up a field with one local avatar. Start runs the login-mode start and plays a task group
 * whose completion calls OnTaskComplete, which makes the avatar, targets the camera and shows the
 * window. Update sends the camera values on when they change; it waits only for m_isStart, so it
 * can run before the avatar exists. OnEnable and OnDisable take and give back the camera under the
 * same game object.
 */
#include "presentation/devtools/GFieldTester.h"

#include <memory>

#include "core/GLog.h"
#include "core/GSeams.h"
#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "presentation/GPresentationWindows.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GMainModeMgr.h"
#include "startup/GModeStartMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"

namespace {
constexpr uint32_t kTesterPlayerId = 1;
constexpr int32_t kWarrior = 1;
}  // namespace

void GFieldTester::Start() {
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsGameMode()) {
    engine::Object::Destroy(gameObject());
    return;
  }
  m_isStart = true;
  IsFieldStartRun = true;
  if (GLog* log = GLog::Get()) log->SetEnable(false);
  if (GModeStartMgr* start = GModeStartMgr::Get()) start->LoginModeStart();
  GTaskMgr* tasks = GTaskMgr::Get();
  // No task is added to the group, so it serves only to call OnTaskComplete. Without a group no
  // avatar is made, though Update still runs.
  GTaskGroup* group = tasks ? tasks->MakeTaskGroup("GFieldTester", nullptr) : nullptr;
  if (group && group->Begin()) group->Play([this] { OnTaskComplete(); });
}

void GFieldTester::OnEnable() {
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->SetEnableCamera(true, gameObject(), 50);
}

void GFieldTester::OnDisable() {
  if (GGameCameraManager::IsSafe()) GGameCameraManager::Get()->RestoreCameraStete(gameObject());
  IsFieldStartRun = false;
}

void GFieldTester::Update() {
  if (!m_isStart) return;
  // The y of m_CameraPos is a heading, not a height: it takes the avatar's turn about the vertical
  // axis.
  if (m_FollowCamera && GAvatar::IsCreated()) m_CameraPos.y = GAvatar::Get()->transform()->eulerAngles().y;
  // m_LastUpdateFov starts at 0 and m_CameraFov at 60, so the first pass sends the default values
  // too.
  if (m_CameraPos == m_LastUpdatePos && m_CameraFov == m_LastUpdateFov && m_CameraOffset == m_LastCameraOffset) return;
  m_LastUpdatePos = m_CameraPos;
  m_LastUpdateFov = m_CameraFov;
  m_LastCameraOffset = m_CameraOffset;
  if (GGameCameraManager* camera = GGameCameraManager::Get())
    camera->SetFieldCameraInfo(m_CameraPos, m_CameraPos, m_CameraFov, m_CameraOffset);
}

void GFieldTester::OnTaskComplete() {
  auto data = std::make_shared<GPlayerData>();
  const engine::Vector3 pos = transform()->position();
  data->ObjectId = ObjectGuid(kTesterPlayerId, HighId::Player).Full;
  data->Job = kWarrior;
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  data->Head = 0;
  GObjectMgr* objects = GObjectMgr::Get();
  GAvatar* avatar = objects ? objects->CreateAvatar(data->ObjectId, data) : nullptr;
  // Without an avatar the camera keeps its target, but the window and environment below are still
  // set up.
  GGameCameraManager* camera = avatar ? GGameCameraManager::Get() : nullptr;
  if (camera) camera->ChangeTarget(avatar, 0.15f);
  GPresentationWindows::Get().ShowFieldTester();
  if (GSceneSettingMgr* settings = GSceneSettingMgr::Get()) settings->SetSceneEnvironment();
}
