#pragma once
// The template name of an equipment piece by the wearer's job, the position
// and the item id: the item row's right or left template, the job's basic
// piece for id 0 (no basic booster).

#include <string>

#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "masterdata/types/Type_Job.h"

class DBC_Player;

class GAvatarPrefabUtil {
 public:
  static bool GetAvatarPrefabName(Type_Job job, Type_AvatarEquipPosition pos, int32_t itemId, std::string& name);
  static bool GetAvatarPrefabName(const DBC_Player& row, Type_AvatarEquipPosition pos, int32_t itemId,
                                  std::string& name);
  // The job's row has a basic piece for the position (weapons and body only).
  static bool HasDefaultPrefab(Type_Job job, Type_AvatarEquipPosition pos);
};
