// The stone desert's keepers of the sample content (data/MasterData/72_npc_keepers.sql
// and 73_card_growth.sql): where they stand, what their shops sell, the cards
// the card maker makes and what grows out of them; and the town's traveller
// and blessing scrolls (74_town.sql).

#include "SampleWorld.h"

namespace standins {

void AddSampleKeepers(WorldSettings& s) {
  // North of the gate, in a row: the relic trader, the secret trader, the
  // smith and the card maker.
  for (const WorldUnit& keeper : {WorldUnit{50002, 1001, 3, 0, 22}, WorldUnit{50003, 1001, 7, 0, 22},
                                  WorldUnit{50004, 1001, 11, 0, 22}, WorldUnit{50001, 1001, 15, 0, 22}})
    s.npcs.push_back(keeper);
  // A traveller by the cave, with a word for whoever walks up to her.
  s.npcs.push_back(WorldUnit{2004, 1001, 17, 0, 8});
}

void AddSampleKeeperRules(ItemRules& r) {
  // {id, job, category, item type, equipment slot, rarity, stack, sell gold, material exp, reward group}
  r.items.push_back({14303, 1, 13, 17, 0, 3, 99, 0, 0, 303});  // the ancient card pack
  r.items.push_back({10004, 0, 12, 25, 0, 1, 99, 0, 0});        // the dark stone
  r.boxes.push_back({303, 0, 0, 5511});
  r.boxes.push_back({303, 0, 0, 5511});
  // The card maker's card (its recipe asks an enchant stone and 50 gold)
  // awakens for a fortune feather and 100 gold; two of the ancient pack's
  // cards make a sandstorm by synthesis.
  // A ninth-level card gives three dark stones (Card_DarkStoneExtraction).
  auto ninth = [](uint32_t id, int32_t rare, int32_t sellGold) {
    CardRow card{id, rare, sellGold};
    card.darkStones = 3;
    return card;
  };
  CardRow oath = ninth(5501, 1, 50);
  oath.awakenTo = 5502;
  oath.awakenGold = 100;
  oath.awakenMaterial = {14103, 1};
  CardRow storm = ninth(5511, 1, 50);
  storm.synthesisTo = 5512;
  for (const CardRow& card : {oath, ninth(5502, 2, 80), storm, ninth(5512, 2, 80)}) r.cards.push_back(card);
  r.recipes.push_back({5501, 14101, 1, 50});
  r.holyStoneGold = 50;
  r.darkStoneItem = 10004;
  // The keepers' goods: the secret shop's group 1 for gold (thirty relic
  // pieces and twenty ancient packs a character), the relic trader's for
  // relic pieces, the smith's for oriharcon.
  // {id, item, count, gold, crystal, npc, price item, its count}
  ShopGoods piece{7301, 10007, 1, 50, 0, true};
  piece.charLimit = 30;
  ShopGoods pack{7303, 14303, 1, 200, 0, true};
  pack.charLimit = 20;
  r.goods.push_back(piece);
  r.goods.push_back({7302, 10005, 1, 50, 0, true});
  r.goods.push_back(pack);
  r.goods.push_back({7201, 14103, 1, 0, 0, true, 10007, 1});
  r.goods.push_back({7401, 14101, 1, 0, 0, true, 10005, 1});
  r.npcShopGroup = 1;
  // The shop's blessing scrolls, three for 60 gold (74_town.sql): the desert's
  // blessing for an hour.
  ItemRow scroll{14401, 0, 7, 20, 0, 1, 99, 3, 0};
  scroll.buffAura = 72501;
  scroll.buffSpell = 72501;
  scroll.buffSeconds = 3600;
  r.items.push_back(scroll);
  r.goods.push_back({16004, 14401, 3, 60, 0});
  // The shop's vitality potion, 100 gold (74_town.sql): 40 points back, as
  // the top bar's vitality popup drinks it.
  ItemRow potion{10001, 0, 12, 25, 0, 1, 99, 0, 0};
  potion.vitality = 40;
  r.items.push_back(potion);
  r.goods.push_back({16008, 10001, 1, 100, 0});
  r.synthesisGold = 100;
}

}  // namespace standins
