// The cards-and-items area of the stand-in world. Every request is answered
// for the selected character by the world's item rules; a refusal changes
// nothing and carries the return code a game server gives:
//
//   the card collection   CARD_LIST (the collection again: CARD_DECK_LIST), CARD_DECK_UPDATE, CARD_DECK_CHANGE_DEFAULT, CARD_DECK_CLEAR_CARD, CARD_UPGRADE,
//                         CARD_PROTECT, CARD_EXTRACT_HOLY, CARD_EXTRACT_DARK, CARD_SELL, CARD_AWAKEN,
//                         CARD_SYNTHESIS, CARD_INVEN_EXTENSION, CARD_GENERATE
//   the bag and storage   USE_ITEM_CONSUME, USE_ITEM_BUFF, STORE_ITEM_SWAP, STORE_ITEM_SWAP_AMOUNT,
//                         STORE_ADD_SLOT, ITEM_SELL, ITEM_PROTECT, INVEN_ADD_SLOT, INVEN_INFO (the
//                         bag again: CREATE_OBJECT and UPDATE_OBJECT of every item, INVEN_INFO)
//   the equipment         ITEM_EQUIP, ITEM_SWAP_INV (the worn item for another), ITEM_UNEQUIP,
//                         ITEM_UNEQUIPALL, ITEM_CHANGE_EQUIP_SET
//   the forge             ITEM_UPGRADE_LEVEL_1 (reinforcement), ITEM_UPGRADE_LEVEL_2 (promotion),
//                         ITEM_ADD_SOCKET, ITEM_EXTRACT, ITEM_CHANGE_SCHOOL, ITEM_ADD_STONE,
//                         ITEM_STONE_SWAP, ITEM_REMOVE_STONE, ITEM_UPGRADE_STONE
//   shops and boxes       NPC_SHOP_INFO, NPC_SHOP_BUY, SHOP_BUY, ITEM_RANDOMBOX, CARD_RANDOMBOX
//
// The changes a request makes go out before its answer: UPDATE_OBJECT of the
// character's currencies and of the items changed, CREATE_OBJECT of items
// gained, REMOVE_OBJECT of items gone, CARD_ADD of cards gained. An item that
// moves between slots (or into or out of storage) leaves and comes again,
// since the client keeps items by their slot.

#include "StandInItems.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <deque>
#include <set>
#include <stdexcept>

#include <boost/json.hpp>

#include "StandInWorld.h"
#include "WorldReplies.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"

namespace standins {

namespace {

using testsupport::ServerFrame;
using testsupport::ServerReply;
using Replies = std::vector<ServerReply>;
namespace json = boost::json;

// The item flags are held as plain int32_t in WorldItem, so the enum values are cast once here and
// combined with bit operators below. An item with kFlagStore lies in storage and one without it
// lies in the bag; no separate container tells them apart.
constexpr int32_t kFlagEquipped = static_cast<int32_t>(ItemFlags::Equipped);
constexpr int32_t kFlagProtected = static_cast<int32_t>(ItemFlags::Protected);
constexpr int32_t kFlagStore = static_cast<int32_t>(ItemFlags::Store);
// An item carries one bit for each equipment set it belongs to, apart from kFlagEquipped, which
// says it is worn now. An item can therefore belong to a set that is not the current one and be
// unworn.
constexpr int32_t kFlagSets = static_cast<int32_t>(ItemFlags::Equip1 | ItemFlags::Equip2 | ItemFlags::Equip3 |
                                                   ItemFlags::Equip4);
// Indexed by socket from 0, while the requests name sockets from 1; the handlers subtract 1 before
// they look here.
constexpr int32_t kOpenSocket[3] = {static_cast<int32_t>(ItemFlags::OpenSlot1),
                                    static_cast<int32_t>(ItemFlags::OpenSlot2),
                                    static_cast<int32_t>(ItemFlags::OpenSlot3)};
constexpr int32_t kCategoryHolyStone = 11;
// Bounds the set number in ChangeSet and in FromJson. SetFlag shifts by that number, so raising
// this needs a flag bit for each further set, in kFlagSets too.
constexpr int kMaxSets = 4;

// The set is counted from 0: set 0 gives Equip1 and set 2 gives Equip1 shifted by two. This relies
// on Equip1 to Equip4 being neighbouring bits in that order.
int32_t SetFlag(int32_t set) { return static_cast<int32_t>(ItemFlags::Equip1) << set; }

// The id the client knows an item by, built from its serial. The serial stays the same when an
// item changes slot or side, so the REMOVE_OBJECT and the later CREATE_OBJECT of a move name the
// same id. Serials come from the character's own nextItem, so they tell items apart within one
// character.
uint64_t ItemId(const WorldItem& i) { return ObjectGuid(i.serial, HighId::Item).Full; }

// Turns the stored item into the record the client reads. The three socket arrays are spread over
// numbered fields, array index 0 going to the fields ending in 01.
GItemData ItemData(const WorldItem& i) {
  GItemData d;
  d.ObjectId = ItemId(i);
  d.TableId = i.tableId;
  d.Level = i.level;
  d.Exp = i.exp;
  d.School = i.school;
  d.StackCount = i.stack;
  d.Flags = static_cast<ItemFlags>(i.flags);
  d.Slot = i.slot;
  d.Socket01 = i.sockets[0], d.SocketLv01 = i.socketLevels[0], d.SocketExp01 = i.socketExp[0];
  d.Socket02 = i.sockets[1], d.SocketLv02 = i.socketLevels[1], d.SocketExp02 = i.socketExp[1];
  d.Socket03 = i.sockets[2], d.SocketLv03 = i.socketLevels[2], d.SocketExp03 = i.socketExp[2];
  return d;
}

// "\"<id>\":{...}": one item as an entry of CREATE_OBJECT or UPDATE_OBJECT.
std::string ItemEntry(const WorldItem& i) {
  return "\"" + std::to_string(ItemId(i)) + "\":" + protojson::Write(ItemData(i));
}

// Wraps entries already written as JSON, so the caller joins several of them with commas. With
// empty entries the result is still a valid message with an empty Objects.
ServerReply Objects(OperationCode op, const std::string& entries) {
  return {Op(op), 0, "{\"Objects\":{" + entries + "}}"};
}

// The card's number as the client reads it: index and entry, plus flags worked out at this moment.
// Used is not stored on the card but found by searching the decks, so the value has to be made
// after a handler has finished changing the decks and the lock.
int64_t RawCard(const WorldCard& card, const CharacterItems& things) {
  CardGuid id(card.index, card.entry);
  if (card.locked) id.SetFlag(CardFlag::Protected);
  for (const GCardDeck& deck : things.decks)
    if (std::find(deck.Cards.begin(), deck.Cards.end(), card.index) != deck.Cards.end()) {
      // Being in one deck is enough for the flag, so the search stops at the first deck that holds
      // the card.
      id.SetFlag(CardFlag::Used);
      break;
    }
  return id;
}

// One request of a character: what it may change, and the changes' messages.
class Request {
 public:
  // Everything is held by reference, so changes reach the character and the crystal balance
  // directly, and a Request must not outlive them. Callers that spend no crystal bind a local copy
  // instead, as ItemsOnSelect and GiveItems do.
  Request(const ItemRules& rules, WorldCharacter& c, int32_t& crystal)
      : rules(rules), c(c), things(c.items), crystal(crystal), me(ObjectGuid(c.playerId, HighId::Player).Full) {}

  const ItemRules& rules;
  WorldCharacter& c;
  CharacterItems& things;
  int32_t& crystal;
  const uint64_t me;
  // The messages gathered so far, in sending order. A refusing handler returns a list of its own,
  // so what has been gathered here does not go out with a refusal.
  Replies out;
  // Tells the dispatcher in InstallItems that it has to call Changed(). The change helpers set it;
  // a handler that writes a field directly sets it by hand.
  bool changed = false;
  int32_t vitalityGiven = 0;  // the points a vitality potion used gives back (the world adds them)

  // --- lookups -------------------------------------------------------------------------------
  WorldItem* Bag(int32_t slot) {
    // Bag and storage count their slots separately, so the same number can be in use on both
    // sides. The flag decides the side. The returned pointer points into things.items, which Take
    // and Give can shrink or grow, so handlers look an item up again after calling them.
    for (WorldItem& i : things.items)
      if (!(i.flags & kFlagStore) && i.slot == slot) return &i;
    return nullptr;
  }
  WorldItem* Store(int32_t slot) {
    for (WorldItem& i : things.items)
      if ((i.flags & kFlagStore) && i.slot == slot) return &i;
    return nullptr;
  }
  // Null when the rules have no row for the item's kind; handlers check for that before they read
  // the row.
  const ItemRow* Row(const WorldItem& i) const { return rules.Item(i.tableId); }
  WorldCard* Card(uint32_t index) {
    for (WorldCard& card : things.cards)
      if (card.index == index) return &card;
    return nullptr;
  }
  bool InDeck(uint32_t index) const {
    for (const GCardDeck& deck : things.decks)
      if (std::find(deck.Cards.begin(), deck.Cards.end(), index) != deck.Cards.end()) return true;
    return false;
  }
  // The bag tab of an item kind (Type_ItemInven): its category 1-4, else the consumables.
  static int32_t Tab(const ItemRow* row) { return row && row->category >= 1 && row->category <= 4 ? row->category : 5; }
  // Tab numbers index bagSlots directly, so entry 0 stands unused. A vector too short for the tab
  // falls back to the size the rules give.
  int32_t TabMax(int32_t tab) const {
    return tab < static_cast<int32_t>(things.bagSlots.size()) ? things.bagSlots[tab] : rules.bagSlots;
  }
  // Counts occupied slots, not pieces: a stack of 40 counts as one. Worn items count too, since
  // they stay in their bag slot and only their flags change.
  int32_t TabUsed(int32_t tab) const {
    int32_t n = 0;
    for (const WorldItem& i : things.items)
      if (!(i.flags & kFlagStore) && Tab(rules.Item(i.tableId)) == tab) ++n;
    return n;
  }
  // Storage has one limit for all kinds, so unlike the bag it is not counted by tab.
  int32_t StoreUsed() const {
    return static_cast<int32_t>(std::count_if(things.items.begin(), things.items.end(),
                                              [](const WorldItem& i) { return i.flags & kFlagStore; }));
  }
  // Finds the lowest free slot from 1 up, so slot 0 is never handed out and StoreSwap can park
  // items there. Bag slots run through all tabs together: an item of tab 1 and one of tab 2 never
  // get the same number. It knows no limit, so the caller checks the room first.
  int32_t FreeSlot(bool store) {
    for (int32_t slot = 1;; ++slot)
      if (!(store ? Store(slot) : Bag(slot))) return slot;
  }
  // Adds up the pieces over the bag's stacks: stacks of 30 and 15 give 45. Storage is left out,
  // and TakeKind picks by the same test, so a count found sufficient here can really be taken.
  int32_t BagCount(int32_t tableId) const {
    int32_t n = 0;
    for (const WorldItem& i : things.items)
      if (!(i.flags & kFlagStore) && i.tableId == tableId) n += i.stack;
    return n;
  }
  // Whether `count` of the kind fit into the bag, on the stacks there and in free slots.
  bool Fits(const std::vector<std::pair<int32_t, int32_t>>& gains) const {
    std::map<int32_t, int32_t> slotsNeeded;  // by tab
    for (const auto& [id, count] : gains) {
      const ItemRow* row = rules.Item(id);
      if (!row) return false;
      int32_t left = count;
      if (row->stack > 0) {
        // The room left on stacks already in the bag is used up first. With a limit of 99, a stack
        // of 90 and a gain of 20, 9 pieces fit there and 11 are left over.
        for (const WorldItem& i : things.items)
          if (!(i.flags & kFlagStore) && i.tableId == id) left -= std::max(0, row->stack - i.stack);
        // Rounds up to whole stacks: 11 left with a limit of 99 gives (11 + 98) / 99 = 1 slot, and
        // 100 left gives 2. When the old stacks took everything, left is zero or negative and no
        // slot is needed.
        slotsNeeded[Tab(row)] += left <= 0 ? 0 : (left + row->stack - 1) / row->stack;
      } else {
        // A kind that does not stack takes one slot for each piece.
        slotsNeeded[Tab(row)] += left;
      }
    }
    // A gain that only stacks needs no slot, however full its tab.
    for (const auto& [tab, n] : slotsNeeded)
      if (n > 0 && TabUsed(tab) + n > TabMax(tab)) return false;
    return true;
  }

  // --- changes -------------------------------------------------------------------------------
  void Gold(int32_t delta) {
    // The client is told the new total, not the difference. The balance is not checked here, so
    // the handler compares the price with it beforehand.
    c.gold += delta;
    Property("Gold", c.gold);
  }
  void Crystal(int32_t delta) {
    // Changes the balance the Request was built with: the account's for a client's request, a
    // local copy for starting items and rewards.
    crystal += delta;
    Property("Crystal", crystal);
  }
  void Dena(int32_t delta) {
    things.dena += delta;
    Property("Dena", things.dena);
  }
  // Sends one field of the character as an UPDATE_OBJECT under the character's own id. The name
  // goes into the JSON unescaped, so it has to be a plain field name.
  void Property(const char* name, int32_t value) {
    out.push_back(Objects(OperationCode::UPDATE_OBJECT,
                          "\"" + std::to_string(me) + "\":{\"" + name + "\":" + std::to_string(value) + "}"));
    changed = true;
  }
  void Updated(const WorldItem& i) {
    out.push_back(Objects(OperationCode::UPDATE_OBJECT, ItemEntry(i)));
    changed = true;
  }
  void Created(const WorldItem& i) {
    out.push_back(Objects(OperationCode::CREATE_OBJECT, ItemEntry(i)));
    changed = true;
  }
  // Takes the id rather than the item, because the item may already be erased when its removal is
  // told.
  void Removed(uint64_t id) {
    out.push_back(Reply(OperationCode::REMOVE_OBJECT, NDRemoveObject{{id}}));
    changed = true;
  }
  // Puts `count` of the kind into the bag (call Fits first).
  void Give(int32_t tableId, int32_t count) {
    const ItemRow* row = rules.Item(tableId);
    if (!row) return;
    if (row->stack > 0)
      for (WorldItem& i : things.items) {
        if (count <= 0) return;
        if ((i.flags & kFlagStore) || i.tableId != tableId || i.stack >= row->stack) continue;
        const int32_t add = std::min(count, row->stack - i.stack);
        i.stack += add;
        count -= add;
        Updated(i);
      }
    while (count > 0) {
      WorldItem i;
      i.serial = things.nextItem++;
      i.tableId = tableId;
      // A kind that does not stack counts as one piece per item, so giving 3 of it makes three
      // items with serials and slots of their own.
      i.stack = row->stack > 0 ? std::min(count, row->stack) : 1;
      i.slot = FreeSlot(false);
      count -= i.stack;
      things.items.push_back(i);
      // The message is written from the stored element, after its slot and stack are final.
      Created(things.items.back());
    }
  }
  // Takes `count` pieces of the item (the whole item when they are all).
  void Take(WorldItem& i, int32_t count) {
    // Taking exactly the stack's size falls through to the removal, so no item with a stack of 0
    // stays behind. The caller makes sure that count is not more than the stack.
    if (i.stack > count) {
      i.stack -= count;
      Updated(i);
      return;
    }
    // The id and serial are copied before the erase because i refers to an element of the very
    // list that is being changed. After the removal the caller must not use its reference either.
    const uint64_t id = ItemId(i);
    const uint32_t serial = i.serial;
    std::erase_if(things.items, [serial](const WorldItem& x) { return x.serial == serial; });
    Removed(id);
  }
  // Takes `count` of the kind from the bag's stacks (call BagCount first).
  void TakeKind(int32_t tableId, int32_t count) {
    // The stack is searched anew in each round because Take may have erased the last one. Taking
    // 45 from stacks of 30 and 20 removes the first and leaves 5 in the second. If the bag runs
    // out early it stops without a word, hence the count beforehand.
    while (count > 0) {
      auto it = std::find_if(things.items.begin(), things.items.end(), [&](const WorldItem& i) {
        return !(i.flags & kFlagStore) && i.tableId == tableId;
      });
      if (it == things.items.end()) return;
      const int32_t take = std::min(count, it->stack);
      count -= take;
      Take(*it, take);
    }
  }
  // Moves an item to another slot (or side): it leaves and comes again.
  void Move(WorldItem& i, int32_t slot, bool store) {
    // The item leaves for the client now, but its CREATE_OBJECT waits in pendingCreates. That
    // gives the handler time to set the final slot and to put its answer in between.
    Removed(ItemId(i));
    i.slot = slot;
    i.flags = store ? (i.flags | kFlagStore) : (i.flags & ~kFlagStore);
    pendingCreates.push_back(i.serial);
  }
  // The CREATE_OBJECT of the items moved, after the answer that names their slots.
  void CreateMoved() {
    // Serials are kept rather than pointers, and each item is read when its message is written, so
    // the message shows the slot set after Move.
    for (uint32_t serial : pendingCreates)
      for (const WorldItem& i : things.items)
        if (i.serial == serial) Created(i);
    pendingCreates.clear();
  }
  // Returns the new card's index, which decks and requests use to name a card; the entry says
  // which kind it is. The new card is unlocked and in no deck, and the room in the collection is
  // the caller's to check.
  uint32_t AddCard(uint32_t entry) {
    WorldCard card{things.nextCard++, entry, false};
    things.cards.push_back(card);
    changed = true;
    return card.index;
  }
  // Gives 0 for a card that is not owned.
  int64_t Raw(uint32_t index) {
    const WorldCard* card = Card(index);
    return card ? RawCard(*card, things) : 0;
  }
  // Does not touch the decks. The callers make sure that the cards are in none, or, as CardAwaken
  // does, put another card in their place first.
  void RemoveCards(const std::vector<uint32_t>& indexes) {
    std::erase_if(things.cards, [&](const WorldCard& card) {
      return std::find(indexes.begin(), indexes.end(), card.index) != indexes.end();
    });
    changed = true;
  }

  // Puts the answer after the changes gathered so far and hands over the whole list. It empties
  // out, so it is the handler's last step.
  Replies Answer(ServerReply reply) {
    out.push_back(std::move(reply));
    return std::move(out);
  }

 private:
  std::vector<uint32_t> pendingCreates;
};

// Empty when the body does not parse as T. Handlers test for that before they read a field, and
// refuse.
template <class T>
std::optional<T> Body(const ServerFrame& f) {
  return protojson::Parse<T>(f.body);
}

// --- cards ------------------------------------------------------------------------------------

Replies DeckUpdate(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_DECK_UPDATE;
  auto req = Body<NDCardDeckUpdate>(f);
  if (!req) return {Refuse(op, ErrorCode::WrongRequest)};
  auto deck = std::find_if(r.things.decks.begin(), r.things.decks.end(),
                           [&](const GCardDeck& d) { return d.Id == req->Id; });
  if (deck == r.things.decks.end()) return {Refuse(op, ErrorCode::NotExistDeck)};
  if (static_cast<int32_t>(req->Cards.size()) > r.rules.deckSize) return {Refuse(op, ErrorCode::DeckUpdateFailed)};
  // The set finds a card named twice within this deck. The other decks are not compared, so one
  // card may stand in several.
  std::set<uint32_t> seen;
  for (uint32_t index : req->Cards)
    if (!r.Card(index) || !seen.insert(index).second) return {Refuse(op, ErrorCode::WrongCardInDeck)};
  deck->Cards = req->Cards;
  r.changed = true;
  return r.Answer(Bare(op));
}

// A body that cannot be read gets the same refusal as an unknown deck, since both leave no deck to
// choose.
Replies DeckDefault(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_DECK_CHANGE_DEFAULT;
  auto req = Body<NDChangeDefaultDeck>(f);
  if (!req || std::none_of(r.things.decks.begin(), r.things.decks.end(),
                           [&](const GCardDeck& d) { return d.Id == req->Id; }))
    return {Refuse(op, ErrorCode::NotExistDeck)};
  r.things.defaultDeck = req->Id;
  r.changed = true;
  return r.Answer(Reply(op, *req));
}

// Takes one card out of every deck that holds it. An owned card that is in no deck is answered
// with success as well.
Replies DeckClearCard(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_DECK_CLEAR_CARD;
  auto req = Body<NDCardDeckClearCard>(f);
  if (!req || !r.Card(req->Id)) return {Refuse(op, ErrorCode::NotExitsCardInData)};
  for (GCardDeck& deck : r.things.decks) std::erase(deck.Cards, req->Id);
  r.changed = true;
  return r.Answer(Bare(op));
}

// The collection and the decks, as the character's selection sends them.
NDCardDeckList CardDeckList(const CharacterItems& t) {
  NDCardDeckList list;
  list.Decks = t.decks;
  for (const WorldCard& card : t.cards) list.Cards.push_back(RawCard(card, t));
  list.DefaultDeck = t.defaultDeck;
  list.InvenCount = t.cardSlots;
  return list;
}

// The collection asked for again.
Replies CardListAgain(Request& r, const ServerFrame&) {
  return r.Answer(Reply(OperationCode::CARD_DECK_LIST, CardDeckList(r.things)));
}

// The card keeps its index and only its entry changes, so its places in the decks and its lock
// survive the upgrade. Gold and materials are all checked before the first of them is spent.
Replies CardUpgrade(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_UPGRADE;
  auto req = Body<NDCardUpgrade>(f);
  WorldCard* card = req ? r.Card(req->Id) : nullptr;
  if (!card) return {Refuse(op, ErrorCode::NotExitsCardInData)};
  const CardRow* row = r.rules.Card(card->entry);
  if (!row || !row->enchantTo) return {Refuse(op, ErrorCode::CardMaxLevel)};
  if (r.c.gold < row->enchantGold) return {Refuse(op, ErrorCode::NotEnoughGold)};
  std::vector<std::pair<int32_t, int32_t>> used = row->enchantMaterials;
  // The optional material joins the needed ones only when the client asks for it and the row names
  // one; after that it is checked and taken like the rest.
  if (req->IsUseOptionMat && row->enchantOption.first) used.push_back(row->enchantOption);
  for (const auto& [id, count] : used)
    if (r.BagCount(id) < count) return {Refuse(op, ErrorCode::NotEnoughMaterial)};
  r.Gold(-row->enchantGold);
  for (const auto& [id, count] : used) r.TakeKind(id, count);
  card->entry = row->enchantTo;
  r.changed = true;
  return r.Answer(Reply(op, NDCardUpgrade{req->Id, card->entry, req->IsUseOptionMat}));
}

// Sets the lock to the state the request names, so repeating a request changes nothing more.
// ProtectItem differs in this: it toggles.
Replies CardProtect(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_PROTECT;
  auto req = Body<NDCardProtected>(f);
  WorldCard* card = req ? r.Card(req->Id) : nullptr;
  if (!card) return {Refuse(op, ErrorCode::NotExitsCardInData)};
  card->locked = req->IsOn;
  r.changed = true;
  return r.Answer(Bare(op));
}

// A card that may leave the collection: owned, not locked, in no deck.
ErrorCode CanLose(Request& r, uint32_t index) {
  const WorldCard* card = r.Card(index);
  if (!card) return ErrorCode::NotExitsCardInData;
  if (card->locked) return ErrorCode::CardProtectedError;
  if (r.InDeck(index)) return ErrorCode::WrongCardInDeck;
  return ErrorCode::Success;
}

// Accepts a list only if it is not empty, names no card twice and each card may go. The test for
// repeats matters to the callers that add up a value per entry: a card named twice would be paid
// for twice but removed once.
ErrorCode CanLoseAll(Request& r, const std::vector<uint32_t>& indexes) {
  if (indexes.empty()) return ErrorCode::WrongRequest;
  std::set<uint32_t> seen;
  for (uint32_t index : indexes) {
    if (!seen.insert(index).second) return ErrorCode::WrongRequest;
    if (ErrorCode e = CanLose(r, index); e != ErrorCode::Success) return e;
  }
  return ErrorCode::Success;
}

// Checks everything, the room for the stone included, before the card is removed, so a full bag
// does not cost the card.
Replies CardExtractHoly(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_EXTRACT_HOLY;
  auto req = Body<NDCardExtractHolyStone>(f);
  if (!req) return {Refuse(op, ErrorCode::WrongRequest)};
  if (ErrorCode e = CanLose(r, req->Id); e != ErrorCode::Success) return {Refuse(op, e)};
  if (!r.rules.holyStoneItem) return {Refuse(op, ErrorCode::CardExtractError)};
  if (r.c.gold < r.rules.holyStoneGold) return {Refuse(op, ErrorCode::NotEnoughGold)};
  if (!r.Fits({{r.rules.holyStoneItem, 1}})) return {Refuse(op, ErrorCode::NotEnoughInventorySlot)};
  r.RemoveCards({req->Id});
  if (r.rules.holyStoneGold) r.Gold(-r.rules.holyStoneGold);
  r.Give(r.rules.holyStoneItem, 1);
  return r.Answer(Bare(op));
}

Replies CardExtractDark(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_EXTRACT_DARK;
  auto req = Body<NDCardExtractDarkStone>(f);
  if (!req) return {Refuse(op, ErrorCode::WrongRequest)};
  if (ErrorCode e = CanLoseAll(r, req->Id); e != ErrorCode::Success) return {Refuse(op, e)};
  // The stones are added up while the cards are still owned, since the lookup by index finds
  // nothing after RemoveCards. A card without a row counts as one stone: rows worth 3 and 5 and
  // one unknown card make 9.
  int32_t stones = 0;
  for (uint32_t index : req->Id) {
    const CardRow* row = r.rules.Card(r.Card(index)->entry);
    stones += row ? row->darkStones : 1;
  }
  // Dark stones are an item of the bag (dena is a currency of its own).
  if (!r.rules.darkStoneItem) return {Refuse(op, ErrorCode::CardExtractError)};
  if (!r.Fits({{r.rules.darkStoneItem, stones}})) return {Refuse(op, ErrorCode::NotEnoughInventorySlot)};
  r.RemoveCards(req->Id);
  r.Give(r.rules.darkStoneItem, stones);
  return r.Answer(Reply(op, NDCardExtractDarkStone{req->Id, stones, false}));
}

// An empty list or one with repeats comes back from CanLoseAll as WrongRequest and is answered as
// CardSellError; the other codes pass through unchanged.
Replies CardSell(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_SELL;
  auto req = Body<NDCardSell>(f);
  if (!req) return {Refuse(op, ErrorCode::WrongRequest)};
  if (ErrorCode e = CanLoseAll(r, req->Id); e != ErrorCode::Success)
    return {Refuse(op, e == ErrorCode::WrongRequest ? ErrorCode::CardSellError : e)};
  int32_t gold = 0;
  for (uint32_t index : req->Id) {
    // As with the dark stones, the value is read before the cards go. A card without a row sells
    // for nothing but is still removed.
    const CardRow* row = r.rules.Card(r.Card(index)->entry);
    gold += row ? row->sellGold : 0;
  }
  r.RemoveCards(req->Id);
  r.Gold(gold);
  return r.Answer(Bare(op));
}

Replies CardAwaken(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_AWAKEN;
  auto req = Body<NDCardAwaken>(f);
  WorldCard* card = req ? r.Card(req->OldCard) : nullptr;
  if (!card) return {Refuse(op, ErrorCode::NotExitsCardInData)};
  const CardRow* row = r.rules.Card(card->entry);
  if (!row || !row->awakenTo) return {Refuse(op, ErrorCode::CardAwakenError)};
  // Being in a deck does not stop an awakening, because the new card takes over the place; a lock
  // does stop it.
  if (ErrorCode e = CanLose(r, req->OldCard); e != ErrorCode::Success && e != ErrorCode::WrongCardInDeck)
    return {Refuse(op, e)};
  if (r.c.gold < row->awakenGold) return {Refuse(op, ErrorCode::NotEnoughGold)};
  const auto [material, count] = row->awakenMaterial;
  if (material && r.BagCount(material) < count) return {Refuse(op, ErrorCode::NotEnoughMaterial)};
  r.Gold(-row->awakenGold);
  if (material) r.TakeKind(material, count);
  // The awakened card keeps the old one's place in the decks.
  const uint32_t made = r.AddCard(row->awakenTo);
  // The decks are rewritten before the old card is removed, so at no time does a deck name a card
  // that is gone. The answer's raw number is made afterwards and so carries the Used flag when the
  // old card was in a deck.
  for (GCardDeck& deck : r.things.decks) std::replace(deck.Cards.begin(), deck.Cards.end(), req->OldCard, made);
  r.RemoveCards({req->OldCard});
  return r.Answer(Reply(op, NDCardAwaken{req->OldCard, r.Raw(made)}));
}

// Needs exactly two different cards that may both go. Two leave and one comes, so the collection
// cannot outgrow its slots and no room is checked. Only the first material decides what is made.
Replies CardSynthesis(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_SYNTHESIS;
  auto req = Body<NDCardSynthesis>(f);
  if (!req || req->MaterialCard.size() != 2) return {Refuse(op, ErrorCode::CardSynthesisError)};
  if (ErrorCode e = CanLoseAll(r, req->MaterialCard); e != ErrorCode::Success) return {Refuse(op, e)};
  if (r.c.gold < r.rules.synthesisGold) return {Refuse(op, ErrorCode::NotEnoughGold)};
  // The card made: the first material's synthesis, else the first card kind
  // a rarity above it.
  const CardRow* first = r.rules.Card(r.Card(req->MaterialCard[0])->entry);
  // A first card of rarity 2 without a synthesis of its own looks for rarity 3. A first card
  // without a row is treated as rarity 1 and looks for 2.
  const int32_t rare = (first ? first->rare : 1) + 1;
  auto made = std::find_if(r.rules.cards.begin(), r.rules.cards.end(), [&](const CardRow& c) {
    // When the row names a synthesis, only that id will match. If the rules lack that card the
    // request is refused, with no fallback to the rarity. By rarity, the first match in the order
    // of the rules is taken.
    return first && first->synthesisTo ? c.id == first->synthesisTo : c.rare == rare;
  });
  if (made == r.rules.cards.end()) return {Refuse(op, ErrorCode::CardSynthesisError)};
  r.Gold(-r.rules.synthesisGold);
  r.RemoveCards(req->MaterialCard);
  const uint32_t index = r.AddCard(made->id);
  return r.Answer(Reply(op, NDCardSynthesis{req->MaterialCard, r.Raw(index)}));
}

// Each request buys one step, and the answer carries the new total of slots rather than the step.
Replies CardSlots(Request& r, const ServerFrame&) {
  const auto op = OperationCode::CARD_INVEN_EXTENSION;
  if (r.crystal < r.rules.cardSlotCrystal) return {Refuse(op, ErrorCode::NotEnoughCrystal)};
  r.Crystal(-r.rules.cardSlotCrystal);
  r.things.cardSlots += r.rules.cardSlotStep;
  r.changed = true;
  return r.Answer(Reply(op, NDAddCardSlot{r.things.cardSlots}));
}

Replies CardGenerate(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_GENERATE;
  auto req = Body<NDCardGenerate>(f);
  const uint32_t wanted = req ? static_cast<uint32_t>(req->Card) : 0;
  auto recipe = std::find_if(r.rules.recipes.begin(), r.rules.recipes.end(),
                             [&](const CardRecipe& x) { return x.card == wanted; });
  if (recipe == r.rules.recipes.end()) return {Refuse(op, ErrorCode::CardGenerate)};
  // One card is added and none removed, so a collection that is exactly full has to be refused
  // here.
  if (static_cast<int32_t>(r.things.cards.size()) >= r.things.cardSlots)
    return {Refuse(op, ErrorCode::NotEnoughInventorySlot)};
  if (r.BagCount(recipe->material) < recipe->count) return {Refuse(op, ErrorCode::NotEnoughMaterial)};
  if (r.c.gold < recipe->gold) return {Refuse(op, ErrorCode::NotEnoughGold)};
  r.TakeKind(recipe->material, recipe->count);
  if (recipe->gold) r.Gold(-recipe->gold);
  const uint32_t index = r.AddCard(recipe->card);
  return r.Answer(Reply(op, NDCardGenerate{r.Raw(index)}));
}

// --- the bag and storage ------------------------------------------------------------------------

Replies UseItem(Request& r, const ServerFrame& f, OperationCode op) {
  auto req = Body<NDItemUse>(f);
  WorldItem* item = req ? r.Bag(req->ItemSlot) : nullptr;
  if (!item || item->tableId != req->ItemId) return {Refuse(op, ErrorCode::ItemNotFound)};
  const ItemRow* row = r.Row(*item);
  // A slotType other than 0 marks equipment, which cannot be used up. The amount has to lie
  // between 1 and the stack's size.
  if (!row || row->slotType != 0 || req->Amount < 1 || req->Amount > item->stack)
    return {Refuse(op, ErrorCode::WrongRequest)};
  // This may erase the item. The row used below belongs to the rules, not to the bag, so it stays
  // valid.
  r.Take(*item, req->Amount);
  // A buff item blesses its user (on the user's own character, as a unit's aura).
  if (op == OperationCode::USE_ITEM_BUFF && row->buffAura) {
    NDAuraAll aura;
    aura.ObjectId = r.me;
    // The rule's time is in seconds and is sent times 1000, so a buffSeconds of 30 goes out as
    // 30000. The amount used does not lengthen it.
    aura.Auras.push_back(NDAura{row->buffAura, row->buffSpell, row->buffSeconds * 1000, 1});
    r.out.push_back(Reply(OperationCode::AURA_ADD, aura));
  }
  // Only noted here: 3 potions of 20 give 60, which the dispatcher in InstallItems passes to
  // GiveVitality once the handler is done.
  if (op == OperationCode::USE_ITEM_CONSUME) r.vitalityGiven = row->vitality * req->Amount;
  return r.Answer(Reply(op, *req));
}

// Moves any number of items both ways in one go. First both lists are checked, then the room on
// each side as it will be after the exchange, and only then is anything moved. That allows an even
// exchange when both sides are full.
Replies StoreSwap(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::STORE_ITEM_SWAP;
  auto req = Body<NDStoreItemSwap>(f);
  if (!req || (req->InvenSlots.empty() && req->StoreSlots.empty())) return {Refuse(op, ErrorCode::WrongRequest)};
  std::vector<WorldItem*> in, out;
  for (int32_t slot : req->InvenSlots) {
    WorldItem* i = r.Bag(slot);
    // The pointers already collected are searched, so a slot named twice is refused rather than
    // moved twice.
    if (!i || std::find(in.begin(), in.end(), i) != in.end()) return {Refuse(op, ErrorCode::ItemNotFound)};
    if (i->flags & (kFlagEquipped | kFlagSets)) return {Refuse(op, ErrorCode::WrongRequest)};
    in.push_back(i);
  }
  std::map<int32_t, int32_t> byTab;
  for (int32_t slot : req->StoreSlots) {
    WorldItem* i = r.Store(slot);
    if (!i || std::find(out.begin(), out.end(), i) != out.end()) return {Refuse(op, ErrorCode::ItemNotFound)};
    out.push_back(i);
    ++byTab[Request::Tab(r.Row(*i))];
  }
  // With 30 storage slots all in use, one item out and one in gives 30 - 1 + 1 = 30, which passes;
  // two in and one out gives 31 and is refused.
  if (r.StoreUsed() - static_cast<int32_t>(out.size()) + static_cast<int32_t>(in.size()) > r.things.storeSlots)
    return {Refuse(op, ErrorCode::StoreSlotFull)};
  // byTab ends up as the net change of each tab: an item coming into tab 1 while another leaves it
  // gives 0, so a full tab 1 still passes.
  for (const WorldItem* i : in) --byTab[Request::Tab(r.Row(*i))];
  for (const auto& [tab, n] : byTab)
    if (r.TabUsed(tab) + n > r.TabMax(tab)) return {Refuse(op, ErrorCode::InventorySlotFull)};
  // Slots are taken one by one, so the items moved first free theirs for the others.
  std::vector<int32_t> moved;
  // Slot 0 is the parking place: FreeSlot never gives it out, so all the old slots are free before
  // the first new one is chosen. Nothing is added to or erased from things.items on the way, so
  // the pointers in both lists stay good.
  for (WorldItem* i : in) r.Move(*i, 0, true);
  for (WorldItem* i : out) r.Move(*i, 0, false);
  for (WorldItem* i : in) i->slot = r.FreeSlot(true);
  for (WorldItem* i : out) {
    i->slot = r.FreeSlot(false);
    moved.push_back(i->slot);
  }
  NDStoreItemSwap answer = *req;
  // Tells the client where the items from storage landed in the bag, in the order of the request's
  // StoreSlots. The CREATE_OBJECT messages follow the answer.
  answer.InvenMoveSlots = moved;
  r.out.push_back(Reply(op, answer));
  r.CreateMoved();
  return std::move(r.out);
}

// Moves part of a stack by making a second item on the other side. The part gets a free slot and a
// serial of its own and is not joined to a stack already there, so a free slot is needed even when
// the whole stack moves.
Replies StoreSwapAmount(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::STORE_ITEM_SWAP_AMOUNT;
  auto req = Body<NDStoreItemSwapAmount>(f);
  if (!req || req->ItemAmount < 1) return {Refuse(op, ErrorCode::WrongRequest)};
  // From the bag when the bag slot holds the stack, else from storage.
  const bool toStore = r.Bag(req->InvenSlot) != nullptr;
  WorldItem* from = toStore ? r.Bag(req->InvenSlot) : r.Store(req->StoreSlot);
  if (!from) return {Refuse(op, ErrorCode::ItemNotFound)};
  const ItemRow* row = r.Row(*from);
  if (!row || req->ItemAmount > from->stack) return {Refuse(op, ErrorCode::WrongRequest)};
  if (toStore && (from->flags & (kFlagEquipped | kFlagSets))) return {Refuse(op, ErrorCode::WrongRequest)};
  if (toStore && r.StoreUsed() >= r.things.storeSlots) return {Refuse(op, ErrorCode::StoreSlotFull)};
  if (!toStore && r.TabUsed(Request::Tab(row)) >= r.TabMax(Request::Tab(row)))
    return {Refuse(op, ErrorCode::InventorySlotFull)};
  // An item that does not stack (the storage window sends it with its count
  // of one) moves as it is, as in a swap.
  if (row->stack <= 0) {
    r.Move(*from, 0, toStore);
    from->slot = r.FreeSlot(toStore);
    NDStoreItemSwap answer{{req->InvenSlot}, {req->StoreSlot}, std::vector<int32_t>{}};
    if (!toStore) answer.InvenMoveSlots->push_back(from->slot);
    r.out.push_back(Reply(op, answer));
    r.CreateMoved();
    return std::move(r.out);
  }
  // Copied before the Take below, which may erase the source. The copy keeps the level, school and
  // sockets, while the flags are set afresh: neither the set bits nor the protection goes along.
  WorldItem part = *from;
  part.serial = r.things.nextItem++;
  part.stack = req->ItemAmount;
  part.flags = toStore ? kFlagStore : 0;
  part.slot = r.FreeSlot(toStore);
  const int32_t slot = part.slot;
  r.Take(*from, req->ItemAmount);
  r.things.items.push_back(part);
  NDStoreItemSwap answer{{req->InvenSlot}, {req->StoreSlot}, std::vector<int32_t>{}};
  // Filled only when the part went into the bag. Towards storage the list is present but empty.
  if (!toStore) answer.InvenMoveSlots->push_back(slot);
  r.out.push_back(Reply(op, answer));
  // The part was added last, so back() is the new item. Its CREATE_OBJECT follows the answer, as
  // in StoreSwap.
  r.Created(r.things.items.back());
  return std::move(r.out);
}

Replies StoreAddSlot(Request& r, const ServerFrame&) {
  const auto op = OperationCode::STORE_ADD_SLOT;
  if (r.things.storeSlots >= r.rules.storeSlotsMax) return {Refuse(op, ErrorCode::NotEnoughStoreSlot)};
  if (r.crystal < r.rules.storeSlotCrystal) return {Refuse(op, ErrorCode::NotEnoughCrystal)};
  r.Crystal(-r.rules.storeSlotCrystal);
  // The last step is cut off at the limit: 95 slots with a step of 10 and a limit of 100 become
  // 100. The crystal price is the same for a shortened step.
  r.things.storeSlots = std::min(r.rules.storeSlotsMax, r.things.storeSlots + r.rules.storeSlotStep);
  r.out.push_back(Reply(OperationCode::STORE_INFO, NDSotreInfo{r.things.storeSlots}));
  return r.Answer(Reply(op, NDStoreAddSlot{r.things.vip}));
}

// Works in two passes. The first checks every slot and adds up the gold without changing anything;
// the second takes the items. A bad entry at the end of the list therefore leaves the earlier ones
// unsold.
Replies SellItems(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_SELL;
  auto req = Body<NDItemSell>(f);
  if (!req || req->SelectSlot.empty() || req->SelectSlot.size() != req->SelectSlotCount.size())
    return {Refuse(op, ErrorCode::WrongRequest)};
  std::set<int32_t> seen;
  int32_t gold = 0;
  for (size_t k = 0; k < req->SelectSlot.size(); ++k) {
    WorldItem* i = r.Bag(req->SelectSlot[k]);
    if (!i || !seen.insert(req->SelectSlot[k]).second) return {Refuse(op, ErrorCode::ItemNotFound)};
    // Belonging to any equipment set protects an item from sale, even when that set is not the one
    // worn now.
    if (i->flags & (kFlagEquipped | kFlagSets | kFlagProtected)) return {Refuse(op, ErrorCode::WrongRequest)};
    const int32_t count = req->SelectSlotCount[k];
    if (count < 1 || count > i->stack) return {Refuse(op, ErrorCode::WrongRequest)};
    const ItemRow* row = r.Row(*i);
    // The price is per piece, so 12 pieces at 5 gold add 60. An item without a row adds nothing
    // but is still taken.
    gold += (row ? row->sellGold : 0) * count;
  }
  // Items are looked up by slot again for each Take, because an earlier Take may have erased an
  // element and made pointers from the first pass useless. Slots do not shift when another item
  // goes.
  for (size_t k = 0; k < req->SelectSlot.size(); ++k) r.Take(*r.Bag(req->SelectSlot[k]), req->SelectSlotCount[k]);
  // The gold comes with the answer alone (its TotalGold), not before it as an
  // update: the client tells the difference from the gold it had as the
  // proceeds.
  r.c.gold += gold;
  r.changed = true;
  NDItemSell answer = *req;
  answer.TotalGold = static_cast<uint32_t>(std::max(0, r.c.gold));
  return r.Answer(Reply(op, answer));
}

Replies ProtectItem(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_PROTECT;
  auto req = Body<NDItemProtected>(f);
  WorldItem* i = req ? (req->IsStore ? r.Store(req->Slot) : r.Bag(req->Slot)) : nullptr;
  if (!i) return {Refuse(op, ErrorCode::ItemNotFound)};
  // The flag is toggled, so the same request sent twice brings back the first state. SellItems,
  // Reinforce and Extract refuse an item that has it.
  i->flags ^= kFlagProtected;
  r.Updated(*i);
  return r.Answer(Reply(op, *req));
}

std::vector<int32_t> TabCounts(Request& r, bool max) {
  // Six entries so that the tab number, 1 to 5, is also the index; entry 0 stays 0.
  std::vector<int32_t> v(6, 0);
  for (int32_t tab = 1; tab <= 5; ++tab) v[tab] = max ? r.TabMax(tab) : r.TabUsed(tab);
  return v;
}

Replies BagAddSlot(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::INVEN_ADD_SLOT;
  auto req = Body<NDInvenAddSlot>(f);
  if (!req || req->Category < 1 || req->Category > 5) return {Refuse(op, ErrorCode::WrongRequest)};
  if (r.TabMax(req->Category) >= r.rules.bagSlotsMax) return {Refuse(op, ErrorCode::NotEnoughInventorySlot)};
  if (r.crystal < r.rules.bagSlotCrystal) return {Refuse(op, ErrorCode::NotEnoughCrystal)};
  r.Crystal(-r.rules.bagSlotCrystal);
  // The vector has to reach index 5 before the line below writes to it. Entries already there keep
  // their sizes, and missing ones get the size from the rules.
  r.things.bagSlots.resize(6, r.rules.bagSlots);
  // Cut off at the limit as for storage: 58 slots, a step of 5 and a limit of 60 give 60. Only the
  // tab named in the request grows.
  r.things.bagSlots[req->Category] = std::min(r.rules.bagSlotsMax, r.TabMax(req->Category) + r.rules.bagSlotStep);
  r.out.push_back(Reply(OperationCode::INVEN_INFO, NDInvenInfo{TabCounts(r, false), TabCounts(r, true)}));
  return r.Answer(Reply(op, *req));
}

// The bag asked for again: every item held, created where the client lacks it
// and updated where it has it, then the tabs' counts.
Replies BagAgain(Request& r, const ServerFrame&) {
  std::string entries;
  for (const WorldItem& i : r.things.items) entries += (entries.empty() ? "" : ",") + ItemEntry(i);
  r.out.push_back(Objects(OperationCode::CREATE_OBJECT, entries));
  r.out.push_back(Objects(OperationCode::UPDATE_OBJECT, entries));
  return r.Answer(Reply(OperationCode::INVEN_INFO, NDInvenInfo{TabCounts(r, false), TabCounts(r, true)}));
}

// --- equipment ----------------------------------------------------------------------------------

// Takes the item off in the current set (and out of it); its UPDATE_OBJECT goes first.
void TakeOff(Request& r, WorldItem& i) {
  i.flags &= ~(kFlagEquipped | SetFlag(r.things.equipSet));
  r.Updated(i);
}

// Finds the worn item by the equipment slot of its row. This gives one clear answer because Equip,
// SwapWorn and ChangeSet take the old item off before the new one goes on.
WorldItem* Worn(Request& r, int32_t equipSlot) {
  for (WorldItem& i : r.things.items) {
    const ItemRow* row = r.Row(i);
    if ((i.flags & kFlagEquipped) && row && row->slotType == equipSlot) return &i;
  }
  return nullptr;
}

// Wearing changes flags only; the item stays in its bag slot. A slotType from 1 to 15 can be worn,
// and it has to be the slot the client named.
Replies Equip(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_EQUIP;
  auto req = Body<NDItemEquip>(f);
  WorldItem* i = req ? r.Bag(req->InvenSlot) : nullptr;
  if (!i) return {Refuse(op, ErrorCode::ItemNotFound)};
  const ItemRow* row = r.Row(*i);
  if (!row || row->slotType <= 0 || row->slotType > 15) return {Refuse(op, ErrorCode::ItemCannotEquip)};
  if (row->slotType != req->EquipSlot) return {Refuse(op, ErrorCode::ItemInValidEqupSlot)};
  // Job 0 in a row means that any class may wear the item.
  if (row->job != 0 && row->job != r.c.job) return {Refuse(op, ErrorCode::ItemJobMismatch)};
  // An item already on is answered as a success without touching its flags, so it is not taken off
  // and put on again below.
  if (i->flags & kFlagEquipped) return r.Answer(Reply(op, *req));
  // The old item's update goes first, so the client never sees two items in one equipment slot.
  // Only flags change, so i remains valid.
  if (WorldItem* old = Worn(r, row->slotType)) TakeOff(r, *old);
  i->flags |= kFlagEquipped | SetFlag(r.things.equipSet);
  r.Updated(*i);
  return r.Answer(Reply(op, *req));
}

// The worn item at Slot1 comes off and the bag item at Slot2, of the same
// equipment slot, goes on.
Replies SwapWorn(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_SWAP_INV;
  auto req = Body<NDItemSwap>(f);
  WorldItem* worn = req ? r.Bag(req->Slot1) : nullptr;
  WorldItem* next = req ? r.Bag(req->Slot2) : nullptr;
  // Exactly the first of the two must be worn. This also refuses a request that names the same
  // slot twice, since one item cannot be both worn and unworn.
  if (!worn || !next || !(worn->flags & kFlagEquipped) || (next->flags & kFlagEquipped))
    return {Refuse(op, ErrorCode::ItemNotFound)};
  const ItemRow* row = r.Row(*next);
  const ItemRow* wornRow = r.Row(*worn);
  if (!row || !wornRow || row->slotType != wornRow->slotType) return {Refuse(op, ErrorCode::ItemInValidEqupSlot)};
  if (row->job != 0 && row->job != r.c.job) return {Refuse(op, ErrorCode::ItemJobMismatch)};
  TakeOff(r, *worn);
  next->flags |= kFlagEquipped | SetFlag(r.things.equipSet);
  r.Updated(*next);
  return r.Answer(Reply(op, *req));
}

// Finds the item by equipment slot, not by bag slot, and takes it out of the current set alone.
Replies Unequip(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_UNEQUIP;
  auto req = Body<NDItemUnEquip>(f);
  WorldItem* i = req ? Worn(r, req->EquipSlot) : nullptr;
  if (!i) return {Refuse(op, ErrorCode::ItemSlotIsEmpty)};
  TakeOff(r, *i);
  return r.Answer(Reply(op, *req));
}

// Takes one item out of all four sets at once, not the whole equipment off. An item that was not
// worn is accepted too and sent again as it is.
Replies UnequipAll(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_UNEQUIPALL;
  auto req = Body<NDItemUnEquipAll>(f);
  WorldItem* i = req ? r.Bag(req->Slot) : nullptr;
  if (!i) return {Refuse(op, ErrorCode::ItemNotFound)};
  i->flags &= ~(kFlagEquipped | kFlagSets);
  r.Updated(*i);
  return r.Answer(Reply(op, *req));
}

Replies ChangeSet(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_CHANGE_EQUIP_SET;
  auto req = Body<NDItemChangeEquipSet>(f);
  if (!req || req->EquipSetId < 0 || req->EquipSetId >= kMaxSets) return {Refuse(op, ErrorCode::WrongRequest)};
  r.things.equipSet = req->EquipSetId;
  // What the old set wore comes off first, so no slot holds two items on the way.
  std::vector<WorldItem*> on;
  for (WorldItem& i : r.things.items) {
    const bool wear = (i.flags & SetFlag(req->EquipSetId)) != 0;
    // Items whose state already fits are skipped. Going from set 0 to set 1, an item in both stays
    // on without a message, one only in set 0 comes off, and one only in set 1 is put on
    // afterwards. The set bits themselves are not changed.
    if (wear == ((i.flags & kFlagEquipped) != 0)) continue;
    if (wear) {
      on.push_back(&i);
      continue;
    }
    i.flags &= ~kFlagEquipped;
    r.Updated(i);
  }
  for (WorldItem* i : on) {
    i->flags |= kFlagEquipped;
    r.Updated(*i);
  }
  r.Property("EquipSet", req->EquipSetId);
  return r.Answer(Reply(op, *req));
}

// --- the forge ----------------------------------------------------------------------------------

Replies Reinforce(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_UPGRADE_LEVEL_1;
  auto req = Body<NDItemUpgradeLevel1>(f);
  WorldItem* item = req ? r.Bag(req->ItemSlot) : nullptr;
  const ItemRow* row = item ? r.Row(*item) : nullptr;
  if (!row || row->category < 1 || row->category > 4) return {Refuse(op, ErrorCode::ItemNotFound)};
  if (req->Material.empty()) return {Refuse(op, ErrorCode::NotEnoughMaterial)};
  if (item->level >= r.rules.reinforceMaxLevel) return {Refuse(op, ErrorCode::WrongRequest)};
  std::set<int32_t> seen;
  // With 100 experience per level, an item at level 2 with 30 stands at 230. The sum is kept in 64
  // bits so that level times experience does not overflow while it is built.
  int64_t exp = static_cast<int64_t>(item->level) * r.rules.reinforceExp + item->exp;
  for (int32_t slot : req->Material) {
    WorldItem* m = r.Bag(slot);
    // The item cannot be its own material, and no slot may be named twice; it would be counted
    // twice but can be taken only once.
    if (!m || slot == req->ItemSlot || !seen.insert(slot).second) return {Refuse(op, ErrorCode::ItemNotFound)};
    if (m->flags & (kFlagEquipped | kFlagSets | kFlagProtected)) return {Refuse(op, ErrorCode::WrongRequest)};
    const ItemRow* mr = r.Row(*m);
    // A material brings the worth from its row and also what was once put into it. With 100 per
    // level, a worth of 50 at level 1 with 20 adds 50 + 20 + 100 = 170.
    exp += (mr ? mr->materialExp : 0) + m->exp + static_cast<int64_t>(m->level) * r.rules.reinforceExp;
  }
  // The price is per material slot: 3 slots at 200 cost 600.
  const int32_t gold = r.rules.reinforceGold * static_cast<int32_t>(req->Material.size());
  if (r.c.gold < gold) return {Refuse(op, ErrorCode::NotEnoughGold)};
  r.Gold(-gold);
  for (int32_t slot : req->Material) r.Take(*r.Bag(slot), r.Bag(slot)->stack);
  // Looked up again by its slot, because the Takes above may have erased elements and moved this
  // one.
  item = r.Bag(req->ItemSlot);
  const int64_t cap = static_cast<int64_t>(r.rules.reinforceMaxLevel) * r.rules.reinforceExp;
  // What goes beyond the highest level is lost. With 100 per level and a highest level of 10 the
  // cap is 1000, which splits into level 10 and rest 0, while a sum of 310 gives level 3 and rest
  // 10.
  exp = std::min(exp, cap);
  item->level = static_cast<int32_t>(exp / r.rules.reinforceExp);
  item->exp = static_cast<int32_t>(exp % r.rules.reinforceExp);
  r.Updated(*item);
  return r.Answer(Bare(op));
}

// Turns the item into another kind by changing its tableId. The serial, level, sockets and flags
// stay, so the client gets an update of the same object, and an item that is worn stays worn.
Replies Promote(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_UPGRADE_LEVEL_2;
  auto req = Body<NDItemUpgradeLevel2>(f);
  WorldItem* item = req ? r.Bag(req->ItemSlot) : nullptr;
  if (!item) return {Refuse(op, ErrorCode::ItemNotFound)};
  // ItemTree: which of the item's promotions, from 1.
  int32_t n = 0;
  const ItemRules::Promotion* step = nullptr;
  for (const auto& p : r.rules.promotions)
    if (p.from == item->tableId && ++n == req->ItemTree) step = &p;
  if (!step) return {Refuse(op, ErrorCode::WrongRequest)};
  if (r.c.gold < step->gold) return {Refuse(op, ErrorCode::NotEnoughGold)};
  if (step->material && r.BagCount(step->material) < step->count) return {Refuse(op, ErrorCode::NotEnoughMaterial)};
  r.Gold(-step->gold);
  if (step->material) r.TakeKind(step->material, step->count);
  // TakeKind may have erased a stack, so the item is fetched again before it is written.
  item = r.Bag(req->ItemSlot);
  item->tableId = step->to;
  r.Updated(*item);
  NDItemUpgradeLevel2 answer{req->ItemSlot, req->ItemTree, true, {}};
  // The answer names the material spent, and the list stays empty for a promotion that needs none.
  if (step->material) answer.MaterialList.push_back({step->material, step->count});
  return r.Answer(Reply(op, answer));
}

Replies AddSocket(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_ADD_SOCKET;
  auto req = Body<NDItemAddSocket>(f);
  WorldItem* item = req ? r.Bag(req->ItemSlot) : nullptr;
  const ItemRow* row = item ? r.Row(*item) : nullptr;
  if (!row || row->category < 1 || row->category > 3) return {Refuse(op, ErrorCode::ItemNotFound)};
  int k = 0;
  while (k < 3 && (item->flags & kOpenSocket[k])) ++k;
  if (k == 3) return {Refuse(op, ErrorCode::ItemSocketIsFull)};
  // The client chooses the currency, and only the balance of the chosen one is checked and
  // charged.
  if (req->IsCrystal ? r.crystal < r.rules.socketCrystal : r.c.gold < r.rules.socketGold)
    return {Refuse(op, req->IsCrystal ? ErrorCode::NotEnoughCrystal : ErrorCode::NotEnoughGold)};
  if (req->IsCrystal) r.Crystal(-r.rules.socketCrystal);
  else r.Gold(-r.rules.socketGold);
  item->flags |= kOpenSocket[k];
  r.Updated(*item);
  return r.Answer(Reply(op, *req));
}

// The pieces are broken down by their Item_Decomposition rows: their gold
// is paid, their materials (with the bonuses that come) go into the bag.
Replies Extract(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_EXTRACT;
  auto req = Body<NDItemExtract>(f);
  if (!req || req->SelectSlot.empty()) return {Refuse(op, ErrorCode::WrongRequest)};
  std::set<int32_t> seen;
  int32_t gold = 0;
  // One entry for each of the three materials in rules.extractMaterials, summed over all the
  // pieces. Counts and bonuses stay apart because the answer shows them apart; for the bag they
  // are added together.
  std::vector<int32_t> counts(3, 0), bonuses(3, 0);
  std::deque<bool> lucky(3, false);
  for (int32_t slot : req->SelectSlot) {
    WorldItem* i = r.Bag(slot);
    const ItemRow* row = i ? r.Row(*i) : nullptr;
    if (!row || !seen.insert(slot).second) return {Refuse(op, ErrorCode::ItemNotFound)};
    if (row->category < 1 || row->category > 3 || (i->flags & (kFlagEquipped | kFlagSets | kFlagProtected)))
      return {Refuse(op, ErrorCode::WrongRequest)};
    // The row is chosen by item type and rarity together. A piece without such a row refuses the
    // whole request before anything is taken.
    auto d = std::find_if(r.rules.decompositions.begin(), r.rules.decompositions.end(),
                          [&](const ItemRules::Decomposition& x) { return x.itemType == row->itemType && x.rare == row->rare; });
    if (d == r.rules.decompositions.end()) return {Refuse(op, ErrorCode::WrongRequest)};
    // The rows' gold is a price: the sum is compared with the balance and taken from it at the
    // end.
    gold += d->gold;
    for (int k = 0; k < 3; ++k) {
      counts[k] += d->counts[k];
      // No dice are thrown: a bonus comes when its luck is 100 or more and not otherwise, so the
      // same pieces always give the same result. Two pieces with a count of 3 and a sure bonus of
      // 1 give 6 + 2 = 8 of that material.
      if (d->luck[k] >= 100 && d->bonus[k] > 0) {
        bonuses[k] += d->bonus[k];
        lucky[k] = true;
      }
    }
  }
  if (r.c.gold < gold) return {Refuse(op, ErrorCode::NotEnoughGold)};
  std::vector<std::pair<int32_t, int32_t>> gains;
  for (int k = 0; k < 3; ++k)
    if (r.rules.extractMaterials[k] && counts[k] + bonuses[k] > 0)
      gains.emplace_back(r.rules.extractMaterials[k], counts[k] + bonuses[k]);
  // The room is worked out while the pieces still lie in the bag, so the slots they are about to
  // free are not counted on.
  if (!r.Fits(gains)) return {Refuse(op, ErrorCode::NotEnoughInventorySlot)};
  for (int32_t slot : req->SelectSlot) {
    WorldItem* i = r.Bag(slot);
    r.Take(*i, i->stack);
  }
  for (const auto& [id, count] : gains) r.Give(id, count);
  if (gold) r.Gold(-gold);
  NDItemExtract answer;
  answer.SelectSlot = req->SelectSlot;
  answer.RewardItemCount = counts;
  answer.RewardItemBonusCount = bonuses;
  answer.IsLuck = lucky;
  // Read after the price has been charged, so the client gets the balance that remains.
  answer.TotalGold = static_cast<uint32_t>(std::max(0, r.c.gold));
  return r.Answer(Reply(op, answer));
}

Replies ChangeSchool(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_CHANGE_SCHOOL;
  auto req = Body<NDItemChangeSchool>(f);
  WorldItem* item = req ? r.Bag(req->ItemSlot) : nullptr;
  const ItemRow* row = item ? r.Row(*item) : nullptr;
  if (!row || row->category != 1) return {Refuse(op, ErrorCode::ItemNotFound)};
  if (req->IsCrystal ? r.crystal < r.rules.socketCrystal : r.c.gold < r.rules.schoolGold)
    return {Refuse(op, req->IsCrystal ? ErrorCode::NotEnoughCrystal : ErrorCode::NotEnoughGold)};
  if (req->IsCrystal) r.Crystal(-r.rules.socketCrystal);
  else r.Gold(-r.rules.schoolGold);
  // 1 becomes 2, 6 goes back to 1, and an item with school 0 gets 1.
  item->school = item->school % 6 + 1;  // the schools in turn
  r.Updated(*item);
  return r.Answer(Reply(op, *req));
}

// The holy stone in the bag at `slot`, or null.
WorldItem* Stone(Request& r, int32_t slot) {
  WorldItem* s = r.Bag(slot);
  const ItemRow* row = s ? r.Row(*s) : nullptr;
  return row && row->category == kCategoryHolyStone && row->stoneGroup ? s : nullptr;
}

// The equipment item with the socket `index` (1 to 3), open; null when not.
WorldItem* Socketed(Request& r, int32_t slot, int32_t index) {
  WorldItem* item = r.Bag(slot);
  const ItemRow* row = item ? r.Row(*item) : nullptr;
  if (!row || row->category < 1 || row->category > 3 || index < 1 || index > 3) return nullptr;
  return (item->flags & kOpenSocket[index - 1]) ? item : nullptr;
}

// A stone taken out of a socket goes back into the bag.
bool StoneBack(Request& r, const WorldItem& item, int32_t k) {
  for (const ItemRow& row : r.rules.items)
    if (row.category == kCategoryHolyStone && row.stoneGroup == item.sockets[k]) {
      if (!r.Fits({{row.id, 1}})) return false;
      r.Give(row.id, 1);
      return true;
    }
  return true;  // a stone the rules do not know is gone
}

// Puts a stone into an open, empty socket, where it starts at level 1 with no experience. One
// piece is taken from the stone's stack.
Replies AddStone(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_ADD_STONE;
  auto req = Body<NDItemAddStone>(f);
  WorldItem* item = req ? Socketed(r, req->ItemSlot, req->SocketIndex) : nullptr;
  WorldItem* stone = req ? Stone(r, req->StoneSlot) : nullptr;
  if (!item || !stone) return {Refuse(op, ErrorCode::ItemAddStoneError)};
  const int k = req->SocketIndex - 1;
  if (item->sockets[k]) return {Refuse(op, ErrorCode::ItemStoneIsFull)};
  // Read before the Take, which can erase the stone; the same goes for the item, which is looked
  // up again by its slot.
  const int32_t group = r.Row(*stone)->stoneGroup;
  for (int32_t g : item->sockets)
    if (g == group) return {Refuse(op, ErrorCode::ItemAddStoneError)};  // one stone of a kind per item
  r.Take(*stone, 1);
  item = r.Bag(req->ItemSlot);
  item->sockets[k] = group, item->socketLevels[k] = 1, item->socketExp[k] = 0;
  r.Updated(*item);
  return r.Answer(Reply(op, *req));
}

Replies SwapStone(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_STONE_SWAP;
  auto req = Body<NDItemStoneChange>(f);
  WorldItem* item = req ? Socketed(r, req->ItemSlot, req->SocketIndex) : nullptr;
  WorldItem* stone = req ? Stone(r, req->StoneSlot) : nullptr;
  if (!item || !stone || !item->sockets[req->SocketIndex - 1]) return {Refuse(op, ErrorCode::ItemAddStoneError)};
  const int k = req->SocketIndex - 1;
  // The new stone's group has to be known before the Take, since that may be its last piece.
  const int32_t group = r.Row(*stone)->stoneGroup;
  r.Take(*stone, 1);
  item = r.Bag(req->ItemSlot);
  if (!StoneBack(r, *item, k)) return {Refuse(op, ErrorCode::NotEnoughInventorySlot)};
  // Putting a stone into the bag can add an element to things.items, so the pointer is fetched
  // once more before the socket is written.
  item = r.Bag(req->ItemSlot);
  item->sockets[k] = group, item->socketLevels[k] = 1, item->socketExp[k] = 0;
  r.Updated(*item);
  return r.Answer(Reply(op, *req));
}

Replies RemoveStone(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_REMOVE_STONE;
  auto req = Body<NDItemStoneRemove>(f);
  WorldItem* item = req ? Socketed(r, req->ItemSlot, req->SocketSlot) : nullptr;
  if (!item || !item->sockets[req->SocketSlot - 1]) return {Refuse(op, ErrorCode::ItemNotFound)};
  if (r.things.dena < r.rules.stoneRemoveDena) return {Refuse(op, ErrorCode::NotEnoughDena)};
  const int k = req->SocketSlot - 1;
  // The stone goes back before the dena is charged, so a full bag costs nothing. It also has to
  // happen before the socket is cleared, because StoneBack reads the group from it.
  if (!StoneBack(r, *item, k)) return {Refuse(op, ErrorCode::NotEnoughInventorySlot)};
  r.Dena(-r.rules.stoneRemoveDena);
  item = r.Bag(req->ItemSlot);
  // Clears the stone but not the open-socket flag, so the socket can take another stone.
  item->sockets[k] = item->socketLevels[k] = item->socketExp[k] = 0;
  r.Updated(*item);
  return r.Answer(Reply(op, *req));
}

// Uses up one holy stone from the bag to raise the one in the socket. The price depends on the
// present level, and a stone at the highest level is refused before anything is spent.
Replies UpgradeStone(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_UPGRADE_STONE;
  auto req = Body<NDItemUpgradeStone>(f);
  WorldItem* item = req ? Socketed(r, req->ItemSlot, req->SocketSlot) : nullptr;
  WorldItem* stone = req ? Stone(r, req->MaterialStoneSlot) : nullptr;
  if (!item || !stone || !item->sockets[req->SocketSlot - 1]) return {Refuse(op, ErrorCode::ItemUpgradeStoneError)};
  const int k = req->SocketSlot - 1;
  if (item->socketLevels[k] >= r.rules.stoneMaxLevel) return {Refuse(op, ErrorCode::ItemUpgradeStoneError)};
  const int32_t price = r.rules.StoneLevelGold(item->socketLevels[k]);
  if (r.c.gold < price) return {Refuse(op, ErrorCode::NotEnoughGold)};
  if (price) r.Gold(-price);
  r.Take(*stone, 1);
  item = r.Bag(req->ItemSlot);
  item->socketExp[k] += r.rules.stoneExp;
  // With stoneExp 100, a stone at level 1 with 0 reaches 100, goes up to level 2 and has 0 left.
  // The test of the level stops the climb at the limit, and what is left then stays as experience.
  while (item->socketExp[k] >= r.rules.stoneExp && item->socketLevels[k] < r.rules.stoneMaxLevel) {
    item->socketExp[k] -= r.rules.stoneExp;
    ++item->socketLevels[k];
  }
  r.Updated(*item);
  return r.Answer(Reply(op, *req));
}

// --- shops and boxes ----------------------------------------------------------------------------

std::vector<ShopItem> Bought(const Request& r, bool npc) {
  std::vector<ShopItem> v;
  for (const auto& [id, count] : r.things.bought)
    for (const ShopGoods& g : r.rules.goods)
      if (g.id == id && g.npc == npc) v.push_back({id, count, 0});
  return v;
}

// The secret shop's goods change with the day (UTC): the seconds until then.
int32_t SecondsToNextDay() {
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  constexpr int64_t kDay = 24 * 60 * 60;
  // At 23:59:50 this gives 10 and at midnight exactly a full 86400, so it is never 0.
  return static_cast<int32_t>(kDay - now.count() % kDay);
}

Replies NpcShopInfo(Request& r, const ServerFrame&) {
  return r.Answer(Reply(OperationCode::NPC_SHOP_INFO,
                        NDShopInfo{r.rules.npcShopGroup, SecondsToNextDay(), Bought(r, true)}));
}

// Pays for goods and puts them in the bag; the code of a refusal, else Success.
ErrorCode Buy(Request& r, int32_t goodsId, bool npc) {
  auto g = std::find_if(r.rules.goods.begin(), r.rules.goods.end(),
                        [&](const ShopGoods& x) { return x.id == goodsId && x.npc == npc; });
  if (g == r.rules.goods.end()) return ErrorCode::Shop_NotFoundItem;
  // Goods that give only currency name no item. They need neither a row nor room in the bag, so
  // both tests are skipped for them.
  const bool money = g->item == 0 && (g->givesGold || g->givesDena);
  if (!money && !r.rules.Item(g->item)) return ErrorCode::Shop_NotFoundItem;
  // A limit of 0 means none. With a limit of 3 the third purchase passes, since 2 are counted
  // before it, and the fourth is refused.
  if (g->charLimit && r.things.bought[g->id] >= g->charLimit) return ErrorCode::Shop_SoldOut;
  // Goods may cost gold, crystal and an item together, and each part has to be covered.
  if (r.c.gold < g->gold || r.crystal < g->crystal) return ErrorCode::Shop_NotEnoughPrice;
  if (g->priceItem && r.BagCount(g->priceItem) < g->priceCount) return ErrorCode::Shop_NotEnoughPrice;
  if (!money && !r.Fits({{g->item, g->count}})) return ErrorCode::Shop_NotEnoughSpace;
  if (g->gold) r.Gold(-g->gold);
  if (g->crystal) r.Crystal(-g->crystal);
  if (g->priceItem) r.TakeKind(g->priceItem, g->priceCount);
  // These are not tied to money: goods with an item can give gold or dena on top of it.
  if (g->givesGold) r.Gold(g->givesGold);
  if (g->givesDena) r.Dena(g->givesDena);
  if (!money) r.Give(g->item, g->count);
  ++r.things.bought[g->id];
  return ErrorCode::Success;
}

Replies NpcShopBuy(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::NPC_SHOP_BUY;
  auto req = Body<NDNpcShopBuy>(f);
  if (!req) return {Refuse(op, ErrorCode::WrongRequest)};
  if (ErrorCode e = Buy(r, req->ShopId, true); e != ErrorCode::Success) return {Refuse(op, e)};
  // Buy has already raised the count, so the answer includes this purchase.
  return r.Answer(Reply(op, NDNpcShopBuy{req->ShopId, r.things.bought[req->ShopId]}));
}

Replies ShopBuy(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::SHOP_BUY;
  auto req = Body<NDShopBuy>(f);
  if (!req) return {Refuse(op, ErrorCode::WrongRequest)};
  if (ErrorCode e = Buy(r, req->ShopId, false); e != ErrorCode::Success) return {Refuse(op, e)};
  return r.Answer(Reply(op, ShopItem{req->ShopId, r.things.bought[req->ShopId], 0}));
}

// Group 0 means that the row has no contents, so it matches nothing and the callers refuse the
// item. The pointers lead into the rules and stay valid while the bag changes.
std::vector<const BoxContent*> Contents(const ItemRules& rules, int32_t group) {
  std::vector<const BoxContent*> v;
  for (const BoxContent& b : rules.boxes)
    if (group && b.group == group) v.push_back(&b);
  return v;
}

// Nothing is drawn by chance: opening a box gives every entry of its group, times the number of
// boxes. An entry of 5 pieces gives 15 for 3 boxes. Room for the items and for the cards is
// checked before a box is taken.
Replies OpenBox(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::ITEM_RANDOMBOX;
  auto req = Body<NDRandomBoxItem>(f);
  WorldItem* box = req ? r.Bag(req->Slot) : nullptr;
  const ItemRow* row = box ? r.Row(*box) : nullptr;
  const auto contents = row ? Contents(r.rules, row->rewardGroup) : std::vector<const BoxContent*>{};
  if (!row || row->category != 10 || contents.empty()) return {Refuse(op, ErrorCode::ItemNotFound)};
  if (req->Count < 1 || req->Count > box->stack) return {Refuse(op, ErrorCode::NotEnoughMaterial)};
  std::vector<std::pair<int32_t, int32_t>> gains;
  std::vector<GRewardInfo> list;
  int32_t cards = 0;
  for (const BoxContent* b : contents) {
    if (b->item) gains.push_back({b->item, b->count * req->Count});
    if (b->item) list.push_back({b->item, b->count * req->Count});
    // Each card entry yields one card per box, so 2 card entries and 3 boxes need 6 free places in
    // the collection.
    if (b->card) cards += req->Count;
  }
  if (!r.Fits(gains) || static_cast<int32_t>(r.things.cards.size()) + cards > r.things.cardSlots)
    return {Refuse(op, ErrorCode::NotEnoughInventorySlot)};
  // The box may be erased here. What follows uses only the request and the contents taken from the
  // rules.
  r.Take(*box, req->Count);
  for (const auto& [id, count] : gains) r.Give(id, count);
  NDCardAdd added;
  for (const BoxContent* b : contents)
    for (int32_t n = 0; b->card && n < req->Count; ++n) {
      // The card is added first, since Raw looks it up by the index that AddCard returns.
      added.Cards.push_back(r.Raw(r.AddCard(b->card)));
      list.push_back({static_cast<int32_t>(b->card), 1});
    }
  if (!added.Cards.empty()) r.out.push_back(Reply(OperationCode::CARD_ADD, added));
  NDRandomBoxItem answer{req->Count, req->Slot, list, req->IsFirst, 0};
  return r.Answer(Reply(op, answer));
}

// Opens one pack for each request and gives every card of its group once. Entries without a card
// are passed over, so they neither need room nor show up in the answer.
Replies OpenCardPack(Request& r, const ServerFrame& f) {
  const auto op = OperationCode::CARD_RANDOMBOX;
  auto req = Body<NDRandomBoxCard>(f);
  WorldItem* pack = req ? r.Bag(req->Slot) : nullptr;
  const ItemRow* row = pack ? r.Row(*pack) : nullptr;
  const auto contents = row ? Contents(r.rules, row->rewardGroup) : std::vector<const BoxContent*>{};
  if (!row || row->category != 13 || contents.empty()) return {Refuse(op, ErrorCode::NotEnoughMaterial)};
  int32_t cards = 0;
  for (const BoxContent* b : contents) cards += b->card ? 1 : 0;
  if (static_cast<int32_t>(r.things.cards.size()) + cards > r.things.cardSlots)
    return {Refuse(op, ErrorCode::NotEnoughInventorySlot)};
  r.Take(*pack, 1);
  NDCardAdd added;
  std::vector<int32_t> list;
  for (const BoxContent* b : contents)
    if (b->card) {
      added.Cards.push_back(r.Raw(r.AddCard(b->card)));
      list.push_back(static_cast<int32_t>(b->card));
    }
  r.out.push_back(Reply(OperationCode::CARD_ADD, added));
  return r.Answer(Reply(op, NDRandomBoxCard{req->Slot, list, req->IsFirst, 0}));
}

// Refuses under the operation code the frame came with, so one handler can stand behind several
// codes.
Replies Unanswerable(Request&, const ServerFrame& f) {
  return {Refuse(static_cast<OperationCode>(f.opCode), ErrorCode::WrongRequest)};
}

using ItemHandler = Replies (*)(Request&, const ServerFrame&);

}  // namespace

// Searches from the front, so the first row wins if an id stands twice, and gives null for an
// unknown one. The pointer is good as long as the rules' list is not changed.
const ItemRow* ItemRules::Item(int32_t id) const {
  for (const ItemRow& row : items)
    if (row.id == id) return &row;
  return nullptr;
}

const CardRow* ItemRules::Card(uint32_t id) const {
  for (const CardRow& row : cards)
    if (row.id == id) return &row;
  return nullptr;
}

// Returns copies, so the result stays usable when the character's items change later.
std::vector<WorldItem> WornItems(const CharacterItems& things) {
  std::vector<WorldItem> out;
  for (const WorldItem& i : things.items)
    if ((i.flags & kFlagEquipped) && !(i.flags & kFlagStore)) out.push_back(i);
  return out;
}

std::vector<GPropertyBag> ItemBags(const std::vector<WorldItem>& items) {
  // Written as the item records and read back as the list of bags the answer
  // carries, so that each bag holds what the record writes, by its names.
  std::string list;
  for (const WorldItem& i : items) list += (list.empty() ? "" : ",") + protojson::Write(ItemData(i));
  auto detail = protojson::Parse<NDPlayerDetail>("{\"EquipItems\":[" + list + "]}");
  // If the text cannot be read back, the result is an empty list rather than an error.
  return detail ? detail->EquipItems : std::vector<GPropertyBag>{};
}

// --- the world file -------------------------------------------------------------------------------

json::value CharacterItems::ToJson() const {
  json::array cardArray, deckArray, itemArray;
  // A card is stored as a bare list of index, entry and lock. FromJson reads these by position, so
  // their order is part of the file's form.
  for (const WorldCard& c : cards) cardArray.push_back({c.index, c.entry, c.locked});
  for (const GCardDeck& d : decks)
    deckArray.push_back({{"id", d.Id}, {"index", d.Index}, {"cards", json::array(d.Cards.begin(), d.Cards.end())}});
  for (const WorldItem& i : items)
    itemArray.push_back({{"serial", i.serial}, {"table", i.tableId}, {"level", i.level}, {"exp", i.exp},
                         {"school", i.school}, {"stack", i.stack}, {"flags", i.flags}, {"slot", i.slot},
                         {"sockets", json::array(std::begin(i.sockets), std::end(i.sockets))},
                         {"socketLevels", json::array(std::begin(i.socketLevels), std::end(i.socketLevels))},
                         {"socketExp", json::array(std::begin(i.socketExp), std::end(i.socketExp))}});
  json::object boughtObject;
  // JSON keys have to be text, so the goods' numbers are written as strings and turned back with
  // stoi.
  for (const auto& [id, count] : bought) boughtObject[std::to_string(id)] = count;
  return json::object{{"started", started},
                      {"dena", dena},
                      {"cards", cardArray},
                      {"decks", deckArray},
                      {"defaultDeck", defaultDeck},
                      {"cardSlots", cardSlots},
                      {"nextCard", nextCard},
                      {"items", itemArray},
                      {"nextItem", nextItem},
                      {"bagSlots", json::array(bagSlots.begin(), bagSlots.end())},
                      {"storeSlots", storeSlots},
                      {"equipSet", equipSet},
                      {"vip", vip},
                      {"bought", boughtObject}};
}

CharacterItems CharacterItems::FromJson(const json::value& v) {
  const json::object& o = v.as_object();
  auto num = [](const json::value& x) { return json::value_to<int32_t>(x); };
  auto three = [&](const json::value& x, int32_t (&to)[3]) {
    const json::array& a = x.as_array();
    // The targets are fixed arrays of three, so another length is refused before the copy.
    if (a.size() != 3) throw std::runtime_error("an item's sockets are not three");
    for (size_t k = 0; k < 3; ++k) to[k] = num(a[k]);
  };
  CharacterItems t;
  t.started = o.at("started").as_bool();
  t.dena = num(o.at("dena"));
  for (const json::value& c : o.at("cards").as_array()) {
    const json::array& a = c.as_array();
    t.cards.push_back({json::value_to<uint32_t>(a.at(0)), json::value_to<uint32_t>(a.at(1)), a.at(2).as_bool()});
    // Keeps nextCard above every index in use, whatever the stored value says. With a highest
    // index of 12 and a stored nextCard of 5 the next card gets 13, so no two cards share an
    // index.
    t.nextCard = std::max(t.nextCard, t.cards.back().index + 1);
  }
  for (const json::value& d : o.at("decks").as_array()) {
    GCardDeck deck;
    deck.Id = json::value_to<std::string>(d.at("id"));
    deck.Index = num(d.at("index"));
    deck.Cards = json::value_to<std::vector<uint32_t>>(d.at("cards"));
    t.decks.push_back(std::move(deck));
  }
  t.defaultDeck = json::value_to<std::string>(o.at("defaultDeck"));
  t.cardSlots = num(o.at("cardSlots"));
  t.nextCard = std::max(t.nextCard, json::value_to<uint32_t>(o.at("nextCard")));
  for (const json::value& x : o.at("items").as_array()) {
    WorldItem i;
    i.serial = json::value_to<uint32_t>(x.at("serial"));
    i.tableId = num(x.at("table"));
    i.level = num(x.at("level"));
    i.exp = num(x.at("exp"));
    i.school = num(x.at("school"));
    i.stack = num(x.at("stack"));
    i.flags = num(x.at("flags"));
    i.slot = num(x.at("slot"));
    three(x.at("sockets"), i.sockets);
    three(x.at("socketLevels"), i.socketLevels);
    three(x.at("socketExp"), i.socketExp);
    t.items.push_back(i);
    t.nextItem = std::max(t.nextItem, i.serial + 1);
  }
  // The same protection for item serials: the larger of the stored number and the highest serial
  // plus one wins.
  t.nextItem = std::max(t.nextItem, json::value_to<uint32_t>(o.at("nextItem")));
  t.bagSlots = json::value_to<std::vector<int32_t>>(o.at("bagSlots"));
  t.storeSlots = num(o.at("storeSlots"));
  t.equipSet = num(o.at("equipSet"));
  // Checked on loading because SetFlag shifts by this number; one out of range would mark bits
  // that belong to no set.
  if (t.equipSet < 0 || t.equipSet >= kMaxSets) throw std::runtime_error("an equipment set out of 0 to 3");
  t.vip = num(o.at("vip"));
  for (const auto& [id, count] : o.at("bought").as_object()) t.bought[std::stoi(std::string(id))] = num(count);
  return t;
}

// --- the world's side ---------------------------------------------------------------------------

void StandInWorld::InstallItems() {
  // The table holds plain function pointers, so the entries that need an operation code bound are
  // lambdas without captures, which convert to such a pointer.
  const std::pair<OperationCode, ItemHandler> handlers[] = {
      {OperationCode::CARD_DECK_UPDATE, DeckUpdate},
      {OperationCode::CARD_DECK_CHANGE_DEFAULT, DeckDefault},
      {OperationCode::CARD_DECK_CLEAR_CARD, DeckClearCard},
      {OperationCode::CARD_LIST, CardListAgain},
      {OperationCode::CARD_UPGRADE, CardUpgrade},
      {OperationCode::CARD_PROTECT, CardProtect},
      {OperationCode::CARD_EXTRACT_HOLY, CardExtractHoly},
      {OperationCode::CARD_EXTRACT_DARK, CardExtractDark},
      {OperationCode::CARD_SELL, CardSell},
      {OperationCode::CARD_ADD, Unanswerable},      // the server's messages, not requests
      {OperationCode::CARD_DESTROY, Unanswerable},
      {OperationCode::CARD_AWAKEN, CardAwaken},
      {OperationCode::CARD_SYNTHESIS, CardSynthesis},
      {OperationCode::CARD_INVEN_EXTENSION, CardSlots},
      {OperationCode::CARD_GENERATE, CardGenerate},
      {OperationCode::USE_ITEM_CONSUME, [](Request& r, const ServerFrame& f) {
         return UseItem(r, f, OperationCode::USE_ITEM_CONSUME);
       }},
      {OperationCode::USE_ITEM_BUFF, [](Request& r, const ServerFrame& f) {
         return UseItem(r, f, OperationCode::USE_ITEM_BUFF);
       }},
      {OperationCode::STORE_ITEM_SWAP, StoreSwap},
      {OperationCode::STORE_ITEM_SWAP_AMOUNT, StoreSwapAmount},
      {OperationCode::STORE_ADD_SLOT, StoreAddSlot},
      {OperationCode::ITEM_SWAP_INV, SwapWorn},
      {OperationCode::ITEM_EQUIP, Equip},
      {OperationCode::ITEM_UNEQUIP, Unequip},
      {OperationCode::ITEM_UNEQUIPALL, UnequipAll},
      {OperationCode::ITEM_CHANGE_EQUIP_SET, ChangeSet},
      {OperationCode::ITEM_UPGRADE_LEVEL_1, Reinforce},
      {OperationCode::ITEM_UPGRADE_LEVEL_2, Promote},
      {OperationCode::ITEM_UPGRADE_LEVEL_3, Unanswerable},  // no client sends it
      {OperationCode::ITEM_ADD_SOCKET, AddSocket},
      {OperationCode::ITEM_EXTRACT, Extract},
      {OperationCode::ITEM_PROTECT, ProtectItem},
      {OperationCode::ITEM_CHANGE_SCHOOL, ChangeSchool},
      {OperationCode::ITEM_ADD_STONE, AddStone},
      {OperationCode::ITEM_STONE_SWAP, SwapStone},
      {OperationCode::ITEM_REMOVE_STONE, RemoveStone},
      {OperationCode::ITEM_UPGRADE_STONE, UpgradeStone},
      {OperationCode::ITEM_SELL, SellItems},
      {OperationCode::ITEM_RANDOMBOX, OpenBox},
      {OperationCode::CARD_RANDOMBOX, OpenCardPack},
      {OperationCode::INVEN_INFO, BagAgain},
      {OperationCode::INVEN_ADD_SLOT, BagAddSlot},
      {OperationCode::NPC_SHOP_INFO, NpcShopInfo},
      {OperationCode::NPC_SHOP_BUY, NpcShopBuy},
      {OperationCode::SHOP_BUY, ShopBuy},
  };
  // The pair is copied into each lambda by name, because the table is a local that is gone when a
  // request arrives.
  for (const auto& [op, handler] : handlers)
    On(op, [this, op = op, handler = handler](Session& s, const ServerFrame& f) {
      WorldCharacter* c = Selected(s);
      if (!c) return Replies{Refuse(op, ErrorCode::InvalidAccountPlayer)};
      // A fresh Request for each frame, so messages, flags and pending moves never leak from one
      // request into the next. The crystal balance is the account's own, so what is spent here is
      // spent for the account.
      Request r(m_settings.items, *c, AccountOf(s)->crystal);
      Replies out = handler(r, f);
      if (r.changed) Changed();
      // A vitality potion's points: told before the use's answer.
      if (r.vitalityGiven > 0) {
        Replies news = GiveVitality(s, *c, r.vitalityGiven);
        // The answer is the last message of the list, so the news goes in just before it: a
        // removal and an answer become removal, news, answer. An empty list has no last place,
        // hence the case of its own.
        out.insert(out.empty() ? out.end() : out.end() - 1, news.begin(), news.end());
      }
      return out;
    });
}

StandInWorld::Replies StandInWorld::ItemsOnSelect(WorldCharacter& c, int32_t crystal) {
  CharacterItems& t = c.items;
  const ItemRules& rules = m_settings.items;
  // The flag is saved with the character, so the starting goods are given once and later
  // selections only send the lists below.
  if (!t.started) {
    // What the class starts with, given at its first entry.
    t.started = true;
    t.cardSlots = rules.cardSlots;
    t.bagSlots.assign(6, rules.bagSlots);
    t.storeSlots = rules.storeSlots;
    // Deck ids are text counted from 1 while the index counts from 0: the ids \"1\", \"2\" and
    // \"3\" stand at 0, 1 and 2. The default deck set below is the first of them.
    for (int k = 0; k < 3; ++k) t.decks.push_back({std::to_string(k + 1), {}, k});
    t.defaultDeck = "1";
    if (auto it = rules.start.find(c.job); it != rules.start.end()) {
      c.gold += it->second.gold;
      for (uint32_t card : it->second.cards) t.cards.push_back({t.nextCard++, card, false});
      // The rules name the starting deck by position in the list of starting cards, while a deck
      // holds card indexes, so each position is translated. Positions beyond the list are left
      // out.
      for (size_t k : it->second.deck)
        if (k < t.cards.size()) t.decks[0].Cards.push_back(t.cards[k].index);
      // Request needs a balance to refer to. Giving items spends no crystal, so a copy will do,
      // and the messages this Request gathers are not sent.
      int32_t crystals = crystal;
      Request give(rules, c, crystals);
      for (const StartItem& s : it->second.items) {
        const size_t before = t.items.size();
        give.Give(s.item, s.count);
        // When Give only filled up a stack, back() is some earlier item, and the lines below would
        // change its level and flags by mistake.
        if (t.items.size() == before) continue;  // onto a stack already there
        if (s.worn) t.items.back().flags |= kFlagEquipped | SetFlag(0);
        t.items.back().level = s.level;
        // Opens the first sockets in order, and no more than the three an item has.
        for (int k = 0; k < std::min(s.sockets, 3); ++k) t.items.back().flags |= kOpenSocket[k];
      }
    }
    Changed();
  }
  int32_t crystals = crystal;
  Request r(rules, c, crystals);
  return {Reply(OperationCode::CARD_DECK_LIST, CardDeckList(t)),
          Reply(OperationCode::INVEN_INFO, NDInvenInfo{TabCounts(r, false), TabCounts(r, true)}),
          Reply(OperationCode::STORE_INFO, NDSotreInfo{t.storeSlots})};
}

// Gives all of the items or none: if they do not fit together it returns false and nothing is
// changed. Counts of 0 or less are left out. It does not call Changed(), and the messages are
// handed over only when the caller passes a list for them.
bool StandInWorld::GiveItems(WorldCharacter& c, int32_t crystal, const std::vector<RewardItem>& items, Replies* out) {
  std::vector<std::pair<int32_t, int32_t>> gains;
  for (const RewardItem& i : items)
    if (i.count > 0) gains.emplace_back(i.item, i.count);
  int32_t crystals = crystal;
  Request r(m_settings.items, c, crystals);
  if (!r.Fits(gains)) return false;
  for (const auto& [id, count] : gains) r.Give(id, count);
  if (out)
    for (ServerReply& m : r.out) out->push_back(std::move(m));
  return true;
}

// Returns the bare entries joined by commas, without the braces around them, so the caller can set
// them among other objects. Items in storage are included.
std::string StandInWorld::ItemObjects(const WorldCharacter& c) {
  std::string entries;
  for (const WorldItem& i : c.items.items) {
    if (!entries.empty()) entries += ',';
    entries += ItemEntry(i);
  }
  return entries;
}

}  // namespace standins
