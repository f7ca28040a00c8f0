#pragma once
// GCardCollection: the client's copy of the cards the player owns, filled from
// the server's card-deck list and changed afterwards only by the answers to
// card requests and by the server's pushes (cards gained, cards destroyed).
// Each owned card is one GCardData keyed by its card index; its table row is
// looked up in DBC_Card when needed, never copied.
//
// It also keeps the per-rarity counters, the one pending card request (marker,
// ids, callbacks, the picked lists and the enchant result the growth windows
// read), the selection of the growth windows and the holy-stone and faction
// bonuses of the card texts.
//
// Lifetime: owned by GCardDeckMgr, made with it, for the whole run. Pointers to
// cards (Find, iteration) stay valid until that card is removed or the
// collection is cleared (a new card-deck list). Main thread only.
//
// Pending card request: idle while the marker is None. A sender refuses
// ("Already have Some CardPacket. [{0}]", nothing sent, no callback) while a
// request is pending; a protect request may take over a held one. An answer
// completes the request one of three ways: released (the success callback,
// then everything cleared), held (the success callback; the marker stays set
// until the result window calls Card_PacketClear) or failed (the failure
// callback with the return code, then everything cleared). An enchantment's
// answer with return code 0 that names no card asked for is not guessed at:
// the collection and the bag are asked for again, and the request completes
// from the collection the server sends back.

#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "cards/collection/GCardData.h"
#include "cards/collection/EnchantRes.h"
#include "engine/Object.h"

enum class OperationCode : int32_t;  // net/protocol/OperationCode.h
struct NDCardAdd;
struct NDCardDestroy;
struct NDCardExtractDarkStone;
struct NDAddCardSlot;
struct NDCardGenerate;
struct NDCardSynthesis;
struct NDCardAwaken;
struct NDCardUpgrade;
class DBC_Item_HolyStone;
namespace engine {
class GameObject;
}

class GCardCollection {
 public:
  // Success gets the answer object: the record by value, the made card's table
  // id (uint32_t) for a card making, empty for answers without one.
  using SuccessCallback = std::function<void(const std::any& answer)>;
  using FailCallback = std::function<void(int32_t code)>;

  // The owned cards in the order they were added; lookups by card index.
  class CardMap {
   public:
    using iterator = std::list<GCardData>::iterator;
    using const_iterator = std::list<GCardData>::const_iterator;
    iterator begin() { return m_Order.begin(); }
    iterator end() { return m_Order.end(); }
    const_iterator begin() const { return m_Order.begin(); }
    const_iterator end() const { return m_Order.end(); }
    size_t size() const { return m_Order.size(); }
    bool empty() const { return m_Order.empty(); }
    bool contains(uint32_t index) const { return m_Index.count(index) != 0; }
    GCardData* find(uint32_t index);
    const GCardData* find(uint32_t index) const;
    // Appends the card; false (nothing changed) when its index is there already.
    bool insert(const GCardData& card);
    bool erase(uint32_t index);
    void clear();

   private:
    std::list<GCardData> m_Order;
    std::unordered_map<uint32_t, iterator> m_Index;
  };

  GCardCollection();

  // --- The owned cards --------------------------------------------------------
  // From CARD_DECK_LIST: resets the card request marker, then (unless the list
  // is absent: false) rebuilds the collection; ids without a table row are
  // skipped with "Wrong Table Card is In CardCollection. Entry : {0}".
  bool Recv_Initialize(const std::vector<int64_t>* cards, int32_t invenCount);
  // Adds one card: a full inventory only warns; a duplicate index or a card
  // without a row is refused. A new card gets NewArrival and its badge.
  bool AddCard(const GCardData& card, bool isNew);
  // Lowers the rarity counter, drops the badge and the card; false when the
  // card is not owned.
  bool RemoveCard(const GCardData& card);
  bool RemoveCard(uint32_t index);
  GCardData* Find(uint32_t index);
  const GCardData* Find(uint32_t index) const;
  int32_t GetCardCount() const { return static_cast<int32_t>(Cards.size()); }
  // Overwrites the owned card of the same index; false when there is none.
  bool CopyFrom(const GCardData& card);
  void ClearCards();
  // ClearCards and an empty selection.
  void ClearAll();
  // The indices of the cards with NewArrival, in collection order; none (not
  // an empty list) when no card has it.
  std::optional<std::vector<uint32_t>> GetNewCards() const;
  void NewNoticeEnd();
  // The cards whose name is `name`; none when there is no match.
  std::optional<std::vector<GCardData*>> FindCards(const std::string& name);
  int32_t GetExtensionCount() const { return MaxCount - m_DefaultMaxCount; }
  bool IsAddableSlotEnough() const { return MaxCount < m_LimitedMaxCount; }
  bool IsDefaultSlotCount() const { return MaxCount == m_DefaultMaxCount; }

  // --- Card requests ----------------------------------------------------------
  void Send_Protect(uint32_t index, SuccessCallback ok, FailCallback fail);
  void Send_ExtractHoly(uint32_t index, SuccessCallback ok, FailCallback fail);
  void Send_ExtractDark(const std::vector<uint32_t>& indices, SuccessCallback ok, FailCallback fail);
  void Send_Sell(const std::vector<uint32_t>& indices, SuccessCallback ok, FailCallback fail);
  void Send_Upgrade(const NDCardUpgrade& data, SuccessCallback ok, FailCallback fail);
  void Send_AddSlot(SuccessCallback ok, FailCallback fail);
  void Send_Generate(uint32_t tableId, SuccessCallback ok, FailCallback fail);
  void Send_Synthesis(const std::vector<uint32_t>& materials, SuccessCallback ok, FailCallback fail);
  void Send_Awake(uint32_t index, SuccessCallback ok, FailCallback fail);
  // The automatic deck build: the avatar's own-job cards by score, sent as an
  // update of the default deck (nothing sent, a warning, without one).
  void Send_AutoBuild(SuccessCallback ok, FailCallback fail);

  // --- Answers and pushes (true when applied, false on the failure path) -----
  bool Recv_Add(const NDCardAdd* data, int32_t code);
  bool Recv_Destroy(const NDCardDestroy* data, int32_t code);
  bool Recv_Protected(int32_t code);
  bool Recv_Sell(int32_t code);
  bool Recv_ExtractHoly(int32_t code);
  bool Recv_ExtractDark(const NDCardExtractDarkStone* data, int32_t code);
  bool Recv_InvenExtension(const NDAddCardSlot* data, int32_t code);
  bool Recv_Generate(const NDCardGenerate* data, int32_t code);
  bool Recv_Synthesis(const NDCardSynthesis* data, int32_t code);
  bool Recv_Awake(const NDCardAwaken* data, int32_t code);
  bool Recv_Upgrade(const NDCardUpgrade* data, int32_t code);
  // After a CARD_DECK_LIST (`applied`: it rebuilt the collection): an
  // enchantment whose answer named no card asked for completes from its card as the
  // server sent it back: enchanted when its table id moved on, failed when
  // not; the failure path without the list or the card.
  void Recv_ListAskedAgain(bool applied);

  // Clears the whole pending request without invoking anything.
  void PacketClear();
  // A card request was sent and its answer has not come yet.
  bool IsAwaitingAnswer() const;
  // Its answer came and was held for the result window.
  bool IsHeld() const { return m_Held && m_OpCode != OperationCode{}; }
  // A card request is pending or held: other card requests are refused.
  bool IsPending() const { return m_OpCode != OperationCode{}; }
  // The pending table id at `idx`; -1 with "idx is not corrected" outside the list.
  int32_t GetPickedDBC(int32_t idx) const;

  // --- Selection of the growth windows -----------------------------------------
  bool AddSelected(uint32_t index);
  bool RemoveSelected(uint32_t index);
  bool RemoveAtSelected(int32_t position);
  GCardData* FindInSelected(uint32_t index);
  // Fills the free places of the selection with the lowest cards not in a deck.
  void SelectDownGradeCards();

  // --- Bonuses of the card texts ----------------------------------------------
  // The sum of the named holy-stone column over the stones equipped for the
  // card's group; 0 without a row or stones.
  float GetAddStoneStates(int32_t cardTableId, const std::string& propertyName);
  // The faction step of the card's faction; 0 without one.
  int32_t GetAddTypeStates(int32_t cardTableId) const;
  void SetTypeAddInfo(const std::map<int32_t, int32_t>& info) { CurCardTypeAdd = info; }

  // --- Fields -----------------------------------------------------------------
  std::vector<GCardData*> m_TempCardHolder;
  int32_t m_LimitedMaxCount = 200;
  int32_t m_DefaultMaxCount = 30;
  int32_t m_RareCount = 0;
  int32_t m_HeroCount = 0;
  int32_t m_ImmotalCount = 0;
  int32_t m_LegendCount = 0;
  int32_t m_MythCount = 0;
  CardMap Cards;
  int32_t MaxCount = 0;

  // The pending card request.
  OperationCode m_OpCode{};  // None: idle
  std::optional<uint32_t> LastID;
  SuccessCallback Success;
  FailCallback Failed;
  std::vector<uint32_t> PickedListData;
  std::vector<int32_t> PickedListDBC;
  EnchantRes EnchantResult = EnchantRes::NotTry;

  // The selection.
  std::vector<uint32_t> SelectedCards;
  int32_t SelectMaxCount = 0;
  uint32_t LastSelectedCard = 0;
  bool IsLastAlive = false;
  engine::Ref<engine::GameObject> LastPicked;

  // The bonuses.
  std::map<int32_t, std::vector<const DBC_Item_HolyStone*>> m_CurHolyStoneInfo;
  std::map<int32_t, int32_t> CurCardTypeAdd;

 private:
  // Step 1 of every card sender: false (warned) while a request is pending.
  bool IsBusy() const;
  // An enchantment the server took (return code 0) whose answer names no card
  // asked for (fields missing, another card): the collection (CARD_LIST) and the bag
  // (INVEN_INFO) are asked for again, and the request stays pending until the
  // collection comes (Recv_ListAskedAgain).
  void AskAgainAfterUpgrade();
  // The enchantment's outcome on the card: its result, the default deck's
  // score, the analytics event; then the held completion with the record.
  void CompleteUpgrade(GCardData& card, const NDCardUpgrade& record, uint32_t entryBefore);
  bool m_ListAskedAgain = false;  // a CARD_LIST sent for an unreadable answer
  // Stores the marker and both callbacks of a request about to be sent.
  void Begin(OperationCode op, SuccessCallback ok, FailCallback fail);
  // The three completions.
  void RecvSuccess(const std::any& answer);
  void RecvAction(const std::any& answer);
  void RecvFailed(int32_t code);
  // Raises (+1) or lowers (-1) the counter of the rarity.
  void CountRare(int32_t rare, int32_t step);
  // Builds a card from a raw card id and adds it as new; its table id (0 when
  // the id has no card).
  uint32_t AddNewCard(int64_t rawId);
  // Removes the owned cards of the pending list (the others are passed over),
  // gathering their table ids and reporting each with the analytics event.
  void RemovePicked(const char* eventType);

  bool m_Held = false;
};
