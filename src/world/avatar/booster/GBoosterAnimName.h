#pragma once
// The clip names of one booster: "<the item's right template>_<motion>" for
// every motion, in value order; no names for an item without a row.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnumNames.h"

#define G_BOOSTER_ANIM_VALUES(X) \
  X(Stand_BoosterStart, 0) \
  X(Stand_BoosterEnd, 1) \
  X(Stand, 2) \
  X(Move, 3) \
  X(World_UI_Idle, 4) \
  X(eMax, 5)

class GBoosterAnimName {
 public:
  enum class eAnim : int32_t { G_BOOSTER_ANIM_VALUES(G_ENUM_X_ENUMERATOR) };

  void Init(int32_t tableId) { m_AnimNameList = BuildAnimList(tableId); }
  static std::vector<std::string> BuildAnimList(int32_t tableId);
  // The name of a motion; empty (with a warning) while the list is too short.
  std::string GetAnimName(eAnim anim) const;
  const std::vector<std::string>& GetAnimList() const { return m_AnimNameList; }

 private:
  std::vector<std::string> m_AnimNameList;
};
