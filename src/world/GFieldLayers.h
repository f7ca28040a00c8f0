#pragma once
// The physics layers of the field scenes, named in the engine's layer table
// at start-up (field scenes give their objects these layer numbers). The code
// looks the layers up by name.

struct GFieldLayers {
  static constexpr int Player = 9;
  static constexpr int Npc = 10;
  static constexpr int Monster = 11;
  static constexpr int Minion = 12;
  static constexpr int PortalArea = 13;
  static constexpr int BG_Collision_Land = 14;
  static constexpr int BG_Collision_Wall = 15;
  static constexpr int BgBlend_Collision = 16;
  static constexpr int BG_Trigger = 17;
  static constexpr int UI3d = 18;  // "3dUI"

  // Names the layers in the current engine's table.
  static void Register();
};
