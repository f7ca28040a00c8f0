#pragma once
// GCardDeckData: one deck, an ordered list of owned card indices under the deck
// rules: at most the card count of the avatar's level, at most three cards of
// one card group (DBC_Card.GroupId). `Overlaps` counts the cards per group and
// `Score` sums their CardScore. The same card index may be added twice; only
// the group count limits copies.
//
// The decks of the deck collection are changed in place by the server's deck
// answers; windows edit copies. A deck looks its cards up in the card
// collection of GCardDeckMgr at the moment of each call. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct GCardDeck;
class GCardData;

class GCardDeckData {
 public:
  GCardDeckData() = default;
  // A server deck: its cards the collection holds, counted up to the first
  // card that breaks a rule (the rest stay listed but uncounted).
  explicit GCardDeckData(const GCardDeck& deck);
  // A throw-away deck: AddCard of each card in order, then the id.
  GCardDeckData(const std::vector<uint32_t>& cards, const std::string& id);
  // A copy: what the deck editor changes and sends.
  GCardDeckData(const GCardDeckData& another) = default;
  GCardDeckData& operator=(const GCardDeckData& another) = default;
  virtual ~GCardDeckData() = default;

  // Copies ID, Score, the cards and the group counts; a null source logs
  // "Another Deck is Null" and changes nothing.
  virtual void CopyFromAnother(const GCardDeckData* another);
  // Both exist and hold the same cards in the same order (the ID is not compared).
  virtual bool Equals(const GCardDeckData* x, const GCardDeckData* y) const;
  virtual int32_t GetHashCode(const GCardDeckData* obj) const;
  // All decks rank equal.
  virtual int CompareTo(const GCardDeckData*) const { return 0; }

  // Adds under the deck rules; false (the deck unchanged) when a rule refuses.
  bool AddCard(uint32_t index);
  bool RemoveCard(uint32_t index);
  // The deck size limit: CardCount of the first level row of the avatar's
  // level (whatever its job); 0 without player data or row.
  int32_t MaxCount() const { return GetAvaliableMaxCount(); }
  static int32_t GetAvaliableMaxCount();
  int32_t CardCount() const { return static_cast<int32_t>(Cards.size()); }
  // At the limit; above it too, with "This Deck's Card is Too much. Max :{0}, Cur :{1}".
  bool IsFullDeck() const;
  // True when the group still has room.
  bool CheckNotAvailableCard(int32_t group) const;
  void AddAvailableCard(int32_t group);
  void RemoveAvailableCard(int32_t group);
  // The owned card when the deck holds the index.
  GCardData* FindCard(uint32_t index) const;
  // Replaces the cards through AddCard; none changes nothing.
  void UpdateCards(const std::optional<std::vector<uint32_t>>& cards);
  void CalcScore();
  // Empties the cards and the group counts; the score stays.
  void ClearCards();
  bool Contains(uint32_t index) const;
  static bool ListDataCompare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);

  int32_t m_OverlapCount = 3;
  std::string ID;
  std::vector<uint32_t> Cards;
  std::map<int32_t, int32_t> Overlaps;
  int32_t Score = 0;

 private:
  // Counts the loaded cards until the first one that breaks a rule.
  void Initialize();
};
