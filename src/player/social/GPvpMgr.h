#pragma once
// GPvpMgr: the player detail of the current duel target, for the duel
// loading page and the other-player window. Replaced by each player-detail
// reply and each accepted duel; never cleared otherwise.

#include <cstdint>
#include <memory>
#include <string>

#include "core/GSingletoneByClass.h"
#include "masterdata/types/Type_EquipSlot.h"
#include "masterdata/types/Type_Job.h"
#include "net/protocol/records/LoginMessages.h"

class GPvpMgr : public GSingletoneByClass<GPvpMgr> {
 public:
  void SetTarget(std::shared_ptr<NDPlayerDetail> target) { Target = std::move(target); }
  const std::shared_ptr<NDPlayerDetail>& GetTarget() const { return Target; }
  uint32_t GetTargetPlayerId() const { return Target ? Target->PlayerId : 0; }
  std::string GetTargetName() const { return Target ? Target->Name : "[T]ERROR"; }
  int32_t GetTargetLevel() const { return Target ? Target->Level : 0; }
  Type_Job GetTargetJob() const { return Target ? static_cast<Type_Job>(Target->Job) : Type_Job::None; }
  int32_t GetTargetAvatar(Type_EquipSlot slot) const {
    if (!Target) return 0;
    switch (slot) {
      case Type_EquipSlot::AvatarWeapon: return Target->AvatarWeapon;
      case Type_EquipSlot::AvatarBody: return Target->AvatarArmor;
      case Type_EquipSlot::AvatarBooster: return Target->AvatarBooster;
      default: return 0;
    }
  }

 private:
  friend class GSingletoneByClass<GPvpMgr>;
  GPvpMgr() = default;
  std::shared_ptr<NDPlayerDetail> Target;
};
