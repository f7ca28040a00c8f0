#pragma once
// Handlers of the objects the server announces: create, update, remove and
// destroy, each message carrying objects of mixed kinds told apart by their
// 64-bit ids. Items go to the item store (GItemMgr); players, monsters, NPCs
// and minions to the world-object registry (GObjectMgr), the player's own
// character (the object id PLAYER_SELECT stored) becoming the avatar. Each
// object comes as a property bag copied onto its data record by name. Other
// kinds are skipped; an entry whose object is not there is skipped and the
// others are still applied. BATTLE_FIELD_MONSTER names the monsters a battle
// field preloads.
//
// UPDATE_OBJECT is bound to Handler_UpdateObject. Handler_GuildCreate declares
// the same op code (its wait rule lets a guild-creation request wait for it)
// and never runs from the table: while an UPDATE_OBJECT ends the wait of a
// GUILD_CREATE, Handler_UpdateObject shows the creation's result first.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_CreateObject, OperationCode::CREATE_OBJECT, false)
G_KAVRA_HANDLER(Handler_UpdateObject, OperationCode::UPDATE_OBJECT, false)
G_KAVRA_HANDLER(Handler_RemoveObject, OperationCode::REMOVE_OBJECT, false)
G_KAVRA_HANDLER(Handler_DestroyObject, OperationCode::DESTROY_OBJECT, false)
G_KAVRA_HANDLER(Handler_BattleFieldMonster, OperationCode::BATTLE_FIELD_MONSTER, false)

class Handler_GuildCreate : public KavraHandler {
  TCP_COMMAND_ATTRIBUTE(OperationCode::UPDATE_OBJECT, true, OperationCode::GUILD_CREATE)
 public:
  // The guild-creation result: the content error of a failure, or the
  // completion notice.
  static void ShowResult(int32_t returnCode);

 protected:
  bool OnHandle(KavraClient* peer, const KavraResponse& response) override;
};
