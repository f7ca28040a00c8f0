/*
 * Routes replies and pushes about cards and decks to GCardDeckMgr through two small adapters, one
 * for messages with a record and one for those with a return code alone. The adapters take a
 * member function pointer, so a handler merely names the record type and the manager's method.
 * Neither adapter looks at the return code, which lets the manager finish a failed request. The
 * two pushes therefore test the code themselves before using the adapter.
 */
#include "handlers/CardCollectionHandlers.h"

#include "cards/collection/GCardDeckMgr.h"
#include "handlers/HandlerSupport.h"
#include "net/protocol/records/CardMessages.h"

namespace {

// The pointer is dereferenced directly, so the manager must exist before a handler here runs.
GCardDeckMgr& Cards() { return *GCardDeckMgr::Get(); }

// The method must take a possibly null record and the code, and its bool becomes the handler's
// answer.
template <class Record>
bool WithRecord(const KavraResponse& response, bool (GCardDeckMgr::*recv)(const Record*, int32_t)) {
  return handlers::PassOn(response, Cards(), recv);
}

// A reply without a body: the code alone.
bool CodeOnly(const KavraResponse& response, bool (GCardDeckMgr::*recv)(int32_t)) {
  // The body is not parsed, so the manager gets nothing but the code.
  return (Cards().*recv)(response.ReturnCode);
}

}  // namespace

bool Handler_CardDeckList::OnHandle(KavraClient*, const KavraResponse& response) {
  // This handler is bound to two opcodes and does not look at which one came, so both replies take
  // the same path.
  return WithRecord<NDCardDeckList>(response, &GCardDeckMgr::InitRecvData);
}

bool Handler_CardDeckUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  return CodeOnly(response, &GCardDeckMgr::Deck_RecvUpdate);
}

bool Handler_CardChangeDefault::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDChangeDefaultDeck>(response, &GCardDeckMgr::Deck_RecvChangeDefault);
}

// A failed code completes the request too: its failure callback runs and the
// deck requests are free for the next one.
bool Handler_CardClearInDecks::OnHandle(KavraClient*, const KavraResponse& response) {
  return CodeOnly(response, &GCardDeckMgr::Deck_RecvClearCardInDeck);
}

bool Handler_CardUpgrade::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardUpgrade>(response, &GCardDeckMgr::Card_RecvUpgrade);
}

// As the deck clearing: a failed protection ends its request.
bool Handler_CardProtect::OnHandle(KavraClient*, const KavraResponse& response) {
  return CodeOnly(response, &GCardDeckMgr::Card_RecvProtected);
}

bool Handler_CardExtractHolyStone::OnHandle(KavraClient*, const KavraResponse& response) {
  // Unlike the dark stone's reply below, this one passes no record on.
  return CodeOnly(response, &GCardDeckMgr::Card_RecvExtractHoly);
}

bool Handler_CardExtractDarkStone::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardExtractDarkStone>(response, &GCardDeckMgr::Card_RecvExtractDark);
}

bool Handler_CardSell::OnHandle(KavraClient*, const KavraResponse& response) {
  return CodeOnly(response, &GCardDeckMgr::Card_RecvSell);
}

bool Handler_CardAdd::OnHandle(KavraClient*, const KavraResponse& response) {
  // No request waits for this push, so a failed code has nothing to complete and stops here with
  // false.
  if (response.ReturnCode != 0) return false;
  return WithRecord<NDCardAdd>(response, &GCardDeckMgr::Card_RecvAdd);
}

bool Handler_CardDestroy::OnHandle(KavraClient*, const KavraResponse& response) {
  // The same gate as for gained cards: with a nonzero code the manager is not called and no card
  // is removed.
  if (response.ReturnCode != 0) return false;
  return WithRecord<NDCardDestroy>(response, &GCardDeckMgr::Card_RecvDestroy);
}

bool Handler_CardAwake::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardAwaken>(response, &GCardDeckMgr::Card_RecvAwake);
}

bool Handler_CardSynthesis::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardSynthesis>(response, &GCardDeckMgr::Card_RecvSynthesis);
}

bool Handler_CardInvenExtension::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDAddCardSlot>(response, &GCardDeckMgr::Card_RecvInvenExtension);
}

bool Handler_CardGenerate::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithRecord<NDCardGenerate>(response, &GCardDeckMgr::Card_RecvGenerate);
}
