#pragma once
// Bodies of the card messages, CARD_ADD_TO_HANDS to CARD_GENERATE: the battle
// hand (dealing, playing, aiming, choosing, recalling, shuffling, cost and play
// blocks) and the collection with its decks (deck editing, enchant, protect,
// extract, sell, awaken, synthesise, make, enlarge).
//
// Two card numbers travel here: in the battle hand a card is its card table id
// (uint); in the collection an owned card is its card index (CardGuid's
// CardIndex, uint), and a whole owned card travels as its raw CardGuid (long).
//
// Also here: the rules by which the hand works out a card's shown cost from the
// cost modifiers in force, and whether a card is blocked by the play blocks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "net/protocol/GCardDeck.h"
#include "net/protocol/GPosition.h"

// Which cards a cost modifier applies to.
enum class MpModifierType : int32_t {
  All = 0,
  OneTime = 1,
  School = 2,
  Faction = 3,
  Usage = 4,
  Target = 5,
};

// Which cards a play block blocks.
enum class CardBlockType : int32_t {
  School = 0,
  Faction = 1,
  Usage = 2,
  OverMp = 3,
  UnderMp = 4,
};

// CARD_ADD_TO_HANDS. IsCreated: the cards return to the hand at once (quick
// return); else they are drawn from the deck.
struct NDCardAddToHands {
  std::vector<uint32_t> Cards;
  uint32_t NextCard = 0;  // shown as the next card
  bool IsCreated = false;
};
BOOST_DESCRIBE_STRUCT(NDCardAddToHands, (), (Cards, NextCard, IsCreated))

// CARD_REMOVE_FROM_HANDS (the client ignores it).
struct NDCardRemoveFromHands {
  std::vector<uint32_t> Cards;
};
BOOST_DESCRIBE_STRUCT(NDCardRemoveFromHands, (), (Cards))

// CARD_LIST (not used).
struct NDCardList {
  std::vector<uint32_t> Cards;
};
BOOST_DESCRIBE_STRUCT(NDCardList, (), (Cards))

// CARD_USE (both ways). The request carries CardId; the reply's IsSucc says
// whether the card took effect (false puts it back into the hand). ObjectId,
// Combo and Faction are not read by the client.
struct NDCardUse {
  uint64_t ObjectId = 0;
  uint32_t CardId = 0;
  bool IsSucc = false;
  int32_t Combo = 0;
  int32_t Faction = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardUse, (), (ObjectId, CardId, IsSucc, Combo, Faction))

// CARD_USE_CONTROL: the aim of a card. The request carries one of the three
// and leaves the others unset (null, 0): several units, one unit, or a place
// on the ground (for a flick, its start, Heading the flick's direction).
struct NDCardUseControl {
  std::optional<std::vector<uint64_t>> TargetList;
  uint64_t TargetId = 0;
  std::optional<GPosition> Pos;
};
BOOST_DESCRIBE_STRUCT(NDCardUseControl, (), (TargetList, TargetId, Pos))

// CARD_USE_CONTROL_UP: a charged card is let go. The body is {}.
struct NDCardUseControlUp {};
BOOST_DESCRIBE_STRUCT(NDCardUseControlUp, (), ())

// CARD_FULL_HAND: a whole new hand; IsExchange when it is offered for exchange.
struct NDCardFullHand {
  std::vector<uint32_t> Cards;
  bool IsExchange = false;
};
BOOST_DESCRIBE_STRUCT(NDCardFullHand, (), (Cards, IsExchange))

// CARD_CHASE_SHOW: cards offered for a choice of one.
struct NDCardChaseShow {
  std::vector<uint32_t> Cards;
};
BOOST_DESCRIBE_STRUCT(NDCardChaseShow, (), (Cards))

// CARD_CHASE_SELECT: the card chosen.
struct NDCardChaseSelect {
  uint32_t CardId = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardChaseSelect, (), (CardId))

// CARD_QUICK_RETURN (not read).
struct NDCardQuickReturn {
  uint32_t CardId = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardQuickReturn, (), (CardId))

// CARD_IGNORE_MP: the mana cost waived (0 or more).
struct NDCardIgnoreMp {
  int32_t IgnoreMp = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardIgnoreMp, (), (IgnoreMp))

// CARD_RECALL reply: how many cards go back to the deck, and the next card.
struct NDCardReCall {
  int32_t CardCount = 0;
  uint32_t NextCardId = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardReCall, (), (CardCount, NextCardId))

// One cost modifier: ModMp is added to the cost of the cards that Condition and
// CondValue (school, faction, usage type or card table id) select. Count: for
// OneTime, how many cards it still applies to.
struct MpModifier {
  MpModifierType Condition{};
  int32_t CondValue = 0;
  int32_t ModMp = 0;
  int32_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(MpModifier, (), (Condition, CondValue, ModMp, Count))

// CARD_MPMODIFIER: the whole set of cost modifiers now in force.
struct NDCardMpMod {
  std::vector<MpModifier> Modifiers;
};
BOOST_DESCRIBE_STRUCT(NDCardMpMod, (), (Modifiers))

// One play block: the cards that Condition and CondValue select cannot be
// played. Count is not read by the client.
struct CardBlockModifier {
  CardBlockType Condition{};
  int32_t CondValue = 0;
  int32_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(CardBlockModifier, (), (Condition, CondValue, Count))

// CARD_BLOCKMODIFIER: the whole set of play blocks now in force.
struct NDCardBlock {
  std::vector<CardBlockModifier> Blocks;
};
BOOST_DESCRIBE_STRUCT(NDCardBlock, (), (Blocks))

// CARD_SHUFFLE reply: shuffles left.
struct NDCardShuffle {
  int32_t ShuffleCount = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardShuffle, (), (ShuffleCount))

// CARD_DECK_LIST: the decks, every owned card (raw CardGuid), the Id of the
// default deck and the capacity of the collection.
struct NDCardDeckList {
  std::vector<GCardDeck> Decks;
  std::vector<int64_t> Cards;
  std::string DefaultDeck;
  int32_t InvenCount = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardDeckList, (), (Decks, Cards, DefaultDeck, InvenCount))

// CARD_DECK_UPDATE: a deck's Id and the card indexes it is to hold, in order.
struct NDCardDeckUpdate : GCardDeck {};
BOOST_DESCRIBE_STRUCT(NDCardDeckUpdate, (GCardDeck), ())

// CARD_DECK_CHANGE_DEFAULT (both ways): the deck that becomes the default.
struct NDChangeDefaultDeck {
  std::string Id;
};
BOOST_DESCRIBE_STRUCT(NDChangeDefaultDeck, (), (Id))

// CARD_DECK_CLEAR_CARD: the card index to take out of every deck.
struct NDCardDeckClearCard {
  uint32_t Id = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardDeckClearCard, (), (Id))

// CARD_UPGRADE (both ways), an enchantment of card index Id. Reply: Entry is the
// card's table id after the attempt; a different non-zero id is a success.
struct NDCardUpgrade {
  uint32_t Id = 0;
  uint32_t Entry = 0;
  bool IsUseOptionMat = false;
};
BOOST_DESCRIBE_STRUCT(NDCardUpgrade, (), (Id, Entry, IsUseOptionMat))

// CARD_PROTECT: lock (IsOn) or unlock the card index Id.
struct NDCardProtected {
  uint32_t Id = 0;
  bool IsOn = false;
};
BOOST_DESCRIBE_STRUCT(NDCardProtected, (), (Id, IsOn))

// CARD_EXTRACT_HOLY: the card index turned into a holy stone.
struct NDCardExtractHolyStone {
  uint32_t Id = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardExtractHolyStone, (), (Id))

// CARD_EXTRACT_DARK (both ways): the card indexes turned into dark stones;
// reply: stones gained and whether the result was lucky.
struct NDCardExtractDarkStone {
  std::vector<uint32_t> Id;
  int32_t EarnCount = 0;
  bool IsLucky = false;
};
BOOST_DESCRIBE_STRUCT(NDCardExtractDarkStone, (), (Id, EarnCount, IsLucky))

// CARD_SELL: the card indexes sold.
struct NDCardSell {
  std::vector<uint32_t> Id;
};
BOOST_DESCRIBE_STRUCT(NDCardSell, (), (Id))

// CARD_ADD: new owned cards (raw CardGuid values).
struct NDCardAdd {
  std::vector<int64_t> Cards;
};
BOOST_DESCRIBE_STRUCT(NDCardAdd, (), (Cards))

// CARD_DESTROY: card indexes that leave the collection.
struct NDCardDestroy {
  std::vector<uint32_t> Cards;
};
BOOST_DESCRIBE_STRUCT(NDCardDestroy, (), (Cards))

// CARD_AWAKEN (both ways): OldCard (card index) leaves the collection, NewCard
// (raw CardGuid, reply) enters it.
struct NDCardAwaken {
  uint32_t OldCard = 0;
  int64_t NewCard = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardAwaken, (), (OldCard, NewCard))

// CARD_SYNTHESIS (both ways): the card indexes used up and (reply) the card made.
struct NDCardSynthesis {
  std::vector<uint32_t> MaterialCard;
  int64_t NewCard = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardSynthesis, (), (MaterialCard, NewCard))

// CARD_INVEN_EXTENSION reply: the collection's new capacity.
struct NDAddCardSlot {
  int32_t Count = 0;
};
BOOST_DESCRIBE_STRUCT(NDAddCardSlot, (), (Count))

// CARD_GENERATE (both ways). Request: the card table id to make, in the low 32
// bits; reply: the card made, as a raw CardGuid.
struct NDCardGenerate {
  int64_t Card = 0;
};
BOOST_DESCRIBE_STRUCT(NDCardGenerate, (), (Card))

// What the cost and block rules look at in a card of the hand (its row of the
// card master data).
struct CardModifierTarget {
  uint32_t CardId = 0;   // card table id
  int32_t School = 0;
  int32_t Faction = 0;
  int32_t Usage = 0;     // usage type
  int32_t BaseCost = 0;  // mana cost of the row
};

// The cost shown for the card: its base cost plus ModMp of every modifier that
// applies (All and OneTime always; School, Faction, Usage when the card's value
// equals CondValue; Target when its table id does; Count plays no part); a
// result below 1 becomes 0.
int32_t CardShownCost(const CardModifierTarget& card, const std::vector<MpModifier>& modifiers);

// True when any block matches the card: School, Faction, Usage by equality with
// CondValue; OverMp when the base cost is at least CondValue; UnderMp when it
// is at most CondValue.
bool IsCardBlocked(const CardModifierTarget& card, const std::vector<CardBlockModifier>& blocks);

// Every record of this header, for code that walks them all: X(record).
#define G_CARD_MESSAGE_RECORDS(X) \
  X(NDCardAddToHands) X(NDCardRemoveFromHands) X(NDCardList) X(NDCardUse) X(NDCardUseControl) X(NDCardUseControlUp) \
  X(NDCardFullHand) X(NDCardChaseShow) X(NDCardChaseSelect) X(NDCardQuickReturn) X(NDCardIgnoreMp) X(NDCardReCall) \
  X(MpModifier) X(NDCardMpMod) X(CardBlockModifier) X(NDCardBlock) X(NDCardShuffle) X(NDCardDeckList) \
  X(NDCardDeckUpdate) X(NDChangeDefaultDeck) X(NDCardDeckClearCard) X(NDCardUpgrade) X(NDCardProtected) \
  X(NDCardExtractHolyStone) X(NDCardExtractDarkStone) X(NDCardSell) X(NDCardAdd) X(NDCardDestroy) X(NDCardAwaken) \
  X(NDCardSynthesis) X(NDAddCardSlot) X(NDCardGenerate)
