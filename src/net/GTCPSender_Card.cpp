// Senders of the card requests: the hand in battle, the collection and decks.

#include "net/GTCPSender.h"
#include "net/GTCPSenderImpl.h"
#include "net/protocol/records/CardMessages.h"

using gtcpsender::Send;

// While an earlier CARD_USE is unanswered the engine drops this call without a sign, so returning
// from here does not tell the caller that the card went out.
void GTCPSender::CardUse(const NDCardUse& data) { Send(OperationCode::CARD_USE, data); }
// Not one of the guarded requests the header lists, so repeated calls are not held back until an
// answer comes.
void GTCPSender::CardUseControl(const NDCardUseControl& data) { Send(OperationCode::CARD_USE_CONTROL, data); }
// A record without members: the body is "{}", not a header-only frame.
void GTCPSender::CardUseControlUp() { Send(OperationCode::CARD_USE_CONTROL_UP, NDCardUseControlUp{}); }
// Travels as CARD_CHASE_SELECT; follow that op-code, not the method's name, to trace the request.
void GTCPSender::CardChaseTakeOne(const NDCardChaseSelect& data) { Send(OperationCode::CARD_CHASE_SELECT, data); }
// The overload of Send without a record gives the bare header. Passing an empty record instead
// would add a body of "{}" and change the frame the server gets, so the two forms are not
// interchangeable.
void GTCPSender::CardReCall() { Send(OperationCode::CARD_RECALL); }
void GTCPSender::CardShuffle() { Send(OperationCode::CARD_SHUFFLE); }
void GTCPSender::CardDeckUpdate(const NDCardDeckUpdate& data) { Send(OperationCode::CARD_DECK_UPDATE, data); }

void GTCPSender::CardDeckChangeDefault(const NDChangeDefaultDeck& deck) {
  Send(OperationCode::CARD_DECK_CHANGE_DEFAULT, deck);
}

void GTCPSender::CardDeckClearCard(const NDCardDeckClearCard& card) { Send(OperationCode::CARD_DECK_CLEAR_CARD, card); }
void GTCPSender::CardUpgrade(const NDCardUpgrade& card) { Send(OperationCode::CARD_UPGRADE, card); }
void GTCPSender::CardProtect(const NDCardProtected& card) { Send(OperationCode::CARD_PROTECT, card); }
void GTCPSender::CardExtractHoly(const NDCardExtractHolyStone& card) { Send(OperationCode::CARD_EXTRACT_HOLY, card); }
void GTCPSender::CardExtractDark(const NDCardExtractDarkStone& card) { Send(OperationCode::CARD_EXTRACT_DARK, card); }
void GTCPSender::CardSell(const NDCardSell& card) { Send(OperationCode::CARD_SELL, card); }
void GTCPSender::CardAwake(const NDCardAwaken& card) { Send(OperationCode::CARD_AWAKEN, card); }
void GTCPSender::CardSynthesis(const NDCardSynthesis& data) { Send(OperationCode::CARD_SYNTHESIS, data); }
void GTCPSender::CardInvenExtension() { Send(OperationCode::CARD_INVEN_EXTENSION); }
void GTCPSender::CardGenerate(const NDCardGenerate& data) { Send(OperationCode::CARD_GENERATE, data); }
void GTCPSender::CardList() { Send(OperationCode::CARD_LIST); }
