#pragma once
// Characters that live outside the server's world and the object manager,
// made for whoever shows them (a window or a tool scene) and removed by it
// (Destroy of the object): the lobby player of the character screens, the
// field-move player and the simple NPC. Each is a new scene object at the
// scene root named after its class; one whose creation fails is destroyed at
// the end of the frame and none is returned. Main thread only.

#include <cstdint>
#include <memory>

#include "core/GSingletoneByClass.h"

class GFieldMovePlayer;
class GLobbyPlayer;
class GNpc;
struct GPlayerData;

class GSimplePlayerCreator : public GSingletoneByClass<GSimplePlayerCreator> {
 public:
  // A lobby model of the record: equipped, never spawned; none when the job
  // has no player row.
  GLobbyPlayer* CreateLobbyPlayer(const std::shared_ptr<GPlayerData>& data);
  // A spawned player held in its move state, without shadow. A record without
  // booster gets the job's default open-field booster written into it.
  GFieldMovePlayer* CreateFieldMovePlayer(const std::shared_ptr<GPlayerData>& data);
  // A field-move warrior named "0000" on booster 90001.
  GFieldMovePlayer* TestCreateFieldMovePlayer();
  // An NPC of that table row, spawned; none without a DBC_Npc row.
  GNpc* CreateSimpleNpc(int32_t npcTableId);

 private:
  friend class GSingletoneByClass<GSimplePlayerCreator>;
  GSimplePlayerCreator() = default;
};
