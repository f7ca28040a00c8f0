/*
 * Keeps the player's decks as shared objects and matches each answer about them to the request
 * that asked for it. A new deck list rebuilds everything; after that a send records its request
 * through Begin, then hands the message to the sender. The answer's Recv method takes the oldest
 * request of its op code, applies the change to the decks, and runs the stored callback through
 * Release or Fail. The marker m_OpCode and the queue m_Requests are tied together by EndRequest,
 * which idles the marker only when the queue is empty.
 */
#include "cards/collection/GCardDeckCollection.h"

#include <algorithm>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Player_LevelAbility.h"
#include "net/GTCPSender.h"
#include "net/protocol/GCardDeck.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/CardMessages.h"
#include "world/avatar/GAvatar.h"

using Op = OperationCode;

bool GCardDeckCollection::Recv_Initialize(const std::vector<GCardDeck>* decks, const std::string& defaultId) {
  // Runs before the test for an absent list, so a null list still leaves no decks, no selection
  // and no default.
  ClearAll();
  // A new list comes after a log-in: the answers to requests of an earlier
  // connection will not come, and left outstanding they would each take the
  // answer of a later request of their kind (and apply their stale cards).
  m_Requests.clear();
  m_OpCode = Op::None;
  if (!decks) return false;
  // The message is const, so pointers to its decks are sorted instead and each deck is built once,
  // already in place.
  std::vector<const GCardDeck*> ordered;
  for (const GCardDeck& deck : *decks) ordered.push_back(&deck);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const GCardDeck* a, const GCardDeck* b) { return a->Index < b->Index; });
  for (const GCardDeck* deck : ordered) Decks.push_back(std::make_shared<GCardDeckData>(*deck));
  // When no deck has the id, DefaultDeck stays null from ClearAll and the list still counts as
  // applied.
  auto found = std::find_if(Decks.begin(), Decks.end(), [&](const DeckPtr& d) { return d->ID == defaultId; });
  if (found == Decks.end())
    GLog::LogWarning("Default Deck is Null. Check Server Data");
  else
    DefaultDeck = *found;
  return true;
}

GCardDeckCollection::DeckPtr GCardDeckCollection::FindDeckPtr(const std::string& id) const {
  for (const DeckPtr& deck : Decks)
    if (deck->ID == id) return deck;
  GLog::LogWarning("Can't Find DeckID : [{0}]", id);
  return nullptr;
}

int32_t GCardDeckCollection::GetDefaultIndex() const {
  // Compares the shared objects, not their ids: a default deck that was removed from Decks gives
  // -1 even if another deck has its ID.
  auto it = std::find(Decks.begin(), Decks.end(), DefaultDeck);
  if (!DefaultDeck || it == Decks.end()) return -1;
  return static_cast<int32_t>(it - Decks.begin());
}

bool GCardDeckCollection::CopyFrom(const GCardDeckData& deck) {
  for (const DeckPtr& mine : Decks) {
    if (mine->ID != deck.ID) continue;
    // Writes into the existing object, so DefaultDeck and pointers handed out earlier see the new
    // contents.
    mine->CopyFromAnother(&deck);
    return true;
  }
  return false;
}

bool GCardDeckCollection::RemoveDeck(const GCardDeckData* deck) {
  auto it = std::find_if(Decks.begin(), Decks.end(), [&](const DeckPtr& d) { return d.get() == deck; });
  if (it == Decks.end()) return false;
  // Gives up only the list's share. If this was the default deck, DefaultDeck still keeps it
  // alive.
  Decks.erase(it);
  return true;
}

bool GCardDeckCollection::RemoveDeck(const std::string& id) {
  auto it = std::find_if(Decks.begin(), Decks.end(), [&](const DeckPtr& d) { return d->ID == id; });
  if (it == Decks.end()) return false;
  Decks.erase(it);
  return true;
}

bool GCardDeckCollection::RemoveAtDeck(int32_t position) {
  if (position < 0 || position >= GetDeckCount()) return false;
  // This share keeps the deck alive past the erase, so the search below compares against a pointer
  // that still belongs to it.
  const DeckPtr removed = Decks[position];
  Decks.erase(Decks.begin() + position);
  return std::find(Decks.begin(), Decks.end(), removed) == Decks.end();
}

void GCardDeckCollection::ClearAll() {
  Decks.clear();
  SelectedDeck.clear();
  DefaultDeck.reset();
}

void GCardDeckCollection::SetSelected(const std::string& id, bool isClear) {
  if (id.empty() && !isClear) GLog::LogWarning("CardDeckCollection's Selected Deck Name is Empty");
  SelectedDeck = id;
}

bool GCardDeckCollection::ContainCardSomewhere(uint32_t index) const {
  return std::any_of(Decks.begin(), Decks.end(), [&](const DeckPtr& d) { return d->Contains(index); });
}

void GCardDeckCollection::CalcDefaultScore() {
  if (DefaultDeck) DefaultDeck->CalcScore();
}

int32_t GCardDeckCollection::MaxCount() const {
  const GPlayerData* player = GAvatar::FindPlayerData();
  // Without player data the lookup runs with level 0 and job 0, and the warning shows those
  // values. GCardDeckData::GetAvaliableMaxCount differs: it finds its row by level alone.
  const int32_t level = player ? player->Level : 0;
  const int32_t job = player ? player->Job : 0;
  const DBC_Player_LevelAbility* row = DBC_Player_LevelAbility::Find(static_cast<Type_Job>(job), level);
  if (!row) {
    GLog::LogWarning("res is Null. Lv : {0}, Job :{1}", level, job);
    return 0;
  }
  return row->CardCount;
}

// --- Deck requests -------------------------------------------------------------------

void GCardDeckCollection::Begin(DeckRequest request) {
  if (m_OpCode != Op::None) GLog::LogWarning("Already have Some CardDeckPacket. [{0}]", ToString(m_OpCode));
  // With several requests outstanding the marker names the latest one; the queue holds them all.
  m_OpCode = request.OpCode;
  m_Requests.push_back(std::move(request));
}

bool GCardDeckCollection::Send_Update(const GCardDeckData& deck, SuccessCallback ok, FailCallback fail,
                                      bool origUpdate) {
  DeckRequest request;
  request.OpCode = Op::CARD_DECK_UPDATE;
  request.LastID = deck.ID;
  request.OrigUpdate = origUpdate;
  // Takes a copy of the cards now, so edits made while waiting do not change what the answer
  // applies. For a deck changed in place it stays empty, since there is nothing left to apply.
  if (!origUpdate) request.TempDeckData = deck.Cards;
  request.Success = std::move(ok);
  request.Failed = std::move(fail);
  // The request is queued before the message goes out, so its answer finds it.
  Begin(std::move(request));
  NDCardDeckUpdate data;
  data.Id = deck.ID;
  data.Cards = deck.Cards;
  GTCPSender::CardDeckUpdate(data);
  return true;
}

bool GCardDeckCollection::Send_SetDefault(const std::string& id, SuccessCallback ok, FailCallback fail) {
  DeckRequest request;
  request.OpCode = Op::CARD_DECK_CHANGE_DEFAULT;
  request.LastID = id;
  request.Success = std::move(ok);
  request.Failed = std::move(fail);
  Begin(std::move(request));
  GTCPSender::CardDeckChangeDefault(NDChangeDefaultDeck{id});
  return true;
}

bool GCardDeckCollection::Send_ClearCard(uint32_t index, SuccessCallback ok, FailCallback fail) {
  // Tested before anything is stored: a refused clear sends nothing, and neither callback is kept
  // or run.
  if (m_OpCode != Op::None) {
    GLog::LogWarning("Already have Some CardDeckPacket. [{0}]", ToString(m_OpCode));
    return false;
  }
  DeckRequest request;
  request.OpCode = Op::CARD_DECK_CLEAR_CARD;
  request.LastCardID = index;
  request.Success = std::move(ok);
  request.Failed = std::move(fail);
  Begin(std::move(request));
  GTCPSender::CardDeckClearCard(NDCardDeckClearCard{index});
  return true;
}

std::optional<GCardDeckCollection::DeckRequest> GCardDeckCollection::TakeRequest(OperationCode op) {
  // Begin appends at the back, so the first match is the oldest. With update A, default change B
  // and update C waiting, an update answer takes A and leaves B and C.
  auto it = std::find_if(m_Requests.begin(), m_Requests.end(), [&](const DeckRequest& r) { return r.OpCode == op; });
  if (it == m_Requests.end()) {
    GLog::LogWarning("There is no CardDeckPacket waiting for this answer. [{0}]", ToString(op));
    return std::nullopt;
  }
  // Moved out and erased before any callback runs, so a callback may send a new request without
  // disturbing the one being completed.
  DeckRequest request = std::move(*it);
  m_Requests.erase(it);
  return request;
}

void GCardDeckCollection::EndRequest() {
  // After the first of two answers one request is still queued and the marker stays set; the
  // second answer clears it. A request sent from the callback keeps it set in the same way.
  if (m_Requests.empty()) m_OpCode = Op::None;
}

void GCardDeckCollection::Release(const DeckRequest& request, const std::any& answer) {
  // The callback runs before EndRequest, so the marker is normally still set during it, and a
  // Send_ClearCard made from inside is refused.
  if (request.Success) request.Success(answer);
  EndRequest();
}

void GCardDeckCollection::Fail(const DeckRequest& request, int32_t code) {
  if (request.Failed) request.Failed(code);
  EndRequest();
}

bool GCardDeckCollection::Recv_Update(int32_t code) {
  std::optional<DeckRequest> request = TakeRequest(Op::CARD_DECK_UPDATE);
  if (!request) return false;
  if (code != 0) {
    Fail(*request, code);
    return false;
  }
  bool applied = true;
  if (!request->OrigUpdate) {
    if (!DefaultDeck) {
      GLog::LogWarning("Default deck is null");
      applied = false;
    } else {
      // The cards go in again through AddCard, which rebuilds the score and group counts and
      // leaves out a card the deck rules refuse.
      DefaultDeck->UpdateCards(request->TempDeckData);
      if (GCardDeckMgr* mgr = GCardDeckMgr::Get()) mgr->Card_ClearLastSelected();
    }
  }
  Release(*request, {});
  return applied;
}

bool GCardDeckCollection::Recv_ChangeDefault(const NDChangeDefaultDeck* data, int32_t code) {
  std::optional<DeckRequest> request = TakeRequest(Op::CARD_DECK_CHANGE_DEFAULT);
  if (!request) return false;
  // Failure is told by the missing data here, not by the code, which is only passed on to the
  // callback.
  if (!data) {
    Fail(*request, code);
    return false;
  }
  DefaultDeck = FindDeckPtr(data->Id);
  Release(*request, *data);
  return true;
}

bool GCardDeckCollection::Recv_CardClear(int32_t code) {
  // The answer carries only a code; which card to take out comes from the stored request.
  std::optional<DeckRequest> request = TakeRequest(Op::CARD_DECK_CLEAR_CARD);
  if (!request) return false;
  if (code != 0) {
    Fail(*request, code);
    return false;
  }
  if (request->LastCardID)
    for (const DeckPtr& deck : Decks)
      if (deck->Contains(*request->LastCardID)) deck->RemoveCard(*request->LastCardID);
  Release(*request, {});
  return true;
}

void GCardDeckCollection::ResetPacketState() { m_OpCode = Op::None; }

const GCardDeckCollection::DeckRequest* GCardDeckCollection::FindRequest(OperationCode op) const {
  for (const DeckRequest& r : m_Requests)
    if (r.OpCode == op) return &r;
  return nullptr;
}
