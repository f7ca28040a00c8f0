/*
 * Keeps a deck's card list, its count per card group and its score in step while cards are added
 * and removed. Only indices are stored: each operation fetches the card from the manager's
 * collection, then its table row for group and score. AddCard and RemoveCard change list, count
 * and score together, and UpdateCards rebuilds all three through AddCard. A deck from the server
 * is listed first and counted afterwards by Initialize, so the card collection must be filled
 * before decks are built.
 */
#include "cards/collection/GCardDeckData.h"

#include <algorithm>

#include "cards/collection/GCardDeckMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Player_LevelAbility.h"
#include "net/protocol/GCardDeck.h"
#include "net/protocol/GPlayerData.h"
#include "world/avatar/GAvatar.h"

namespace {

// Null both without a manager and for a card the collection does not hold; callers treat the two
// alike.
GCardData* OwnedCard(uint32_t index) {
  GCardDeckMgr* mgr = GCardDeckMgr::Get();
  return mgr ? mgr->Card_Find(index) : nullptr;
}

constexpr const char* kGroupFull = "NotAvailableCard in Deck. Check Server CardInitialize";
constexpr const char* kTroubleData = "Deck Card Has Some Trouble Data";

}  // namespace

GCardDeckData::GCardDeckData(const GCardDeck& deck) : ID(deck.Id) {
  for (uint32_t index : deck.Cards) {
    if (OwnedCard(index))
      Cards.push_back(index);
    else
      GLog::LogWarning("Wrong Table Card is In CardDeck. Entry : {0}", index);
  }
  // The loop above lists cards without AddCard, so the size limit is not applied to a server deck.
  Initialize();
}

GCardDeckData::GCardDeckData(const std::vector<uint32_t>& cards, const std::string& id) {
  for (uint32_t index : cards) AddCard(index);
  ID = id;
}

void GCardDeckData::Initialize() {
  Overlaps.clear();
  Score = 0;
  for (uint32_t index : Cards) {
    const GCardData* card = OwnedCard(index);
    if (!card) {
      GLog::LogWarning(kTroubleData);
      return;
    }
    const DBC_Card* row = card->GetMDBData();
    if (!row) return;
    // Stops at the first card over the group limit. Cards of groups 7, 7, 7, 7, 9 leave a count of
    // 3 for group 7, none for 9 and the score of three cards, while all five stay in Cards.
    if (!CheckNotAvailableCard(row->GroupId)) {
      GLog::LogWarning(kGroupFull);
      return;
    }
    AddAvailableCard(row->GroupId);
    Score += row->CardScore;
  }
}

void GCardDeckData::CopyFromAnother(const GCardDeckData* another) {
  if (!another) {
    GLog::LogWarning("Another Deck is Null");
    return;
  }
  // The group limit m_OverlapCount is not copied; the target keeps its own.
  ID = another->ID;
  Score = another->Score;
  Cards = another->Cards;
  Overlaps = another->Overlaps;
}

bool GCardDeckData::Equals(const GCardDeckData* x, const GCardDeckData* y) const {
  return x && y && ListDataCompare(x->Cards, y->Cards);
}

int32_t GCardDeckData::GetHashCode(const GCardDeckData* obj) const {
  if (!obj) return 0;
  // Depends on order, as Equals does: no cards give 17, {2} gives 17 * 31 + 2 = 529, and {2, 3}
  // gives 529 * 31 + 3 = 16402. Unsigned arithmetic lets long decks wrap without undefined
  // behaviour.
  uint32_t hash = 17;
  for (uint32_t index : obj->Cards) hash = hash * 31 + index;
  return static_cast<int32_t>(hash);
}

bool GCardDeckData::AddCard(uint32_t index) {
  // Every test comes before the first change, so a refusal leaves list, counts and score as they
  // were.
  if (CardCount() >= GetAvaliableMaxCount()) return false;
  const GCardData* card = OwnedCard(index);
  if (!card) {
    GLog::LogCounter0("Can't Find Data");
    return false;
  }
  const DBC_Card* row = DBC_Card::GetById(card->EntryID);
  if (!row) {
    GLog::LogWarning("Can't read MDB data");
    return false;
  }
  if (!CheckNotAvailableCard(row->GroupId)) {
    GLog::LogCounter0(kGroupFull);
    return false;
  }
  AddAvailableCard(row->GroupId);
  Score += row->CardScore;
  Cards.push_back(index);
  return true;
}

bool GCardDeckData::RemoveCard(uint32_t index) {
  auto at = std::find(Cards.begin(), Cards.end(), index);
  const GCardData* card = OwnedCard(index);
  // The card must still be owned, because its row says which group count and how much score to
  // take back. Remove it from decks before it leaves the collection. Only the first copy of a
  // repeated index goes.
  if (at == Cards.end() || !card) return false;
  const DBC_Card* row = DBC_Card::GetById(card->EntryID);
  if (!row) {
    GLog::LogWarning("Can't read MDB data");
    return false;
  }
  RemoveAvailableCard(row->GroupId);
  Score -= row->CardScore;
  Cards.erase(at);
  return true;
}

int32_t GCardDeckData::GetAvaliableMaxCount() {
  const GPlayerData* player = GAvatar::FindPlayerData();
  // A limit of 0 makes AddCard refuse every card and IsFullDeck report even an empty deck as full.
  if (!player) return 0;
  const DBC_Player_LevelAbility* row = DBC_Player_LevelAbility::FindByLevel(player->Level);
  return row ? row->CardCount : 0;
}

bool GCardDeckData::IsFullDeck() const {
  const int32_t max = GetAvaliableMaxCount();
  if (CardCount() > max) {
    GLog::LogWarning("This Deck's Card is Too much. Max :{0}, Cur :{1}", max, CardCount());
    return true;
  }
  return CardCount() == max;
}

bool GCardDeckData::CheckNotAvailableCard(int32_t group) const {
  auto it = Overlaps.find(group);
  // With the limit at 3, a group counted 2 has room for one more and a group counted 3 has none.
  return it == Overlaps.end() || it->second < m_OverlapCount;
}

void GCardDeckData::AddAvailableCard(int32_t group) { ++Overlaps[group]; }

void GCardDeckData::RemoveAvailableCard(int32_t group) {
  auto it = Overlaps.find(group);
  // A count that reaches 0 stays in the map and reads the same as a missing group.
  if (it != Overlaps.end()) --it->second;
}

GCardData* GCardDeckData::FindCard(uint32_t index) const { return Contains(index) ? OwnedCard(index) : nullptr; }

bool GCardDeckData::Contains(uint32_t index) const {
  return std::find(Cards.begin(), Cards.end(), index) != Cards.end();
}

void GCardDeckData::UpdateCards(const std::optional<std::vector<uint32_t>>& cards) {
  // No list leaves the deck alone, while an empty list empties it.
  if (!cards) return;
  // Everything is reset first, since AddCard tests the size and group limits against what the deck
  // already holds.
  Score = 0;
  Overlaps.clear();
  Cards.clear();
  for (uint32_t index : *cards) AddCard(index);
}

// Sums every listed card, including those Initialize left uncounted, and does not touch Overlaps.
// A missing card or row ends the sum early, leaving the score of the cards before it.
void GCardDeckData::CalcScore() {
  Score = 0;
  for (uint32_t index : Cards) {
    const GCardData* card = OwnedCard(index);
    if (!card) {
      GLog::LogWarning(kTroubleData);
      return;
    }
    const DBC_Card* row = DBC_Card::GetById(card->EntryID);
    if (!row) {
      GLog::LogWarning("CardMDG Table Error. Id : {0}", card->EntryID);
      return;
    }
    Score += row->CardScore;
  }
}

void GCardDeckData::ClearCards() {
  Cards.clear();
  Overlaps.clear();
}

bool GCardDeckData::ListDataCompare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) { return a == b; }
