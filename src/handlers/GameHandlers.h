#pragma once
// Handlers of the game frame of a card battle: its start, the starting cards,
// the target the server chose and the result. The start tells the card window
// and puts the battle into the wait for the player; the result goes to the
// current game mode (which drops it outside a combat field), with or without
// a record. The failure notice and the replies to the deck show, deck choice
// and give-up requests are bound only so that they are consumed (the give-up
// reply ends the wait of a result request). No handler here reads the return
// code.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_GameStart, OperationCode::GAME_START, false)
G_KAVRA_HANDLER(Handler_GameFail, OperationCode::GAME_FAIL, false)
G_KAVRA_HANDLER(Handler_GameResult, OperationCode::GAME_RESULT, false)
G_KAVRA_HANDLER(Handler_GameGiveUp, OperationCode::GAME_GIVEUP, true, OperationCode::GAME_RESULT)
G_KAVRA_HANDLER(Handler_GameDeckShow, OperationCode::GAME_DECK_SHOW, false)
G_KAVRA_HANDLER(Handler_GameDeckChoice, OperationCode::GAME_DECK_CHOICE, false)
G_KAVRA_HANDLER(Handler_GameCardList, OperationCode::GAME_CARD_LIST, false)
G_KAVRA_HANDLER(Handler_GameSelectTarget, OperationCode::GAME_SELECT_TARGET, false)
