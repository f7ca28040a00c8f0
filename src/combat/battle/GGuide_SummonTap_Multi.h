#pragma once
// The choice of several minions, one tap each (a minion counts once), each
// chosen one outlined yellow; the list goes to the server when the last is
// chosen, or on time-out as chosen so far (one random minion for the default
// RandomSummon when nothing was chosen).

#include <cstdint>
#include <vector>

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"

class GGuide_SummonTap_Multi : public GGuideBase {
 public:
  int32_t m_MaxTarget = 0;
  DBC_Spell m_Info;
  std::vector<uint64_t> m_PickedObjList;

  GGuide_SummonTap_Multi* Begin(const DBC_Spell& spell);
  void InitVariable();
  void Update() override;
  void OnSummonMulti(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  void OnCardUseControlList(const std::vector<uint64_t>& targets) { SendTargetList(targets); }
};
