// The stand-in world's cards and items over real loopback TCP: a new
// Warrior's start content on the first selection, the deck and the card
// enchantment, equipping, the forge's reinforcement, the shop and its box,
// whether a gain fits the bag, storage, the refusals of each request kind (which change nothing), and the
// state kept in the world file.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SampleWorld.h"
#include "SessionKeys.h"
#include "StandInWorld.h"
#include "net/protocol/CardGuid.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/CardMessages.h"
#include "net/protocol/records/CombatMessages.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/QuestMessages.h"
#include "support/EngineTest.h"
#include "support/StandInGameServer.h"
#include "tools/WorldClient.h"

namespace {

using testsupport::StandInGameServer;
using standintest::Client;
using standintest::Find;
using standintest::Message;
using standintest::Ops;
using Op = OperationCode;

constexpr const char* kSecret = "a secret of the item tests";
constexpr int32_t kOldSword = 14001, kKnightSword = 14011, kTrainingSword = 14013, kStone = 14101, kDust = 14102,
                  kFeather = 14103, kPotion = 14004, kBox = 14301, kPack = 14302;
constexpr int32_t kOpenSockets = static_cast<int32_t>(ItemFlags::OpenSlot1) |
                                 static_cast<int32_t>(ItemFlags::OpenSlot2) |
                                 static_cast<int32_t>(ItemFlags::OpenSlot3);


class StandInItemsTest : public ::testing::Test {
 protected:
  void Make(const std::string& stateFile = "", const std::function<void(standins::WorldSettings&)>& adjust = {}) {
    if (m_world) m_world->StopClock();
    m_client.reset();
    m_server.reset();
    m_world.reset();
    m_server = std::make_unique<StandInGameServer>();
    standins::WorldSettings s = standins::SampleWorldSettings();
    s.sessionSecret = kSecret;
    s.stateFile = stateFile;
    s.quests.calendar.clear();  // the day's attendance gives no potion: the bag holds the start content
    s.startCrystal = 0;         // an account without crystals: the paid extensions are refused
    if (adjust) adjust(s);
    m_world = std::make_unique<standins::StandInWorld>(*m_server, s);
  }
  // Logs in, makes the Warrior "Hero" (unless there is one) and enters the
  // field: the messages of the selection up to LOAD_FIELD, then those of
  // LOAD_FIELD_OK.
  std::vector<Message> Enter() {
    m_client = std::make_unique<Client>(m_server->port());
    NDLogin login;
    login.Id = "acc-1";
    login.SessionKey = standins::SessionKeys(kSecret).Issue("acc-1");
    EXPECT_EQ(m_client->Ask(Op::LOGIN_AUTH, login)->op, Op::LOGIN_RESULT);
    if (m_world->Characters("acc-1").empty()) m_client->Ask(Op::PLAYER_CREATE, NDPlayerCreate{"Hero", 1});
    m_client->Send(Op::PLAYER_SELECT, NDPlayerSelect{Hero().playerId, 0});
    std::vector<Message> seen = m_client->Until(Op::LOAD_FIELD);
    m_client->Send(Op::LOAD_FIELD_OK, NDLoadFieldOK{1001});
    seen.push_back(*m_client->Receive());  // the avatar and its items
    seen.push_back(*m_client->Receive());  // the field's units
    return seen;
  }
  // The messages a request brings, up to and with its answer.
  template <class T>
  std::vector<Message> Ask(Op op, const T& record) {
    m_client->Send(op, record);
    return m_client->Until(op);
  }
  int16_t Code(const std::vector<Message>& ms) const { return ms.empty() ? -1 : ms.back().code; }
  standins::WorldCharacter Hero() const { return m_world->Characters("acc-1").at(0); }
  standins::CharacterItems Things() const { return Hero().items; }
  static std::optional<standins::WorldItem> Item(const standins::CharacterItems& t, int32_t tableId) {
    for (const auto& i : t.items)
      if (i.tableId == tableId) return i;
    return std::nullopt;
  }
  static int32_t Count(const standins::CharacterItems& t, int32_t tableId) {
    int32_t n = 0;
    for (const auto& i : t.items)
      if (i.tableId == tableId) n += i.stack;
    return n;
  }
  static bool Worn(const std::optional<standins::WorldItem>& i) {
    return i && (i->flags & static_cast<int32_t>(ItemFlags::Equipped));
  }
  void TearDown() override {
    if (m_world) m_world->StopClock();
    m_client.reset();
    m_server.reset();
  }

  std::unique_ptr<StandInGameServer> m_server;
  std::unique_ptr<standins::StandInWorld> m_world;
  std::unique_ptr<Client> m_client;
};

TEST_F(StandInItemsTest, ANewWarriorGetsTheStartContentOnTheFirstSelection) {
  Make();
  const std::vector<Message> seen = Enter();
  // (The vitality, the training's reward step, the day's attendance, the quests and the missions
  // come before the load: StandInModesTest, StandInQuestsTest.)
  EXPECT_EQ(Ops(seen), (std::vector<Op>{Op::PLAYER_SELECT, Op::CARD_DECK_LIST, Op::INVEN_INFO, Op::STORE_INFO,
                                        Op::PLAYER_VP, Op::REWARD_INFO, Op::ATTEND_INFO, Op::QUEST_LIST,
                                        Op::MISSION_LIST, Op::LOAD_FIELD, Op::CREATE_OBJECT, Op::CREATE_OBJECT}));
  const auto cards = protojson::Parse<NDCardDeckList>(Find(seen, Op::CARD_DECK_LIST)->body);
  ASSERT_TRUE(cards);
  EXPECT_EQ(cards->Cards.size(), 7u);
  EXPECT_EQ(cards->Decks.size(), 3u);
  EXPECT_EQ(cards->DefaultDeck, "1");
  EXPECT_EQ(cards->Decks[0].Cards.size(), 3u);
  EXPECT_EQ(cards->InvenCount, 50);
  // A card in a deck carries the Used flag.
  EXPECT_TRUE(gflags::HasAny(CardGuid(cards->Cards[0]).Flag(), CardFlag::Used));
  EXPECT_FALSE(gflags::HasAny(CardGuid(cards->Cards[6]).Flag(), CardFlag::Used));
  const auto bag = protojson::Parse<NDInvenInfo>(Find(seen, Op::INVEN_INFO)->body);
  EXPECT_EQ(bag->CountMax, (std::vector<int32_t>{0, 30, 30, 30, 30, 30}));
  EXPECT_EQ(bag->Count[1], 4);  // the old, knight and two training swords

  // The avatar has its gold, and its items come with it.
  const auto me = protojson::Parse<NDUpdateObject>(seen[seen.size() - 2].body);
  EXPECT_EQ(std::get<int64_t>(me->Objects.begin()->second.find("Gold")->second), 2000);
  int items = 0;
  for (const auto& [id, bag] : me->Objects) items += ObjectGuid(id).ObjectType() == ObjectTypeId::Item;
  EXPECT_EQ(items, 17);
  EXPECT_TRUE(Worn(Item(Things(), kOldSword)));
  EXPECT_FALSE(Worn(Item(Things(), kKnightSword)));

  // The start content is given once: a second entry finds the same things.
  Enter();
  EXPECT_EQ(Things().items.size(), 17u);
  EXPECT_EQ(Hero().gold, 2000);
}

TEST_F(StandInItemsTest, DecksAndTheEnchantmentFollowTheRules) {
  Make();
  Enter();
  const standins::CharacterItems start = Things();
  const uint32_t loose = start.cards[5].index;  // Hammer Down, in no deck
  std::vector<uint32_t> deck = start.decks[0].Cards;
  deck.push_back(loose);
  NDCardDeckUpdate update;
  update.Id = "1";
  update.Cards = deck;
  EXPECT_EQ(Code(Ask(Op::CARD_DECK_UPDATE, update)), 0);
  EXPECT_EQ(Things().decks[0].Cards, deck);

  // A card out of every deck may be sold; one in a deck may not.
  EXPECT_EQ(Code(Ask(Op::CARD_SELL, NDCardSell{{loose}})), static_cast<int16_t>(ErrorCode::WrongCardInDeck));

  // The enchantment: 100 gold, a stone and dust; Hammer Down becomes Hammer Down +1.
  const auto seen = Ask(Op::CARD_UPGRADE, NDCardUpgrade{loose, 0, false});
  ASSERT_EQ(Code(seen), 0);
  EXPECT_EQ(protojson::Parse<NDCardUpgrade>(seen.back().body)->Entry, 5012u);
  EXPECT_EQ(Hero().gold, 1900);
  EXPECT_EQ(Count(Things(), kStone), 2);
  EXPECT_EQ(Count(Things(), kDust), 2);
  EXPECT_EQ(Count(Things(), kFeather), 1);  // the luck material only when asked for
  // Its changes go before the answer: the gold, the two stacks.
  const std::vector<Op> ops = Ops(seen);
  EXPECT_EQ(std::count(ops.begin(), ops.end(), Op::UPDATE_OBJECT), 3);
  // The enchanted card has no further step.
  EXPECT_EQ(Code(Ask(Op::CARD_UPGRADE, NDCardUpgrade{loose, 0, false})), static_cast<int16_t>(ErrorCode::CardMaxLevel));
  // With the luck material the feather goes too; then it is missing.
  const uint32_t other = start.cards[6].index;
  EXPECT_EQ(Code(Ask(Op::CARD_UPGRADE, NDCardUpgrade{other, 0, true})), 0);
  EXPECT_EQ(Count(Things(), kFeather), 0);
  const uint32_t first = start.cards[0].index;  // Smash has no enchantment
  EXPECT_EQ(Code(Ask(Op::CARD_UPGRADE, NDCardUpgrade{first, 0, false})), static_cast<int16_t>(ErrorCode::CardMaxLevel));
}

TEST_F(StandInItemsTest, EquippingTheBetterSwordTakesTheOldOneOffFirstAndTheForgeRaisesItsLevel) {
  Make();
  Enter();
  // The compare popup's equip, with a sword worn: the worn one for the new one.
  const auto knight = Item(Things(), kKnightSword);
  ASSERT_TRUE(knight);
  const auto seen = Ask(Op::ITEM_SWAP_INV, NDItemSwap{Item(Things(), kOldSword)->slot, knight->slot});
  ASSERT_EQ(Code(seen), 0);
  ASSERT_EQ(Ops(seen), (std::vector<Op>{Op::UPDATE_OBJECT, Op::UPDATE_OBJECT, Op::UPDATE_OBJECT, Op::ITEM_SWAP_INV}));
  const auto off = protojson::Parse<NDUpdateObject>(seen[0].body);
  EXPECT_EQ(off->Objects.begin()->first, ObjectGuid(Item(Things(), kOldSword)->serial, HighId::Item).Full);
  EXPECT_TRUE(Worn(Item(Things(), kKnightSword)));
  EXPECT_FALSE(Worn(Item(Things(), kOldSword)));
  // The avatar's strength with the better sword (a level-1 warrior: 10 for the
  // level and 20 a rarity of the sword; 5 and 8 a rarity of each of the four
  // armour pieces worn), before the answer.
  const auto strength = [](const Message& m) {
    std::map<std::string, int64_t> out;
    const auto update = protojson::Parse<NDUpdateObject>(m.body);
    if (update)
      for (const auto& [id, bag] : update->Objects)
        for (const auto& [name, value] : bag)
          if (const int64_t* n = std::get_if<int64_t>(&value)) out[name] = *n;
    return out;
  };
  EXPECT_EQ(strength(seen[2]), (std::map<std::string, int64_t>{{"PhysicAp", 50}, {"MagicAp", 0}, {"SoulAp", 0},
                                                                {"PhysicDp", 37}, {"MagicDp", 18}, {"SoulDp", 0},
                                                                {"CombatPoint", 105}}));

  // A training sword is one level's experience; the forge takes 50 gold a material.
  const int32_t sword = Item(Things(), kKnightSword)->slot;
  const int32_t material = Item(Things(), kTrainingSword)->slot;
  const auto forged = Ask(Op::ITEM_UPGRADE_LEVEL_1, NDItemUpgradeLevel1{sword, {material}, false});
  ASSERT_EQ(Code(forged), 0);
  EXPECT_TRUE(Find(forged, Op::REMOVE_OBJECT));
  EXPECT_EQ(Item(Things(), kKnightSword)->level, 1);
  EXPECT_EQ(Item(Things(), kKnightSword)->exp, 0);
  // A reinforcement level of the worn sword adds 5 to the attack.
  const auto stronger = std::find_if(forged.begin(), forged.end(), [&](const Message& m) {
    return m.op == Op::UPDATE_OBJECT && strength(m).count("CombatPoint");
  });
  ASSERT_NE(stronger, forged.end());
  EXPECT_EQ(strength(*stronger).at("PhysicAp"), 55);
  EXPECT_EQ(strength(*stronger).at("CombatPoint"), 110);
  EXPECT_EQ(Count(Things(), kTrainingSword), 1);
  EXPECT_EQ(Hero().gold, 1950);
  EXPECT_TRUE(Worn(Item(Things(), kKnightSword)));  // still worn

  // The helm goes into a weapon slot nowhere; an item of another class not at all.
  EXPECT_EQ(Code(Ask(Op::ITEM_EQUIP, NDItemEquip{1, Item(Things(), 14025)->slot})),
            static_cast<int16_t>(ErrorCode::ItemInValidEqupSlot));
  EXPECT_EQ(Code(Ask(Op::ITEM_UNEQUIP, NDItemUnEquip{1})), 0);
  EXPECT_FALSE(Worn(Item(Things(), kKnightSword)));
  // With nothing worn in its slot an item is equipped straight.
  EXPECT_EQ(Code(Ask(Op::ITEM_EQUIP, NDItemEquip{1, Item(Things(), kOldSword)->slot})), 0);
  EXPECT_TRUE(Worn(Item(Things(), kOldSword)));
}

TEST_F(StandInItemsTest, TheForgeOpensSocketsCarvesStonesAndPromotesAndSalesPayInGoldOrDarkStones) {
  Make();
  Enter();
  const int32_t sword = Item(Things(), kKnightSword)->slot;
  EXPECT_EQ(Code(Ask(Op::ITEM_ADD_SOCKET, NDItemAddSocket{sword, false, false})), 0);
  EXPECT_EQ(Hero().gold, 1500);
  EXPECT_TRUE(Item(Things(), kKnightSword)->flags & static_cast<int32_t>(ItemFlags::OpenSlot1));
  // The stone goes into the open socket; the second socket is closed.
  const int32_t stone = Item(Things(), 14201)->slot;
  EXPECT_EQ(Code(Ask(Op::ITEM_ADD_STONE, NDItemAddStone{sword, stone, 2})),
            static_cast<int16_t>(ErrorCode::ItemAddStoneError));
  EXPECT_EQ(Code(Ask(Op::ITEM_ADD_STONE, NDItemAddStone{sword, stone, 1})), 0);
  EXPECT_EQ(Item(Things(), kKnightSword)->sockets[0], 1);  // the flame group
  EXPECT_EQ(Count(Things(), 14201), 1);  // of the Warrior's two
  // Its removal costs dark stones, which the Warrior has none of yet.
  EXPECT_EQ(Code(Ask(Op::ITEM_REMOVE_STONE, NDItemStoneRemove{sword, 1})),
            static_cast<int16_t>(ErrorCode::NotEnoughDena));

  // The promotion: two enchant stones and 500 gold make the Champion Sword, sockets kept.
  const auto promoted = Ask(Op::ITEM_UPGRADE_LEVEL_2, NDItemUpgradeLevel2{sword, 1, false, {}});
  ASSERT_EQ(Code(promoted), 0);
  EXPECT_EQ(protojson::Parse<NDItemUpgradeLevel2>(promoted.back().body)->MaterialList.size(), 1u);
  EXPECT_EQ(Hero().gold, 1000);
  EXPECT_EQ(Count(Things(), kStone), 1);
  ASSERT_TRUE(Item(Things(), 14012));
  EXPECT_EQ(Item(Things(), 14012)->sockets[0], 1);
  EXPECT_EQ(Code(Ask(Op::ITEM_UPGRADE_LEVEL_2, NDItemUpgradeLevel2{sword, 1, false, {}})),
            static_cast<int16_t>(ErrorCode::WrongRequest));  // no further step

  // Sales: two potions for 2 gold each; a loose card for its 10; two more into dark stones.
  const auto sold = Ask(Op::ITEM_SELL, NDItemSell{{Item(Things(), kPotion)->slot}, {2}, 0});
  ASSERT_EQ(Code(sold), 0);
  EXPECT_EQ(protojson::Parse<NDItemSell>(sold.back().body)->TotalGold, 1004u);
  // The gold is the answer's alone: no update tells it before (the client
  // shows the gold it had less the answer's as the proceeds).
  for (const auto& reply : sold) EXPECT_EQ(reply.body.find("\"Gold\""), std::string::npos) << reply.body;
  EXPECT_EQ(Count(Things(), kPotion), 1);
  const standins::CharacterItems t = Things();
  EXPECT_EQ(Code(Ask(Op::CARD_SELL, NDCardSell{{t.cards[1].index}})), 0);
  EXPECT_EQ(Hero().gold, 1014);
  const auto dark = Ask(Op::CARD_EXTRACT_DARK, NDCardExtractDarkStone{{t.cards[4].index, t.cards[5].index}, 0, false});
  ASSERT_EQ(Code(dark), 0);
  EXPECT_EQ(protojson::Parse<NDCardExtractDarkStone>(dark.back().body)->EarnCount, 2);
  // Dark stones are an item of the bag; dena, a currency, is not paid.
  EXPECT_EQ(Count(Things(), 10004), 2);
  EXPECT_EQ(Things().dena, 0);
  EXPECT_EQ(Things().cards.size(), 4u);

  // The break-down by the decomposition rows: the copper ring (an accessory)
  // costs 100 gold and gives an oriharcon with its sure bonus; a worn piece
  // is refused.
  int32_t gold = Hero().gold;
  const auto broken = Ask(Op::ITEM_EXTRACT, NDItemExtract{{Item(Things(), 14031)->slot}, {}, {}, {}, 0});
  ASSERT_EQ(Code(broken), 0);
  const auto extract = protojson::Parse<NDItemExtract>(broken.back().body);
  ASSERT_TRUE(extract);
  EXPECT_EQ(extract->RewardItemCount, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(extract->RewardItemBonusCount, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(extract->IsLuck, (std::deque<bool>{true, false, false}));
  EXPECT_EQ(Hero().gold, gold - 100);
  EXPECT_EQ(extract->TotalGold, static_cast<uint32_t>(gold - 100));
  EXPECT_EQ(Count(Things(), 10005), 2);
  EXPECT_FALSE(Item(Things(), 14031));
  EXPECT_EQ(Code(Ask(Op::ITEM_EXTRACT, NDItemExtract{{Item(Things(), 14021)->slot}, {}, {}, {}, 0})),
            static_cast<int16_t>(ErrorCode::WrongRequest));  // the worn helm

  // The gauntlet comes at its last level with a socket open: a fortune
  // feather and 300 gold promote it into the champion's gauntlet, the socket
  // kept.
  gold = Hero().gold;
  ASSERT_TRUE(Item(Things(), 14025));
  EXPECT_EQ(Item(Things(), 14025)->level, 30);
  ASSERT_EQ(Code(Ask(Op::ITEM_UPGRADE_LEVEL_2, NDItemUpgradeLevel2{Item(Things(), 14025)->slot, 1, false, {}})), 0);
  ASSERT_TRUE(Item(Things(), 14027));
  EXPECT_EQ(Item(Things(), 14027)->flags & kOpenSockets, static_cast<int32_t>(ItemFlags::OpenSlot1));
  EXPECT_EQ(Count(Things(), kFeather), 0);
  EXPECT_EQ(Hero().gold, gold - 300);

  // The other flame stone raises the sword's a level, for the gold of the
  // level it leaves.
  gold = Hero().gold;
  ASSERT_EQ(Code(Ask(Op::ITEM_UPGRADE_STONE, NDItemUpgradeStone{sword, 1, Item(Things(), 14201)->slot})), 0);
  EXPECT_EQ(Item(Things(), 14012)->socketLevels[0], 2);
  EXPECT_EQ(Hero().gold, gold - 100);
  EXPECT_EQ(Count(Things(), 14201), 0);
}

TEST_F(StandInItemsTest, TheShopsBoxIsBoughtForGoldAndOpensIntoItsContents) {
  Make();
  Enter();
  const auto bought = Ask(Op::SHOP_BUY, NDShopBuy{16001, false, 0, true});
  ASSERT_EQ(Code(bought), 0);
  EXPECT_EQ(protojson::Parse<ShopItem>(bought.back().body)->Count, 1);
  EXPECT_EQ(Hero().gold, 1700);
  ASSERT_TRUE(Item(Things(), kBox));
  const auto opened = Ask(Op::ITEM_RANDOMBOX, NDRandomBoxItem{1, Item(Things(), kBox)->slot, std::nullopt, true, 0});
  ASSERT_EQ(Code(opened), 0);
  const auto answer = protojson::Parse<NDRandomBoxItem>(opened.back().body);
  ASSERT_TRUE(answer && answer->List);
  ASSERT_EQ(answer->List->size(), 4u);
  EXPECT_EQ((*answer->List)[0].TableId, kKnightSword);
  EXPECT_EQ(Count(Things(), kKnightSword), 2);  // a second one
  EXPECT_FALSE(Item(Things(), kBox));
  EXPECT_EQ(Count(Things(), kPotion), 5);  // onto the stack of three
  EXPECT_EQ(Count(Things(), kStone), 4);

  // The box held a card pack: its cards join the collection.
  const auto pack = Ask(Op::CARD_RANDOMBOX, NDRandomBoxCard{Item(Things(), kPack)->slot, std::nullopt, true, 0});
  ASSERT_EQ(Code(pack), 0);
  const Message* added = Find(pack, Op::CARD_ADD);
  ASSERT_TRUE(added);
  EXPECT_EQ(protojson::Parse<NDCardAdd>(added->body)->Cards.size(), 2u);
  EXPECT_EQ(protojson::Parse<NDRandomBoxCard>(pack.back().body)->List, (std::vector<int32_t>{5011, 5101}));
  EXPECT_EQ(Things().cards.size(), 9u);
  EXPECT_FALSE(Item(Things(), kPack));

  EXPECT_EQ(Code(Ask(Op::SHOP_BUY, NDShopBuy{99999, false, 0, true})),
            static_cast<int16_t>(ErrorCode::Shop_NotFoundItem));
  EXPECT_EQ(Code(Ask(Op::NPC_SHOP_BUY, NDNpcShopBuy{16001, 0})), static_cast<int16_t>(ErrorCode::Shop_NotFoundItem));
  // Gold runs out after six more boxes.
  for (int k = 0; k < 5; ++k) ASSERT_EQ(Code(Ask(Op::SHOP_BUY, NDShopBuy{16001, false, 0, true})), 0);
  EXPECT_EQ(Code(Ask(Op::SHOP_BUY, NDShopBuy{16001, false, 0, true})),
            static_cast<int16_t>(ErrorCode::Shop_NotEnoughPrice));
  EXPECT_EQ(Hero().gold, 200);
  EXPECT_EQ(Count(Things(), kBox), 5);  // one stack
  EXPECT_EQ(Code(Ask(Op::ITEM_RANDOMBOX, NDRandomBoxItem{6, Item(Things(), kBox)->slot, std::nullopt, true, 0})),
            static_cast<int16_t>(ErrorCode::NotEnoughMaterial));
}

// A character buys limited goods up to their limit, then they are sold out
// (the answer's count is the times bought); the money goods give gold or
// dena and no item.
TEST_F(StandInItemsTest, LimitedGoodsSellOutAtTheirLimitAndMoneyGoodsGiveMoney) {
  constexpr int32_t kRelicPiece = 10007;
  Make("", [](standins::WorldSettings& s) {
    for (standins::ShopGoods& g : s.items.goods)
      if (g.id == 16006 || g.id == 16007) g = {g.id, 0, 0, 100, 0, false, 0, 0, g.givesGold, g.givesDena};
  });
  Enter();
  for (int32_t k = 1; k <= 30; ++k) {
    const auto bought = Ask(Op::NPC_SHOP_BUY, NDNpcShopBuy{7301, 0});
    ASSERT_EQ(Code(bought), 0) << k;
    EXPECT_EQ(protojson::Parse<NDNpcShopBuy>(bought.back().body)->Count, k);
  }
  EXPECT_EQ(Code(Ask(Op::NPC_SHOP_BUY, NDNpcShopBuy{7301, 0})), static_cast<int16_t>(ErrorCode::Shop_SoldOut));
  EXPECT_EQ(Count(Things(), kRelicPiece), 30);
  EXPECT_EQ(Hero().gold, 500);
  const size_t kinds = Things().items.size();
  ASSERT_EQ(Code(Ask(Op::SHOP_BUY, NDShopBuy{16006, false, 0, true})), 0);
  EXPECT_EQ(Hero().gold, 1400);
  ASSERT_EQ(Code(Ask(Op::SHOP_BUY, NDShopBuy{16007, false, 0, true})), 0);
  EXPECT_EQ(Hero().gold, 1300);
  EXPECT_EQ(Things().dena, 100);
  EXPECT_EQ(Things().items.size(), kinds);
}

TEST_F(StandInItemsTest, StorageMovesAnItemOutAndBackAsItLeavesAndComesAgain) {
  Make();
  Enter();
  const int32_t slot = Item(Things(), kPotion)->slot;
  const auto stored = Ask(Op::STORE_ITEM_SWAP, NDStoreItemSwap{{slot}, {}, std::nullopt});
  ASSERT_EQ(Code(stored), 0);
  EXPECT_EQ(Ops(stored), (std::vector<Op>{Op::REMOVE_OBJECT, Op::STORE_ITEM_SWAP}));
  EXPECT_EQ(Ops(m_client->Until(Op::CREATE_OBJECT)), (std::vector<Op>{Op::CREATE_OBJECT}));
  const auto potion = Item(Things(), kPotion);
  ASSERT_TRUE(potion);
  EXPECT_TRUE(potion->flags & static_cast<int32_t>(ItemFlags::Store));
  EXPECT_EQ(potion->slot, 1);
  const auto back = Ask(Op::STORE_ITEM_SWAP, NDStoreItemSwap{{}, {1}, std::nullopt});
  ASSERT_EQ(Code(back), 0);
  const auto moved = protojson::Parse<NDStoreItemSwap>(back.back().body);
  ASSERT_TRUE(moved && moved->InvenMoveSlots);
  EXPECT_EQ(moved->InvenMoveSlots->size(), 1u);
  EXPECT_FALSE(Item(Things(), kPotion)->flags & static_cast<int32_t>(ItemFlags::Store));
  // Worn items stay in the bag.
  EXPECT_EQ(Code(Ask(Op::STORE_ITEM_SWAP, NDStoreItemSwap{{Item(Things(), kOldSword)->slot}, {}, std::nullopt})),
            static_cast<int16_t>(ErrorCode::WrongRequest));
}

// Whether a gain fits into the bag: onto the bag's stacks of its kind first,
// what is left in stacks of its own, a slot each (part of a stack needs one
// too); the warehouse's stacks are no room in the bag. The gain is a shop's
// potions, the bag's consumables tab holds `slots`, and the character starts
// with `start` potions (stacks of 99) of which `stored` went into the
// warehouse from the last stack.
TEST_F(StandInItemsTest, AGainFitsOnTheBagsStacksAndInFreeSlotsNotOnTheWarehouses) {
  struct Case {
    const char* what;
    int32_t slots, start, stored, gain;
    bool fits;
  };
  const Case cases[] = {
      {"fills the stack there", 1, 94, 0, 5, true},
      {"one more than the stack takes, and no free slot", 1, 94, 0, 6, false},
      {"less than a stack, beside a full one and no free slot", 1, 99, 0, 5, false},
      {"a stack into the free slot", 2, 99, 0, 99, true},
      {"a stack and one more, for one free slot", 2, 99, 0, 100, false},
      {"the warehouse's stack has room, the bag none", 1, 149, 50, 5, false},
      {"the bag's stack has room for it", 1, 99, 5, 5, true},
      {"the bag's stack has room for all but one, the warehouse's for more", 1, 99, 5, 6, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Make("", [&](standins::WorldSettings& s) {
      s.items.bagSlots = k.slots;
      s.items.start[1].items = {{kPotion, k.start}};
      for (standins::ShopGoods& g : s.items.goods)
        if (g.id == 16003) g.count = k.gain;  // the shop's potions
    });
    Enter();
    auto potions = [&](bool stored) {
      int32_t n = 0;
      for (const auto& i : Things().items)
        if (i.tableId == kPotion && static_cast<bool>(i.flags & static_cast<int32_t>(ItemFlags::Store)) == stored)
          n += i.stack;
      return n;
    };
    if (k.stored > 0) {
      int32_t last = 0;
      for (const auto& i : Things().items)
        if (i.tableId == kPotion) last = std::max(last, i.slot);
      ASSERT_EQ(Code(Ask(Op::STORE_ITEM_SWAP_AMOUNT, NDStoreItemSwapAmount{last, -1, k.stored, std::nullopt})), 0);
    }
    ASSERT_EQ(potions(false), k.start - k.stored);
    ASSERT_EQ(potions(true), k.stored);
    EXPECT_EQ(Code(Ask(Op::SHOP_BUY, NDShopBuy{16003, false, 0, true})),
              k.fits ? 0 : static_cast<int16_t>(ErrorCode::Shop_NotEnoughSpace));
    EXPECT_EQ(potions(false), k.start - k.stored + (k.fits ? k.gain : 0));
    EXPECT_EQ(potions(true), k.stored);
  }
}

// The storage window's send moves one item with its count: an item that does
// not stack (a count of one) goes as it is and comes back; a worn one stays.
TEST_F(StandInItemsTest, StorageMovesAnItemThatDoesNotStackByItsCountOfOne) {
  Make();
  Enter();
  const int32_t slot = Item(Things(), kKnightSword)->slot;
  const auto stored = Ask(Op::STORE_ITEM_SWAP_AMOUNT, NDStoreItemSwapAmount{slot, -1, 1, std::nullopt});
  ASSERT_EQ(Code(stored), 0);
  EXPECT_EQ(Ops(stored), (std::vector<Op>{Op::REMOVE_OBJECT, Op::STORE_ITEM_SWAP_AMOUNT}));
  EXPECT_EQ(Ops(m_client->Until(Op::CREATE_OBJECT)), (std::vector<Op>{Op::CREATE_OBJECT}));
  auto sword = Item(Things(), kKnightSword);
  ASSERT_TRUE(sword);
  EXPECT_TRUE(sword->flags & static_cast<int32_t>(ItemFlags::Store));
  EXPECT_EQ(sword->slot, 1);
  EXPECT_EQ(Count(Things(), kKnightSword), 1);
  const auto back = Ask(Op::STORE_ITEM_SWAP_AMOUNT, NDStoreItemSwapAmount{-1, 1, 1, std::nullopt});
  ASSERT_EQ(Code(back), 0);
  const auto moved = protojson::Parse<NDStoreItemSwap>(back.back().body);
  sword = Item(Things(), kKnightSword);
  ASSERT_TRUE(sword && moved && moved->InvenMoveSlots);
  EXPECT_EQ(*moved->InvenMoveSlots, std::vector<int32_t>{sword->slot});
  EXPECT_FALSE(sword->flags & static_cast<int32_t>(ItemFlags::Store));
  EXPECT_EQ(Count(Things(), kKnightSword), 1);
  const int32_t worn = Item(Things(), kOldSword)->slot;
  EXPECT_EQ(Code(Ask(Op::STORE_ITEM_SWAP_AMOUNT, NDStoreItemSwapAmount{worn, -1, 1, std::nullopt})),
            static_cast<int16_t>(ErrorCode::WrongRequest));
}

// The keepers' shops take their own currencies, and the card maker, the
// awakening, the synthesis and the extractions take what their rows ask:
// material, gold, the cards; the secret shop tells when its goods change.
TEST_F(StandInItemsTest, TheKeepersSellForTheirCurrenciesAndCardGrowthTakesItsMaterialAndGold) {
  constexpr int32_t kRelicPiece = 10007, kDarkStone = 10004, kFlameStone = 14201, kAncientPack = 14303;
  Make();
  Enter();
  auto cardsOf = [&](uint32_t entry) {
    std::vector<uint32_t> out;
    for (const standins::WorldCard& c : Things().cards)
      if (c.entry == entry) out.push_back(c.index);
    return out;
  };
  const auto info = Ask(Op::NPC_SHOP_INFO, NDShopInfo{});
  ASSERT_EQ(Code(info), 0);
  const auto shop = protojson::Parse<NDShopInfo>(info.back().body);
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->GroupId, 1);
  EXPECT_GT(shop->LeftSoconds, 0);  // the goods change with the day
  EXPECT_LE(shop->LeftSoconds, 24 * 60 * 60);

  // The relic trader's feather costs a relic piece, which the secret shop sells for gold.
  EXPECT_EQ(Code(Ask(Op::NPC_SHOP_BUY, NDNpcShopBuy{7201, 0})), static_cast<int16_t>(ErrorCode::Shop_NotEnoughPrice));
  EXPECT_EQ(Count(Things(), kFeather), 1);
  ASSERT_EQ(Code(Ask(Op::NPC_SHOP_BUY, NDNpcShopBuy{7301, 0})), 0);
  EXPECT_EQ(Hero().gold, 1950);
  EXPECT_EQ(Count(Things(), kRelicPiece), 1);
  const auto feather = Ask(Op::NPC_SHOP_BUY, NDNpcShopBuy{7201, 0});
  ASSERT_EQ(Code(feather), 0);
  EXPECT_EQ(protojson::Parse<NDNpcShopBuy>(feather.back().body)->Count, 1);
  EXPECT_EQ(Count(Things(), kRelicPiece), 0);
  EXPECT_EQ(Count(Things(), kFeather), 2);
  EXPECT_EQ(Hero().gold, 1950);

  // The card maker: an enchant stone and 50 gold.
  ASSERT_EQ(Code(Ask(Op::CARD_GENERATE, NDCardGenerate{5501})), 0);
  EXPECT_EQ(Count(Things(), kStone), 2);
  EXPECT_EQ(Hero().gold, 1900);
  ASSERT_EQ(cardsOf(5501).size(), 1u);
  // Its awakening: a fortune feather and 100 gold.
  ASSERT_EQ(Code(Ask(Op::CARD_AWAKEN, NDCardAwaken{cardsOf(5501)[0], 0})), 0);
  EXPECT_EQ(Count(Things(), kFeather), 1);
  EXPECT_EQ(Hero().gold, 1800);
  EXPECT_TRUE(cardsOf(5501).empty());
  ASSERT_EQ(cardsOf(5502).size(), 1u);
  // Its holy-stone extraction: 50 gold for a flame stone.
  ASSERT_EQ(Code(Ask(Op::CARD_EXTRACT_HOLY, NDCardExtractHolyStone{cardsOf(5502)[0]})), 0);
  EXPECT_EQ(Hero().gold, 1750);
  EXPECT_EQ(Count(Things(), kFlameStone), 3);
  EXPECT_TRUE(cardsOf(5502).empty());

  // The ancient pack's two Desert Storms make a Sandstorm for 100 gold,
  // which gives three dark stones.
  ASSERT_EQ(Code(Ask(Op::NPC_SHOP_BUY, NDNpcShopBuy{7303, 0})), 0);
  ASSERT_EQ(Code(Ask(Op::CARD_RANDOMBOX, NDRandomBoxCard{Item(Things(), kAncientPack)->slot, std::nullopt, true, 0})),
            0);
  ASSERT_EQ(cardsOf(5511).size(), 2u);
  EXPECT_EQ(Hero().gold, 1550);
  ASSERT_EQ(Code(Ask(Op::CARD_SYNTHESIS, NDCardSynthesis{cardsOf(5511), 0})), 0);
  EXPECT_EQ(Hero().gold, 1450);
  EXPECT_TRUE(cardsOf(5511).empty());
  ASSERT_EQ(cardsOf(5512).size(), 1u);
  const auto dark = Ask(Op::CARD_EXTRACT_DARK, NDCardExtractDarkStone{cardsOf(5512), 0, false});
  ASSERT_EQ(Code(dark), 0);
  EXPECT_EQ(protojson::Parse<NDCardExtractDarkStone>(dark.back().body)->EarnCount, 3);
  EXPECT_EQ(Count(Things(), kDarkStone), 3);
  EXPECT_EQ(Hero().gold, 1450);

  // Without the material, nothing is made or awakened.
  ASSERT_EQ(Code(Ask(Op::CARD_GENERATE, NDCardGenerate{5501})), 0);
  ASSERT_EQ(Code(Ask(Op::CARD_AWAKEN, NDCardAwaken{cardsOf(5501)[0], 0})), 0);  // the last feather
  ASSERT_EQ(Code(Ask(Op::CARD_GENERATE, NDCardGenerate{5501})), 0);
  const int32_t gold = Hero().gold;
  EXPECT_EQ(Code(Ask(Op::CARD_AWAKEN, NDCardAwaken{cardsOf(5501)[0], 0})),
            static_cast<int16_t>(ErrorCode::NotEnoughMaterial));
  EXPECT_EQ(cardsOf(5501).size(), 1u);
  EXPECT_EQ(Hero().gold, gold);
}

// Each request kind refused: the code comes back and nothing changes.
TEST_F(StandInItemsTest, RefusalsCarryTheirCodeAndChangeNothing) {
  Make();
  Enter();
  const int32_t missing = 999;
  const int32_t worn = Item(Things(), kOldSword)->slot;
  struct Case {
    Op op;
    std::string body;
    ErrorCode code;
  };
  const Case cases[] = {
      {Op::CARD_DECK_UPDATE, protojson::Write(NDCardDeckUpdate{{"9", {}, 0}}), ErrorCode::NotExistDeck},
      {Op::CARD_DECK_UPDATE, protojson::Write(NDCardDeckUpdate{{"1", {77}, 0}}), ErrorCode::WrongCardInDeck},
      {Op::CARD_DECK_CHANGE_DEFAULT, protojson::Write(NDChangeDefaultDeck{"9"}), ErrorCode::NotExistDeck},
      {Op::CARD_UPGRADE, protojson::Write(NDCardUpgrade{77, 0, false}), ErrorCode::NotExitsCardInData},
      {Op::CARD_EXTRACT_HOLY, protojson::Write(NDCardExtractHolyStone{1}), ErrorCode::WrongCardInDeck},
      {Op::CARD_EXTRACT_DARK, protojson::Write(NDCardExtractDarkStone{{77}, 0, false}), ErrorCode::NotExitsCardInData},
      {Op::CARD_AWAKEN, protojson::Write(NDCardAwaken{1, 0}), ErrorCode::CardAwakenError},
      {Op::CARD_SYNTHESIS, protojson::Write(NDCardSynthesis{{6}, 0}), ErrorCode::CardSynthesisError},
      {Op::CARD_INVEN_EXTENSION, "", ErrorCode::NotEnoughCrystal},
      {Op::CARD_GENERATE, protojson::Write(NDCardGenerate{5001}), ErrorCode::CardGenerate},
      {Op::USE_ITEM_CONSUME, protojson::Write(NDItemUse{missing, kPotion, 1}), ErrorCode::ItemNotFound},
      {Op::STORE_ADD_SLOT, "", ErrorCode::NotEnoughCrystal},
      {Op::INVEN_ADD_SLOT, protojson::Write(NDInvenAddSlot{1}), ErrorCode::NotEnoughCrystal},
      {Op::ITEM_SWAP_INV, protojson::Write(NDItemSwap{missing, 1}), ErrorCode::ItemNotFound},
      {Op::ITEM_SWAP_INV, protojson::Write(NDItemSwap{worn, Item(Things(), 14025)->slot}),
       ErrorCode::ItemInValidEqupSlot},
      {Op::ITEM_EQUIP, protojson::Write(NDItemEquip{1, missing}), ErrorCode::ItemNotFound},
      {Op::ITEM_UNEQUIP, protojson::Write(NDItemUnEquip{13}), ErrorCode::ItemSlotIsEmpty},
      {Op::ITEM_CHANGE_EQUIP_SET, protojson::Write(NDItemChangeEquipSet{4}), ErrorCode::WrongRequest},
      {Op::ITEM_UPGRADE_LEVEL_1, protojson::Write(NDItemUpgradeLevel1{worn, {}, false}), ErrorCode::NotEnoughMaterial},
      {Op::ITEM_UPGRADE_LEVEL_2, protojson::Write(NDItemUpgradeLevel2{worn, 1, false, {}}), ErrorCode::WrongRequest},
      {Op::ITEM_UPGRADE_LEVEL_3, "{}", ErrorCode::WrongRequest},
      {Op::ITEM_EXTRACT, protojson::Write(NDItemExtract{{worn}, {}, {}, {}, 0}), ErrorCode::WrongRequest},
      {Op::ITEM_SELL, protojson::Write(NDItemSell{{worn}, {1}, 0}), ErrorCode::WrongRequest},
      {Op::ITEM_ADD_STONE, protojson::Write(NDItemAddStone{worn, missing, 1}), ErrorCode::ItemAddStoneError},
      {Op::ITEM_REMOVE_STONE, protojson::Write(NDItemStoneRemove{worn, 1}), ErrorCode::ItemNotFound},
      {Op::ITEM_RANDOMBOX, protojson::Write(NDRandomBoxItem{1, worn, std::nullopt, true, 0}), ErrorCode::ItemNotFound},
      {Op::CARD_RANDOMBOX, protojson::Write(NDRandomBoxCard{worn, std::nullopt, true, 0}),
       ErrorCode::NotEnoughMaterial},
      {Op::SHOP_BUY, "not json", ErrorCode::WrongRequest},
  };
  const std::string before = boost::json::serialize(Things().ToJson());
  for (const Case& k : cases) {
    SCOPED_TRACE(ToString(k.op));
    m_client->SendBody(k.op, k.body);
    auto answer = m_client->Receive();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->op, k.op);
    EXPECT_EQ(answer->code, static_cast<int16_t>(k.code));
  }
  EXPECT_EQ(boost::json::serialize(Things().ToJson()), before);
  EXPECT_EQ(Hero().gold, 2000);
}

TEST_F(StandInItemsTest, TheWorldFileKeepsDecksItemsAndGoldAcrossRestarts) {
  testsupport::TempDir dir;
  const std::string file = dir.File("world.json");
  Make(file);
  Enter();
  const standins::CharacterItems start = Things();
  NDCardDeckUpdate update;
  update.Id = "1";
  update.Cards = {start.cards[5].index};
  ASSERT_EQ(Code(Ask(Op::CARD_DECK_UPDATE, update)), 0);
  const int32_t sword = Item(Things(), kKnightSword)->slot, material = Item(Things(), kTrainingSword)->slot;
  ASSERT_EQ(Code(Ask(Op::ITEM_UPGRADE_LEVEL_1, NDItemUpgradeLevel1{sword, {material}, false})), 0);
  ASSERT_EQ(Code(Ask(Op::CARD_PROTECT, NDCardProtected{start.cards[6].index, true})), 0);

  Make(file);
  EXPECT_EQ(m_world->LoadError(), "");
  const auto seen = Enter();
  const auto cards = protojson::Parse<NDCardDeckList>(Find(seen, Op::CARD_DECK_LIST)->body);
  EXPECT_EQ(cards->Decks[0].Cards, update.Cards);
  EXPECT_TRUE(gflags::HasAny(CardGuid(cards->Cards[6]).Flag(), CardFlag::Protected));
  EXPECT_EQ(Item(Things(), kKnightSword)->level, 1);
  EXPECT_EQ(Hero().gold, 1950);
  // A character's things that do not read are the file's fault, not a start.
  boost::json::value bad = Things().ToJson();
  bad.as_object()["equipSet"] = 40;
  EXPECT_THROW(standins::CharacterItems::FromJson(bad), std::exception);
  EXPECT_EQ(boost::json::serialize(Things().ToJson()), [&] {
    standins::CharacterItems again = standins::CharacterItems::FromJson(Things().ToJson());
    return boost::json::serialize(again.ToJson());
  }());
}

}  // namespace
