#pragma once
// The choice of one minion (of either side) by a tap: the minions in range
// glow green, the chosen one yellow; on time-out a random minion of the field
// for the default RandomSummon.

#include <cstdint>
#include <vector>

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"

class GGuide_SummonTap : public GGuideBase {
 public:
  DBC_Spell m_Info;
  std::vector<uint64_t> m_PickedObjList;

  GGuide_SummonTap* Begin(const DBC_Spell& spell);
  void InitVariable();
  void Update() override;
  void OnSummonSingle(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  void OnCardUseControlTargetID(uint64_t targetId) { SendTargetId(targetId); }
};
