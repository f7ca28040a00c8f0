#pragma once
// The choice of several allies, one tap each (an ally counts once); the list
// goes to the server when the last is chosen, or on time-out as chosen so far
// (the avatar alone for the default Self when nothing was chosen).

#include <cstdint>
#include <vector>

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"

class GGuide_AllyTap_Multi : public GGuideBase {
 public:
  int32_t m_MaxTarget = 0;
  std::vector<uint64_t> m_PickedObjList;
  DBC_Spell m_Info;

  GGuide_AllyTap_Multi* Begin(const DBC_Spell& spell);
  void InitVariable();
  void Update() override;
  void OnAllyMulti(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  void OnCardUseControlList(const std::vector<uint64_t>& targets) { SendTargetList(targets); }
};
