#pragma once
// The cards and items of the stand-in world: each character's card collection
// and decks, bag, storage and equipment and dark stones (its gold is the
// character's), and the small
// rules by which the world answers the card, item, forge, shop and box
// requests (StandInItems.cpp).
//
// A character's things (CharacterItems) live on the character and go into
// the world file with it (ToJson / FromJson). The rules (ItemRules) are the
// world's settings: the item and card kinds the server knows, what things
// cost, what boxes hold, what the shops sell and what a new character starts
// with; the sample world's rules name the ids of the sample master data.
//
// Item objects reach the client as CREATE_OBJECT (the bag with the own
// character's object at a field's load, an item got later on its own),
// changes of an item as UPDATE_OBJECT of its properties, items that go as
// REMOVE_OBJECT; the card collection as CARD_DECK_LIST and CARD_ADD; the
// currencies as UPDATE_OBJECT of the own character.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/value.hpp>

#include "core/codec/GPropertyBag.h"
#include "net/protocol/GCardDeck.h"

namespace standins {

// An item kind, as the server knows it.
struct ItemRow {
  int32_t id = 0;
  int32_t job = 0;        // 0: any class
  int32_t category = 0;   // Type_ItemCategory
  int32_t itemType = 0;   // Type_Item
  int32_t slotType = 0;   // Type_EquipSlot it is worn in (0: not worn)
  int32_t rare = 1;
  int32_t stack = 0;      // the largest stack (0: not stackable)
  int32_t sellGold = 0;
  int32_t materialExp = 0;   // reinforcement experience it gives as material
  int32_t rewardGroup = 0;   // a box's or a card pack's contents
  int32_t stoneGroup = 0;    // a holy stone's group
  // A buff item's blessing, given to the user as it is used: the aura, its
  // spell and its time.
  int32_t buffAura = 0, buffSpell = 0, buffSeconds = 0;
  // A vitality potion's points, given back to its user as it is used (up to
  // the vitality's maximum).
  int32_t vitality = 0;
};

// A box's content (the whole group comes out of one box), or a card of a pack.
struct BoxContent {
  int32_t group = 0;
  int32_t item = 0, count = 0;  // an item...
  uint32_t card = 0;            // ...or a card
};

// A card kind and what can be done with it.
struct CardRow {
  uint32_t id = 0;
  int32_t rare = 1;
  int32_t sellGold = 0;
  uint32_t enchantTo = 0;       // the card an enchantment makes (0: none)
  int32_t enchantGold = 0;
  // Items used up by an enchantment (item id, count), and the optional one
  // used when the request asks for it.
  std::vector<std::pair<int32_t, int32_t>> enchantMaterials{};
  std::pair<int32_t, int32_t> enchantOption{0, 0};
  uint32_t awakenTo = 0;        // the card an awakening makes (0: none)
  int32_t awakenGold = 0;
  int32_t darkStones = 1;       // dark stones an extraction gives
  std::pair<int32_t, int32_t> awakenMaterial{0, 0};  // the item an awakening uses up (id, count)
  uint32_t synthesisTo = 0;     // the card a synthesis of it makes (0: the first card kind a rarity above)
};

// A card made at the NPC from materials.
struct CardRecipe {
  uint32_t card = 0;
  int32_t material = 0, count = 0;
  int32_t gold = 0;
};

// Goods of the shop (SHOP_BUY) or of the NPC's secret shop (NPC_SHOP_BUY).
struct ShopGoods {
  int32_t id = 0;
  int32_t item = 0, count = 1;
  int32_t gold = 0, crystal = 0;
  bool npc = false;
  // A price in items (the keepers' relic pieces and oriharcon): the kind and its count.
  int32_t priceItem = 0, priceCount = 0;
  // Money goods (no item): the gold or dena they give the buyer.
  int32_t givesGold = 0, givesDena = 0;
  // Times a character may buy them (0: no limit); then they are sold out.
  int32_t charLimit = 0;
};

// An item a new character starts with.
struct StartItem {
  int32_t item = 0, count = 1;
  bool worn = false;
  int32_t level = 0;    // its reinforcement level
  int32_t sockets = 0;  // sockets open for holy stones (0 to 3)
};

// What a new character of a class starts with.
struct StartContent {
  int32_t gold = 0;
  std::vector<uint32_t> cards;  // card kinds owned
  std::vector<size_t> deck;     // positions in `cards` that make the default deck
  std::vector<StartItem> items;
};

struct ItemRules {
  std::vector<ItemRow> items;
  std::vector<CardRow> cards;
  std::vector<BoxContent> boxes;
  std::vector<CardRecipe> recipes;
  std::vector<ShopGoods> goods;
  std::map<int32_t, StartContent> start;  // by class
  // Reinforcement: experience of one level and the gold per material used.
  int32_t reinforceExp = 100;
  int32_t reinforceGold = 50;
  int32_t reinforceMaxLevel = 30;
  // Promotions: item -> the item it becomes, with its material and gold.
  struct Promotion {
    int32_t from = 0, to = 0, material = 0, count = 0, gold = 0;
  };
  std::vector<Promotion> promotions;
  int32_t holyStoneItem = 0;     // the item a card's holy-stone extraction gives
  int32_t holyStoneGold = 0;     // and the gold it costs
  int32_t darkStoneItem = 0;     // the item a card's dark-stone extraction gives
  // An item's break-down (the master data's Item_Decomposition): by the kind
  // and rarity of the piece, its gold price and the three materials it gives
  // (in the order of `extractMaterials`), each with the chance in percent of a
  // bonus and the bonus. The world rolls no dice: a chance of 100 always
  // gives the bonus, a smaller one never does.
  struct Decomposition {
    int32_t itemType = 0, rare = 0, gold = 0;
    int32_t counts[3] = {0, 0, 0};
    int32_t luck[3] = {0, 0, 0};
    int32_t bonus[3] = {0, 0, 0};
  };
  std::vector<Decomposition> decompositions;
  int32_t extractMaterials[3] = {0, 0, 0};
  int32_t socketGold = 500, socketCrystal = 5, schoolGold = 300;
  int32_t stoneRemoveDena = 10;  // dark stones a stone's removal costs
  int32_t stoneExp = 100;        // experience of a stone level
  int32_t stoneMaxLevel = 5;
  // The gold a stone's level-up costs, by the level it leaves (1 first); a
  // level past the list costs the list's last.
  std::vector<int32_t> stoneLevelGold;
  int32_t StoneLevelGold(int32_t level) const {
    if (stoneLevelGold.empty() || level < 1) return 0;
    return stoneLevelGold[static_cast<size_t>(std::min<int32_t>(level, static_cast<int32_t>(stoneLevelGold.size())) - 1)];
  }
  int32_t synthesisGold = 200;
  int32_t deckSize = 20;         // the most cards of a deck
  int32_t cardSlots = 50, cardSlotStep = 10, cardSlotCrystal = 10;
  int32_t bagSlots = 30, bagSlotStep = 5, bagSlotCrystal = 10, bagSlotsMax = 60;
  int32_t storeSlots = 20, storeSlotStep = 10, storeSlotCrystal = 10, storeSlotsMax = 60;
  int32_t npcShopGroup = 0;      // the secret shop's goods group on offer

  const ItemRow* Item(int32_t id) const;
  const CardRow* Card(uint32_t id) const;
};

struct WorldItem {
  uint32_t serial = 0;  // the low part of its object id
  int32_t tableId = 0;
  int32_t level = 0, exp = 0;
  int32_t school = 0;
  int32_t stack = 1;
  int32_t flags = 0;    // ItemFlags
  int32_t slot = 0;     // its bag slot, or its storage slot with ItemFlags::Store
  int32_t sockets[3] = {0, 0, 0};    // holy-stone groups
  int32_t socketLevels[3] = {0, 0, 0};
  int32_t socketExp[3] = {0, 0, 0};
};

struct WorldCard {
  uint32_t index = 0;  // the card index that names it
  uint32_t entry = 0;  // its card kind
  bool locked = false;
};

struct CharacterItems {
  bool started = false;  // the class's start content was given
  int32_t dena = 0;      // dark stones
  std::vector<WorldCard> cards;
  std::vector<GCardDeck> decks;
  std::string defaultDeck;
  int32_t cardSlots = 0;
  uint32_t nextCard = 1;
  std::vector<WorldItem> items;
  uint32_t nextItem = 1;
  std::vector<int32_t> bagSlots;  // by Type_ItemInven (index 0 unused)
  int32_t storeSlots = 0;
  int32_t equipSet = 0;           // 0 to 3
  int32_t vip = 0;
  std::map<int32_t, int32_t> bought;  // goods id -> times bought

  boost::json::value ToJson() const;
  // Throws (as the world's reading does) on a value that is not such a record.
  static CharacterItems FromJson(const boost::json::value& v);
};

// The items a character wears (in its current set), in the order it keeps them.
std::vector<WorldItem> WornItems(const CharacterItems& things);
// The items as another player's information (PLAYER_DETAIL) carries them: each
// the property bag of its item record (GItemData), by the record's names.
std::vector<GPropertyBag> ItemBags(const std::vector<WorldItem>& items);

}  // namespace standins
