#pragma once
// The choice of one point on the ground by a tap: a point beyond the range is
// pulled onto the range circle (the click decal stays where the finger was);
// on time-out the spell's default names the point (the avatar's place, its
// front, the current target or a random point in range).

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"

class GGuide_GroundTap : public GGuideBase {
 public:
  DBC_Spell m_Info;

  GGuide_GroundTap* Begin(const DBC_Spell& spell);
  void InitVariable() {}
  void Update() override;
  void OnGroundSingle(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  void OnCardUseControlPostion(const engine::Vector3& point) { SendPosition(point, 0.0f); }
};
