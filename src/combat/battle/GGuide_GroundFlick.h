#pragma once
// The choice of a place and a heading by a drag over the ground: the drag's
// start is the place, the direction from start to end the heading (degrees
// from +z towards +x). A drag's end answers; a time-out ends the choice
// without any answer.

#include "combat/battle/GGuideBase.h"
#include "masterdata/tables/DBC_Spell.h"

class GGuide_GroundFlick : public GGuideBase {
 public:
  DBC_Spell m_Info;
  engine::Vector3 StartPos;
  engine::Vector3 EndPos;

  GGuide_GroundFlick* Begin(const DBC_Spell& spell);
  void initVariable();
  void Update() override;
  void OnFlickStart(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  void OnFlickUpdate(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  void OnFlickEnd(engine::GameObject* pickedObj, const engine::Vector3& pickedPos);
  // A developer aid: a cube "START" at StartPos facing EndPos and a capsule
  // "END" at EndPos.
  void CreateTestObj();
};
