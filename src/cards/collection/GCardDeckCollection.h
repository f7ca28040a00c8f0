#pragma once
// GCardDeckCollection: the client's mirror of the player's decks, in the
// server's `Index` order, with the default deck (the one the card menu edits
// and a battle plays unless another was picked), the deck picked for the next
// battle, and the outstanding deck requests.
//
// Lifetime: owned by GCardDeckMgr for the whole run. Decks are shared objects:
// `DefaultDeck` and the pointers handed out stay valid until the next deck list
// rebuilds the collection (they may outlive it as orphans). Main thread only.
//
// Deck requests: the marker `m_OpCode` is set by each send and is None while
// idle. A clear is refused ("Already have Some CardDeckPacket. [{0}]", false)
// while the marker is set; an update or a change of default warns the same and
// is sent all the same. Every sent request stays outstanding, with its own
// callbacks, card list and in-place flag, until an answer of its op code
// completes it: each answer completes the oldest outstanding request of its op
// code. The marker goes back to None once nothing is outstanding (or at once by
// ResetPacketState, which leaves the outstanding requests to their answers; a
// new deck list drops them).

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/collection/GCardDeckData.h"

enum class OperationCode : int32_t;  // net/protocol/OperationCode.h
struct NDChangeDefaultDeck;

class GCardDeckCollection {
 public:
  using SuccessCallback = std::function<void(const std::any& answer)>;
  using FailCallback = std::function<void(int32_t code)>;
  using DeckPtr = std::shared_ptr<GCardDeckData>;

  // One outstanding deck request.
  struct DeckRequest {
    OperationCode OpCode{};
    std::string LastID;                                  // the deck of an update or change of default
    std::optional<uint32_t> LastCardID;                  // the card of a clear
    std::optional<std::vector<uint32_t>> TempDeckData;   // an update's cards, applied on success
    bool OrigUpdate = false;                             // the deck was changed in place before sending
    SuccessCallback Success;
    FailCallback Failed;
  };

  // From CARD_DECK_LIST, after the cards: drops the outstanding deck requests
  // (their callbacks are not run), rebuilds the decks in ascending `Index`
  // (ties keep the message order) and finds the default deck; false for an
  // absent list.
  bool Recv_Initialize(const std::vector<GCardDeck>* decks, const std::string& defaultId);
  // The first deck with the id; none with "Can't Find DeckID : [{0}]".
  GCardDeckData* FindDeck(const std::string& id) const { return FindDeckPtr(id).get(); }
  DeckPtr FindDeckPtr(const std::string& id) const;
  int32_t GetDeckCount() const { return static_cast<int32_t>(Decks.size()); }
  // The position of the default deck; -1 when it is not in the list.
  int32_t GetDefaultIndex() const;
  // Overwrites the deck of the same ID; false when there is none.
  bool CopyFrom(const GCardDeckData& deck);
  bool RemoveDeck(const GCardDeckData* deck);
  bool RemoveDeck(const std::string& id);
  // True when the deck at the position is no longer in the list.
  bool RemoveAtDeck(int32_t position);
  void ClearDecks() { Decks.clear(); }
  void ClearAll();
  // An empty id without isClear warns "CardDeckCollection's Selected Deck Name
  // is Empty" and is stored all the same.
  void SetSelected(const std::string& id, bool isClear);
  GCardDeckData* GetSelectedData() const { return FindDeck(SelectedDeck); }
  bool ContainCardSomewhere(uint32_t index) const;
  void CalcDefaultScore();
  // CardCount of the level row of the avatar's level and job; 0 with
  // "res is Null. Lv : {0}, Job :{1}" without one.
  int32_t MaxCount() const;

  // --- Deck requests (true when sent) ------------------------------------------
  bool Send_Update(const GCardDeckData& deck, SuccessCallback ok, FailCallback fail, bool origUpdate);
  bool Send_SetDefault(const std::string& id, SuccessCallback ok, FailCallback fail);
  bool Send_ClearCard(uint32_t index, SuccessCallback ok, FailCallback fail);
  // The answers (true when applied). An answer that finds no outstanding
  // request of its op code applies nothing and warns.
  bool Recv_Update(int32_t code);
  bool Recv_ChangeDefault(const NDChangeDefaultDeck* data, int32_t code);
  bool Recv_CardClear(int32_t code);
  // Marker to None; outstanding requests stay for their answers.
  void ResetPacketState();
  // The oldest outstanding request of the op code, or none.
  const DeckRequest* FindRequest(OperationCode op) const;
  const std::deque<DeckRequest>& GetRequests() const { return m_Requests; }

  std::vector<DeckPtr> Decks;
  DeckPtr DefaultDeck;
  std::string SelectedDeck;
  OperationCode m_OpCode{};  // None: idle

 private:
  void Begin(DeckRequest request);
  // Takes the oldest request of the op code out of the list; none (warned) without one.
  std::optional<DeckRequest> TakeRequest(OperationCode op);
  // Completions: the callback of the request taken out, then idle when nothing is left.
  void Release(const DeckRequest& request, const std::any& answer);
  void Fail(const DeckRequest& request, int32_t code);
  void EndRequest();

  std::deque<DeckRequest> m_Requests;
};
