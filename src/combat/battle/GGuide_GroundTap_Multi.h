#pragma once
// The choice of several points on the ground, one tap each, clamped to the
// range like the single ground guide. The answer record holds one place, so
// the server hears the first point chosen (or, on time-out without any, the
// default point of the single ground guide).

#include <cstdint>
#include <vector>

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"

class GGuide_GroundTap_Multi : public GGuideBase {
 public:
  int32_t m_MaxTarget = 0;
  DBC_Spell m_Info;
  std::vector<engine::Vector3> m_PickedPosList;

  GGuide_GroundTap_Multi* Begin(const DBC_Spell& spell);
  void InitVariable() { m_PickedPosList = {}; }
  void Update() override;
  void OnGroundMulti(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  // Sends the first point of the list as the record's place (nothing for none).
  void OnCardUseControlPostionList();
};
