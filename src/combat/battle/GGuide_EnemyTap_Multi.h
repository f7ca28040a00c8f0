#pragma once
// The choice of several enemies, one tap each, picked in the modes of the
// single enemy guide. Each tap marks the unit for the card; for EnemyTab an
// enemy counts once, for MultipleEnemyTab it may be chosen again and again.
// The list goes to the server when the last is chosen, or on time-out as
// chosen so far (when nothing was chosen: the current target, or draws among
// the living enemies with repeats, by the spell's default).

#include <cstdint>
#include <vector>

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"

class GGuide_EnemyTap_Multi : public GGuideBase {
 public:
  int32_t m_MaxTarget = 0;
  DBC_Spell m_Info;
  std::vector<uint64_t> m_PickedObjList;

  GGuide_EnemyTap_Multi* Begin(const DBC_Spell& spell);
  void InitVariable();
  void Update() override;
  void OnEnemyMulti(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  void OnCardUseControlList(const std::vector<uint64_t>& targets) { SendTargetList(targets); }
};
