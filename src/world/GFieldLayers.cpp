/*
 * Writes the name of each field layer number into the engine's layer table, which has to happen
 * before code looks a layer up by name.
 */
#include "world/GFieldLayers.h"

#include "engine/LayerMask.h"

void GFieldLayers::Register() {
  engine::LayerMask::SetLayerName(Player, "Player");
  engine::LayerMask::SetLayerName(Npc, "Npc");
  engine::LayerMask::SetLayerName(Monster, "Monster");
  engine::LayerMask::SetLayerName(Minion, "Minion");
  engine::LayerMask::SetLayerName(PortalArea, "PortalArea");
  engine::LayerMask::SetLayerName(BG_Collision_Land, "BG_Collision_Land");
  engine::LayerMask::SetLayerName(BG_Collision_Wall, "BG_Collision_Wall");
  engine::LayerMask::SetLayerName(BgBlend_Collision, "BgBlend_Collision");
  engine::LayerMask::SetLayerName(BG_Trigger, "BG_Trigger");
  // The name differs from the constant because a C++ identifier cannot start with a digit.
  engine::LayerMask::SetLayerName(UI3d, "3dUI");
}
