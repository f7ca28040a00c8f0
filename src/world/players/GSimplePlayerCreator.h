#pragma once
// Characters that live outside the server's world and the object manager,
// made for whoever shows them (a window or a tool scene) and removed by it:
// for now the simple NPC. Each is a new scene object at the scene root named
// after its class; one whose creation fails is destroyed at the end of the
// frame and none is returned. Main thread only.

#include <cstdint>

#include "core/GSingletoneByClass.h"

class GNpc;

class GSimplePlayerCreator : public GSingletoneByClass<GSimplePlayerCreator> {
 public:
  // An NPC of that table row, spawned; none without a DBC_Npc row.
  GNpc* CreateSimpleNpc(int32_t npcTableId);

 private:
  friend class GSingletoneByClass<GSimplePlayerCreator>;
  GSimplePlayerCreator() = default;
};
