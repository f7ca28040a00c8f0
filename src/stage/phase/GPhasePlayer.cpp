/*
 * Start queues the database load and gives OnLoaded to the task group as its callback, since the
 * avatar's speeds come from a loaded table. Update does not wait for that load: once m_isStart is
 * set, it pushes the camera values whenever they differ from the last ones recorded.
 */
#include "stage/phase/GPhasePlayer.h"

#include <memory>

#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Player.h"
#include "net/protocol/GPlayerData.h"
#include "presentation/camera/GGameCameraManager.h"
#include "startup/GMainModeMgr.h"
#include "startup/GTask_DatabaseLoader.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"

namespace Phase {

namespace {
constexpr uint64_t kAvatarObjectId = 1;
}  // namespace

void GPhasePlayer::Start() {
  if (GMainModeMgr::IsSafe() && GMainModeMgr::Get()->IsGameMode()) {
    engine::Object::Destroy(gameObject());
    return;
  }
  m_isStart = true;
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(TaskGroupName(), nullptr);
  if (!group || !group->Begin()) return;
  group->AddTaskAtLast(std::make_shared<GTask_DatabaseLoader>());
  // Held weakly, because the component may be destroyed before the load calls back; the callback
  // then does nothing.
  engine::Ref<GPhasePlayer> self(this);
  group->Play([self] {
    if (GPhasePlayer* player = self.Get()) player->OnLoaded();
  });
}

void GPhasePlayer::OnLoaded() {
  auto data = std::make_shared<GPlayerData>();
  data->Job = 1;  // Warrior
  const engine::Vector3 pos = transform()->position();
  data->X = pos.x;
  data->Y = pos.y;
  data->Z = pos.z;
  data->Head = transform()->eulerAngles().y;
  data->Hp = 1000;
  // Without a row for this job, both speeds keep GPlayerData's own defaults.
  if (const DBC_Player* row = DBC_Player::First([&](const DBC_Player& r) { return r.Job == data->Job; })) {
    data->RunSpeed = row->OpenRunSpeed;
    data->WalkSpeed = row->WalkSpeed;
  }
  GObjectMgr* objects = GObjectMgr::Get();
  GAvatar* avatar = objects ? objects->CreateAvatar(kAvatarObjectId, data) : nullptr;
  if (GGameCameraManager* camera = GGameCameraManager::Get(); camera && avatar) camera->ChangeTarget(avatar, 0.15f);
}

void GPhasePlayer::Update() {
  if (!m_isStart) return;
  // Overwrites the authored vertical angle, so switching follow off leaves the last facing in
  // place.
  if (m_FollowCamera && GAvatar::IsCreated()) m_CameraPos.y = GAvatar::Get()->transform()->eulerAngles().y;
  // With the default values the first pass gets through, as 50 differs from the initial
  // m_LastUpdateFov of 0.
  if (m_CameraPos == m_LastUpdatePos && m_CameraFov == m_LastUpdateFov) return;
  m_LastUpdatePos = m_CameraPos;
  m_LastUpdateFov = m_CameraFov;
  if (GGameCameraManager* camera = GGameCameraManager::Get())
    camera->SetFieldCameraInfo(m_CameraPos, m_CameraPos, m_CameraFov, engine::Vector3::zero());
}

}  // namespace Phase
