#pragma once
// The choice of one enemy by a tap: monsters in the monster fields, players
// in the duel fields (no touch at all elsewhere). The enemies in range glow
// red, the chosen one yellow; on time-out the answer is the current target or
// a random enemy, by the spell's default.

#include <cstdint>
#include <optional>
#include <vector>

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"
#include "world/touch/eTouchType.h"

class GGuide_EnemyTap : public GGuideBase {
 public:
  DBC_Spell m_Info;
  std::vector<uint64_t> m_PickedObjList;

  GGuide_EnemyTap* Begin(const DBC_Spell& spell);
  void InitVariable();
  void Update() override;
  void OnEnemySingle(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  void OnCardUseControlTargetID(uint64_t targetId) { SendTargetId(targetId); }

  // The touch type enemy guides pick with in the current mode; none in a mode
  // without enemy picking.
  static std::optional<eTouchType> EnemyTouchType();
};
