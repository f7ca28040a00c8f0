#pragma once
// The choice of one ally (the avatar included) by a tap on a player: the
// allies in range glow green; the answer is the tapped ally's id, or on
// time-out the avatar's own id for the default Self.

#include <cstdint>
#include <vector>

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"

class GGuide_AllyTap : public GGuideBase {
 public:
  std::vector<uint64_t> m_PickedObjList;
  DBC_Spell m_Info;

  GGuide_AllyTap* Begin(const DBC_Spell& spell);
  void InitVariable();
  void Update() override;
  void OnAllySingle(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  void OnCardUseControlTargetID(uint64_t targetId) { SendTargetId(targetId); }
};
