/*
 * Sets up a projectile that flies from its owner's chest to a numbered socket and then keeps to
 * it. Create makes the one segment, Initialize selects it as current and InitPhase0 fills in its
 * movement data. InitPhase0 makes its checks before it writes to the segment, so a refused set-up
 * changes none of that data.
 */
#include "combat/projectiles/GProjectile_FrostDagger.h"

#include "combat/projectiles/GProjectileCtrl.h"
#include "core/GLog.h"
#include "engine/Transform.h"
#include "masterdata/types/Type_Job.h"
#include "masterdata/types/Type_Socket.h"
#include "world/objects/GCharacter.h"

bool GProjectile_FrostDagger::Create(eType type, const std::any& customData) {
  MakeCtrls(1);
  return GProjectile::Create(type, customData);
}

void GProjectile_FrostDagger::Initialize(int32_t index, float preInterval, const engine::Quaternion&,
                                         engine::GameObject* owner, OnCompletedFunc, std::any,
                                         const engine::Vector4&) {
  // The segment is selected and the fired one cleared before the checks, so both hold even when
  // InitPhase0 then refuses; its result is not passed on.
  if (!Ctrls.empty()) {
    CurCtrl = Ctrls.front().get();
    ShotedCtrl = nullptr;
  }
  InitPhase0(index, preInterval, owner);
}

bool GProjectile_FrostDagger::InitPhase0(int32_t index, float preInterval, engine::GameObject* owner) {
  if (!owner) {
    GLog::LogWarning("Need Owner");
    return false;
  }
  GCharacter* character = owner->GetComponent<GCharacter>();
  engine::GameObject* socket = nullptr;
  if (character) {
    if (character->GetJob() != Type_Job::Magician) {
      GLog::LogWarning("Only Magician Can Use FrostDagger.");
      return false;
    }
    // The index is added to the first socket's value, so the four socket values must be
    // consecutive: index 2 gives FrostBlade01 + 2. An index outside 0 to 3 leaves the socket null
    // and ends in the check below.
    if (index >= 0 && index <= 3)
      socket = character->GetSocketObj(static_cast<Type_Socket>(static_cast<int32_t>(Type_Socket::FrostBlade01) + index));
    else
      GLog::LogWarning("Frost Dagger's Index Range is 0~3.");
  }
  if (!socket) {
    GLog::LogWarning("Does Owner Need Components????");
    return false;
  }
  GProjectileCtrl* ctrl = SearchCtrl(0);
  if (!ctrl) {
    GLog::LogWarning("Projectile FrostDagger had no Ctrls.");
    return false;
  }
  ctrl->FollowTarget = socket;
  // The character is known to exist here, because a socket can only have been found through it.
  const engine::Vector3 chest = character->GetSocketWorldPos(Type_Socket::Chest);
  GMovementData& data = ctrl->Datas;
  if (!data.Actor) data.SetActor(this);
  data.SetOwner(owner, engine::Vector3::zero());
  if (ResourceGo) ResourceGo->transform()->SetPosition(chest);
  data.SetBaseData(data.Actor, eEaseType::Linear, 10, chest, socket->transform()->position(), std::any(), nullptr)
      .SetDuration(0.5f)
      .SetAutoRemove(false)
      .SetPreInterval(preInterval, true)
      .SetTarget(socket, engine::Vector3::zero())
      .SetFixedRot(engine::Quaternion::identity());
  return true;
}

bool GProjectile_FrostDagger::InitPhase1(engine::GameObject* owner, OnCompletedFunc proj, std::any data) {
  GProjectileCtrl* ctrl = SearchCtrl(1);
  if (!ctrl) {
    GLog::LogWarning("Projectile FrostDagger had no Ctrls.");
    return false;
  }
  GMovementData& d = ctrl->Datas;
  if (!d.Actor) d.SetActor(this);
  // Without a resource object the recorded start is the origin.
  const engine::Vector3 start = ResourceGo ? ResourceGo->transform()->position() : engine::Vector3::zero();
  d.SetOwner(owner, engine::Vector3::zero())
      .SetBaseData(d.Actor, eEaseType::InOutBack, 10, start, engine::Vector3::zero(), std::any(), nullptr)
      .SetAutoRemove(true)
      .SetUseCurTrans(true)
      .SetPreInterval(0, false)
      .SetAcceleration(0.5f)
      .SetCompletedFunc(std::move(proj), std::move(data));
  return true;
}
