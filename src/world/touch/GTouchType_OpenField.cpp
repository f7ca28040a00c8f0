/*
 * Turns a tap into one action chosen by the layer of the nearest picked object. The layer list
 * given at the begin and the branches of the tap must stay in step, since a layer that is picked
 * but has no branch does nothing. Units and portals go to a handler object, while the ground and
 * the field's buttons are dealt with here.
 */
#include "world/touch/GTouchType_OpenField.h"

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/widgets/Button.h"
#include "world/avatar/GAvatar.h"

void GTouchType_OpenField::OnBegin(OnDragStart dragStart, OnDrag drag, OnDragEnd dragEnd, OnClick click,
                                   OnPress press, OnToolTip toolTip) {
  GTouchType::OnBegin(std::move(dragStart), std::move(drag), std::move(dragEnd), std::move(click), std::move(press),
                      std::move(toolTip));
  SetPickableLayers({"Player", "Npc", "Monster", "PortalArea", "BG_Collision_Land", "3dUI"});
}

void GTouchType_OpenField::_OnDragStart() {
  engine::RaycastHit hit;
  GetNearestObj(hit, true);
}
void GTouchType_OpenField::_OnDrag() {
  engine::RaycastHit hit;
  GetNearestObj(hit, true);
}
void GTouchType_OpenField::_OnDragEnd() {
  engine::RaycastHit hit;
  GetNearestObj(hit, true);
}

void GTouchType_OpenField::_OnClick() {
  engine::RaycastHit hit;
  if (!GetNearestObj(hit, true)) return;
  engine::GameObject* picked = HitObject(hit);
  if (!picked) return;
  const int layer = picked->layer();
  auto is = [layer](const char* name) { return layer == engine::LayerMask::NameToLayer(name); };
  if (is("Player")) {
    m_Player.OnClick(picked);
  } else if (is("Npc")) {
    m_Npc.OnClick(picked);
  } else if (is("Monster")) {
    m_Monster.OnClick(picked);
  } else if (is("PortalArea")) {
    m_Portal.OnClick(picked);
  } else if (is("BG_Collision_Land")) {
    // The ground needs no handler: the hit point itself is the destination, and no arrival action
    // is passed.
    if (GAvatar::IsCreated()) GAvatar::Get()->MoveWait(hit.point);
  } else if (is("3dUI")) {
    // The button must sit on the picked object itself; a hit without one is ignored.
    if (engine::Button* button = picked->GetComponent<engine::Button>()) button->OnClick();
  }
}
