/*
 * Looks up template names in two tables: the item row for a non-zero id, the job's player row for
 * id 0. The result tells failure from absence: false means an unknown job, position or item, while
 * true with an empty name means that there is no piece to load.
 */
#include "world/avatar/GAvatarPrefabUtil.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Player.h"

namespace {
const DBC_Player* JobRow(Type_Job job) {
  return DBC_Player::First([job](const DBC_Player& r) { return r.Job == static_cast<int32_t>(job); });
}
}  // namespace

bool GAvatarPrefabUtil::GetAvatarPrefabName(Type_Job job, Type_AvatarEquipPosition pos, int32_t itemId,
                                            std::string& name) {
  name.clear();
  // The row is needed even for a non-zero id, so an unknown job fails before the item table is
  // read.
  const DBC_Player* row = JobRow(job);
  if (!row) {
    GLog::LogWarning("GetAvatarPrefabName fail. {0}", job);
    return false;
  }
  return GetAvatarPrefabName(*row, pos, itemId, name);
}

bool GAvatarPrefabUtil::GetAvatarPrefabName(const DBC_Player& row, Type_AvatarEquipPosition pos, int32_t itemId,
                                            std::string& name) {
  name.clear();
  using P = Type_AvatarEquipPosition;
  if (pos != P::AvatarWeaponRight && pos != P::AvatarWeaponLeft && pos != P::AvatarBody && pos != P::AvatarBooster) {
    GLog::LogWarning("equip slot type is not support. {0}", pos);
    return false;
  }
  if (itemId != 0) {
    const DBC_Item* item = DBC_Item::GetById(itemId);
    if (!item) {
      GLog::LogWarning("DBC_Item find fail. {0}", itemId);
      return false;
    }
    // Only the left hand uses PrefabLeft, so one weapon id can give each hand its own template;
    // bodies and boosters take PrefabRight.
    name = pos == P::AvatarWeaponLeft ? item->PrefabLeft : item->PrefabRight;
    return true;
  }
  switch (pos) {
    case P::AvatarWeaponRight: name = row.BasicWeaponRight; break;
    case P::AvatarWeaponLeft: name = row.BasicWeaponLeft; break;
    case P::AvatarBody: name = row.BasicBody; break;
    // A booster with id 0 keeps the empty name and still returns true.
    default: break;
  }
  return true;
}

bool GAvatarPrefabUtil::HasDefaultPrefab(Type_Job job, Type_AvatarEquipPosition pos) {
  const DBC_Player* row = JobRow(job);
  if (!row) {
    GLog::LogWarning("HasDefaultPrefab fail. {0}", job);
    return false;
  }
  switch (pos) {
    case Type_AvatarEquipPosition::AvatarWeaponRight: return !row->BasicWeaponRight.empty();
    case Type_AvatarEquipPosition::AvatarWeaponLeft: return !row->BasicWeaponLeft.empty();
    case Type_AvatarEquipPosition::AvatarBody: return !row->BasicBody.empty();
    default: return false;
  }
}
