#pragma once
// Handlers of the login, the characters and the field entry: they carry the
// player from the game connection's login to a loaded field (LOGIN_RESULT,
// PLAYER_LIST, PLAYER_SELECT, LOAD_FIELD), create, delete and restore
// characters and buy character slots, leave the game or the character, move
// to another server node, and take the small account messages that go with
// them (stamina, currency audit, another player's details, system notices).
//
// They write the account and character store (GUserDataMgr), change the game
// mode (GMainModeMgr) and drive the automatic reconnection
// (GAutoReconnectMgr). A message whose record is missing, where the handler
// needs one, is logged and dropped (false) without touching any state.

#include <cstdint>
#include <string>

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_Test, OperationCode::Test, false)
G_KAVRA_HANDLER(Handler_CurrencyLog, OperationCode::CURRENCY_LOG, false)
G_KAVRA_HANDLER(Handler_GameExit, OperationCode::GAME_EXIT, false)
G_KAVRA_HANDLER(Handler_GameLogout, OperationCode::GAME_LOGOUT, false)
G_KAVRA_HANDLER(Handler_LoginResult, OperationCode::LOGIN_RESULT, true, OperationCode::LOGIN)
G_KAVRA_HANDLER(Handler_PlayerList, OperationCode::PLAYER_LIST, true)
G_KAVRA_HANDLER(Handler_PlayerSelect, OperationCode::PLAYER_SELECT, true)
G_KAVRA_HANDLER(Handler_PlayerCreate, OperationCode::PLAYER_CREATE, true)
G_KAVRA_HANDLER(Handler_PlayerDelete, OperationCode::PLAYER_DELETE, true)
G_KAVRA_HANDLER(Handler_PlayerDeleteCancen, OperationCode::PLAYER_DELETE_CANCEL, true)
G_KAVRA_HANDLER(Handler_PlayerAddSlot, OperationCode::PLAYER_ADD_SLOT, true)
// The field to load; it is also the answer that ends the wait of a leave of the battle field.
G_KAVRA_HANDLER(Handler_LoadField, OperationCode::LOAD_FIELD, true, OperationCode::LEAVE_BATTLE_FIELD)
G_KAVRA_HANDLER(Handler_PlayerDetail, OperationCode::PLAYER_DETAIL, true)
G_KAVRA_HANDLER(Handler_PlayerVp, OperationCode::PLAYER_VP, false)
G_KAVRA_HANDLER(Handler_SwitchServerReady, OperationCode::SWITCH_SERVER_READY, false)
G_KAVRA_HANDLER(Handler_SystemNotice, OperationCode::SYSTEM_NOTICE, false)

// The node address of a SWITCH_SERVER_READY is one the game connection can
// open: a dotted IPv4 address or a host name, and a port from 1 to 65535.
bool IsUsableNodeAddress(const std::string& nodeIp, int32_t port);
