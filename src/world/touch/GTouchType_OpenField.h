#pragma once
// The open field's touch type: a tap picks the nearest object other than the
// avatar and, by its layer, walks to another player, an NPC, a monster or a
// portal (acting on arrival), walks to a point of the ground (the click move),
// or clicks a button placed in the field ("3dUI"). Drags do nothing; press
// and tooltip go to their bound callbacks.

#include "world/touch/GTouchType.h"
#include "world/touch/GTouch_Monster.h"
#include "world/touch/GTouch_Npc.h"
#include "world/touch/GTouch_Player.h"
#include "world/touch/GTouch_Portal.h"

class GTouchType_OpenField : public GTouchType {
 public:
  void OnBegin(OnDragStart dragStart, OnDrag drag, OnDragEnd dragEnd, OnClick click, OnPress press,
               OnToolTip toolTip) override;
  void _OnDragStart() override;
  void _OnDrag() override;
  void _OnDragEnd() override;
  void _OnClick() override;

 private:
  GTouch_Monster m_Monster;
  GTouch_Npc m_Npc;
  GTouch_Player m_Player;
  GTouch_Portal m_Portal;
};
