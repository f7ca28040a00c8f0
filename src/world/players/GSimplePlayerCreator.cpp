/*
 * Makes stand-alone characters in two steps: a scene object is instantiated and offered the record
 * through Create, and on success the same record is applied with ChangeObjectData. The field-move
 * player gets extra set-up after that, and its test variant only fills a record and takes the same
 * path. Callers must be ready for a null result.
 */
#include "world/players/GSimplePlayerCreator.h"

#include "combat/GBattleConst.h"
#include "core/GUtil_Scene.h"
#include "masterdata/types/Type_Job.h"
#include "net/protocol/GPlayerData.h"
#include "startup/GPrefabTool.h"
#include "world/avatar/GFieldMovePlayer.h"
#include "world/avatar/GLobbyPlayer.h"
#include "world/movement/GMoveCtrl.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectResProxy.h"

namespace {

// A new object of the class created from the record; none (the object going
// at the end of the frame) when Create refuses it.
template <class T, class Data>
T* MakeCreated(const std::shared_ptr<Data>& data) {
  // The null parent puts the object at the scene root. It exists before Create judges the record,
  // which is why a refusal has to destroy it again.
  T* object = GPrefabTool::CreateInstance<T>(nullptr, "");
  if (!object->Create(data)) {
    GUtil::DestorySceneObject(object->gameObject());
    return nullptr;
  }
  return object;
}

// The cast accepts numbers that match no job, and these fall to the warrior's booster through the
// default case.
int32_t DefaultFieldMoveBooster(int32_t job) {
  GBattleConst* constants = GBattleConst::Get();
  switch (static_cast<Type_Job>(job)) {
    case Type_Job::Assassin: return constants->m_OpenFieldMoveBoosterAssasin;
    case Type_Job::Magician: return constants->m_OpenFieldMoveBoosterMagician;
    default: return constants->m_OpenFieldMoveBoosterWarrior;
  }
}

}  // namespace

GLobbyPlayer* GSimplePlayerCreator::CreateLobbyPlayer(const std::shared_ptr<GPlayerData>& data) {
  if (!data) return nullptr;
  GLobbyPlayer* player = MakeCreated<GLobbyPlayer>(data);
  if (!player) return nullptr;
  player->OnAllocItem();
  player->ChangeObjectData(data);
  return player;
}

GFieldMovePlayer* GSimplePlayerCreator::CreateFieldMovePlayer(const std::shared_ptr<GPlayerData>& data) {
  if (!data) return nullptr;
  GFieldMovePlayer* player = MakeCreated<GFieldMovePlayer>(data);
  if (!player) return nullptr;
  // Filled in before ChangeObjectData so that the applied record already names a booster. The
  // record is shared, so the caller sees the new value too; a booster that is already set, such as
  // 90001, is kept.
  if (data->AvatarBooster == 0) data->AvatarBooster = DefaultFieldMoveBooster(data->Job);
  player->ChangeObjectData(data);
  // The move type is set to None before the move state is forced, so the player shows its move
  // state with no move type selected.
  player->GetMoveCtrl()->Change(eMoveType::None);
  player->ForceMoveState();
  player->GetObjectRes()->ShowShadow(false);
  return player;
}

GFieldMovePlayer* GSimplePlayerCreator::TestCreateFieldMovePlayer() {
  auto data = std::make_shared<GPlayerData>();
  data->AvatarArmor = 0;
  // Being non-zero, this id keeps CreateFieldMovePlayer from putting in the warrior's default.
  data->AvatarBooster = 90001;
  data->AvatarWeapon = 0;
  data->Job = static_cast<int32_t>(Type_Job::Warrior);
  data->Name = "0000";
  data->Level = 1;
  data->Hp = 10000;
  return CreateFieldMovePlayer(data);
}

GNpc* GSimplePlayerCreator::CreateSimpleNpc(int32_t npcTableId) {
  std::shared_ptr<GNpcData> data = GNpc::IndexToNpcData(npcTableId);
  GNpc* npc = MakeCreated<GNpc>(data);
  if (!npc) return nullptr;
  npc->ChangeObjectData(data);
  return npc;
}
