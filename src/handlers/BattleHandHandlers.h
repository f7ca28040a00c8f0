#pragma once
// Handlers of the battle hand: the cards the server deals, the answer to a
// played card, a full hand, chase cards, cost and block modifiers, recall and
// the hand shuffle. Each hands its record to the battle card manager, whose
// card window runs the hand's state machine; a state-changing message first
// moves the hand into its state and then gives that state the record, so the
// new state receives the cards it shows. Without a card window the manager
// keeps only the block modifiers and the shuffle count. The recall and the
// shuffle drop a refused return code (false); the others answer true.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_CardAddToHands, OperationCode::CARD_ADD_TO_HANDS, false)
G_KAVRA_HANDLER(Handler_CardUse, OperationCode::CARD_USE, false)
G_KAVRA_HANDLER(Handler_CardUseControl, OperationCode::CARD_USE_CONTROL, false)
G_KAVRA_HANDLER(Handler_CardFullHand, OperationCode::CARD_FULL_HAND, false)
G_KAVRA_HANDLER(Handler_CardChase, OperationCode::CARD_CHASE_SHOW, false)
G_KAVRA_HANDLER(Handler_CardQuickReturn, OperationCode::CARD_QUICK_RETURN, false)
G_KAVRA_HANDLER(Handler_CardIgnoreMp, OperationCode::CARD_IGNORE_MP, false)
G_KAVRA_HANDLER(Handler_CardReCall, OperationCode::CARD_RECALL, false)
G_KAVRA_HANDLER(Handler_CardMpMod, OperationCode::CARD_MPMODIFIER, true)
G_KAVRA_HANDLER(Handler_CardBlock, OperationCode::CARD_BLOCKMODIFIER, true)
G_KAVRA_HANDLER(Handler_CardShuffle, OperationCode::CARD_SHUFFLE, false)
