#pragma once
// Handlers of the card collection and the decks outside battle: the card-deck
// list, the answers to the deck and card requests (deck update, default deck,
// a card taken out of the decks, enchantment, protection, holy and dark stone
// extraction, sale, awakening, synthesis, more card slots, card making) and
// the server's pushes of cards gained and destroyed.
//
// Each hands its record (none when the body is empty) and the return code to
// GCardDeckMgr, which completes the one outstanding request of that kind: its
// failure callback with a failed code (or a missing record), else the change
// applied and its success callback; either way the request's slot is free
// again. The handler answers what the manager answers. The pushes apply
// nothing with a failed code.

#include "handlers/KavraHandlerDecl.h"

// Also the answer to CARD_LIST, the collection asked for again: it ends that wait.
G_KAVRA_HANDLER(Handler_CardDeckList, OperationCode::CARD_DECK_LIST, true, OperationCode::CARD_LIST)
G_KAVRA_HANDLER(Handler_CardDeckUpdate, OperationCode::CARD_DECK_UPDATE, true)
G_KAVRA_HANDLER(Handler_CardChangeDefault, OperationCode::CARD_DECK_CHANGE_DEFAULT, false)
G_KAVRA_HANDLER(Handler_CardClearInDecks, OperationCode::CARD_DECK_CLEAR_CARD, true)
G_KAVRA_HANDLER(Handler_CardUpgrade, OperationCode::CARD_UPGRADE, true)
G_KAVRA_HANDLER(Handler_CardProtect, OperationCode::CARD_PROTECT, true)
G_KAVRA_HANDLER(Handler_CardExtractHolyStone, OperationCode::CARD_EXTRACT_HOLY, false)
G_KAVRA_HANDLER(Handler_CardExtractDarkStone, OperationCode::CARD_EXTRACT_DARK, true)
G_KAVRA_HANDLER(Handler_CardSell, OperationCode::CARD_SELL, true)
G_KAVRA_HANDLER(Handler_CardAdd, OperationCode::CARD_ADD, false)
G_KAVRA_HANDLER(Handler_CardDestroy, OperationCode::CARD_DESTROY, false)
G_KAVRA_HANDLER(Handler_CardAwake, OperationCode::CARD_AWAKEN, true)
G_KAVRA_HANDLER(Handler_CardSynthesis, OperationCode::CARD_SYNTHESIS, true)
G_KAVRA_HANDLER(Handler_CardInvenExtension, OperationCode::CARD_INVEN_EXTENSION, true)
G_KAVRA_HANDLER(Handler_CardGenerate, OperationCode::CARD_GENERATE, true)
