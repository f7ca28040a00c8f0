#include "SampleWorld.h"

#include <array>

namespace standins {

QuestRules SampleQuestRules() {
  QuestRules r;
  // The stone desert's quest line (07_quests.sql): each finished by a walk to
  // its goal (the quest graph's walk ends there), its three reward slots; it
  // starts over after its last, so that every day has a quest to play. The
  // goals lie well away from Hans (the graph's (3, 8)): the walk to him leaves
  // the avatar a few steps from him, and a goal within the avatar's arrival
  // distance of that spot would be "reached" without a walk the world counts.
  // A quest's three reward slots as its row of the Quest table has them: the
  // fixed reward (RewardItem_Main) with the slot's reward of each class
  // (RewardItem_<Class>01..03), and its RewardEXP.
  using Slot = std::array<RewardItem, 3>;  // Warrior, Magician, Assassin
  auto slots = [](RewardItem main, int32_t exp, std::array<Slot, 3> bySlot) {
    std::vector<QuestReward> out;
    for (const Slot& slot : bySlot)
      out.push_back({0, exp, {{0, {main}}, {1, {slot[0]}}, {2, {slot[1]}}, {3, {slot[2]}}}});
    return out;
  };
  constexpr int32_t kPotion = 14004;
  const std::array<Slot, 3> potions = {Slot{{{kPotion, 1}, {kPotion, 1}, {kPotion, 1}}},
                                       Slot{{{kPotion, 2}, {kPotion, 2}, {kPotion, 2}}},
                                       Slot{{{kPotion, 3}, {kPotion, 3}, {kPotion, 3}}}};
  std::array<Slot, 3> weapons = potions;  // the first quest's first slot: each class's weapon
  weapons[0] = Slot{{{14001, 1}, {14002, 1}, {14003, 1}}};
  r.quests = {{100101, 100102, 10, 2, 4, slots({kPotion, 1}, 100, weapons)},   // the goblin camp
              {100102, 100103, 2, 16, 4, slots({kPotion, 1}, 120, potions)},   // the old well
              {100103, 100101, 9, 16, 4, slots({kPotion, 2}, 150, potions)}};  // the watchtower
  // The missions of each category the windows show (27_missions_attendance.sql).
  using C = MissionCondition;
  r.missions = {
      {1101, 1, C::DaysAttended, 1, 0, true, {100, 0}},         // today's attendance
      {1201, 2, C::QuestsRewarded, 1, 1202, true, {200, 0}},    // a quest finished, then two
      {1202, 2, C::QuestsRewarded, 2, 0, false, {300, 0}},
      {0, 3, C::DaysAttended, 1, 1, true, {150, 0}},            // the adventure's sequence
      {1, 3, C::DaysAttended, 2, 2, false, {150, 0}},
      {2, 3, C::DaysAttended, 3, 0, false, {150, 0}},
  };
  for (int32_t month = 1; month <= 12; ++month)  // one a month
    r.missions.push_back({1400 + month, 4, C::DaysAttended, 1, 0, true, {250, 0}});
  // A week of attendance (Reward_Attendance): its days give potions, the same
  // for every class.
  for (int32_t count : {1, 2, 3, 4, 5, 6, 10}) r.calendar.push_back({0, 0, {{0, {{kPotion, count}}}}});
  return r;
}

std::vector<int32_t> SampleLevelExp() {
  // Player_LevelEXP of 03_players.sql: the first levels pass quickly (a won
  // goblin cave, 40 experience, passes two of them), so that a new character
  // reaches the adventure map's fifth level within a few stages.
  return {20, 20, 20, 20, 120, 200, 300, 400, 500, 600};
}

WorldSettings SampleWorldSettings() {
  WorldSettings s;
  s.startFieldId = 1001;
  // The sample field (data/Scenes/Field_Sample.scene) is 40 by 40 from the
  // origin, split by a wall along x = 20: the avatar begins in its south-west.
  s.startX = 5, s.startY = 0, s.startZ = 5;
  s.openedSlots = 3;
  s.maxSlots = 6;
  s.startCrystal = 100;  // a new account's welcome: ten of the arena's paid bouts
  // The gate's guard and merchant, and the scout who leads into the goblin cave (stage 2101).
  s.npcs = {{2001, 1001, 8, 0, 12}, {2002, 1001, 12, 0, 4}, {2003, 1001, 14, 0, 12}};
  s.monsters = {{3001, 1001, 28, 0, 8, 1}, {3001, 1001, 32, 0, 12, 1}, {3002, 1001, 30, 0, 32, 2}};
  AddSampleKeepers(s);
  s.items = SampleItemRules();
  s.quests = SampleQuestRules();
  s.levelExp = SampleLevelExp();
  // The arena (61_windows.sql: its battle field 80001, data/Fights/80001.fight):
  // its free entries a day (SampleArenaLeagues), then 10 crystals each; the
  // challenger is a generated assassin (the client names it from its name pool).
  s.arena.fieldId = 80001;
  s.arena.opponentName = "Challenger";
  s.arena.opponentPlayerId = 900101;  // beside the second player's 900001, far above the characters made
  s.arena.opponentJob = 3;
  s.arena.opponentLevel = 5;
  s.arena.opponentAttack = 480;
  s.arena.opponentScore = 1000;
  s.modes = SampleModesRules();
  s.vitality = SampleVitalityRules();
  SampleArenaLeagues(s.arena);
  return s;
}

ItemRules SampleItemRules() {
  ItemRules r;
  // {id, job, category, item type, equipment slot, rarity, stack, sell gold, material exp, reward group, stone group}
  r.items = {
      {14001, 1, 1, 1, 1, 1, 0, 10, 0},     {14002, 2, 1, 1, 1, 1, 0, 10, 0},     {14003, 3, 1, 1, 1, 1, 0, 10, 0},
      {14004, 0, 5, 18, 0, 1, 99, 2, 0},    {14011, 1, 1, 1, 1, 2, 0, 40, 60},    {14012, 1, 1, 1, 1, 3, 0, 120, 90},
      {14013, 1, 1, 1, 1, 1, 0, 6, 100},
      {14021, 1, 2, 2, 2, 1, 0, 10, 30},    {14022, 1, 2, 3, 3, 1, 0, 10, 30},    {14023, 1, 2, 4, 4, 1, 0, 10, 30},
      {14024, 1, 2, 5, 5, 1, 0, 10, 30},    {14025, 1, 2, 6, 6, 1, 0, 10, 30},    {14026, 1, 2, 7, 7, 1, 0, 10, 30},
      {14027, 1, 2, 6, 6, 3, 0, 60, 90},
      {14031, 0, 3, 8, 8, 1, 0, 8, 20},     {14032, 0, 3, 9, 9, 1, 0, 8, 20},     {14033, 0, 3, 10, 10, 1, 0, 8, 20},
      {14034, 0, 3, 11, 11, 1, 0, 8, 20},   {14035, 0, 3, 12, 12, 1, 0, 8, 20},   {14041, 1, 4, 13, 13, 1, 0, 20, 0},
      {14042, 1, 4, 14, 14, 1, 0, 20, 0},   {14043, 1, 4, 15, 15, 1, 0, 20, 0},   {14101, 0, 12, 25, 0, 1, 99, 5, 0},
      {14102, 0, 12, 25, 0, 1, 99, 5, 0},   {14103, 0, 12, 25, 0, 2, 99, 10, 0},
      {14201, 0, 11, 24, 0, 2, 0, 30, 0, 0, 1},
      {10005, 0, 12, 25, 0, 1, 99, 5, 0},   {10007, 0, 12, 25, 0, 2, 99, 10, 0},  {10025, 0, 12, 25, 0, 3, 99, 20, 0},
      {14301, 1, 10, 28, 0, 2, 99, 0, 0, 301}, {14302, 1, 13, 17, 0, 2, 99, 0, 0, 302},
  };
  r.boxes = {{301, 14011, 1, 0}, {301, 14004, 2, 0}, {301, 14101, 1, 0}, {301, 14302, 1, 0}, {302, 0, 0, 5011}, {302, 0, 0, 5101}};
  // {id, rarity, sell gold, enchanted into, enchant gold, materials, optional material, awakened into, awaken gold}
  r.cards = {
      {5001, 1, 10}, {5101, 1, 10}, {5102, 2, 20}, {5401, 1, 5},
      {5011, 1, 10, 5012, 100, {{14101, 1}, {14102, 1}}, {14103, 1}},
      {5012, 1, 15},
  };
  // {from, to, material, count, gold}: the Warrior's gauntlet comes at the
  // last reinforcement level, ready for its promotion.
  r.promotions = {{14011, 14012, 14101, 2, 500}, {14025, 14027, 14103, 1, 300}};
  r.deckSize = 4;
  r.holyStoneItem = 14201;
  r.stoneLevelGold = {100, 200, 300, 400};  // Item_HolyStone's RequireGold of the flame stone's levels below the fifth
  // The break-down of equipment (61_windows.sql: Item_Decomposition) into
  // oriharcon, relic pieces and hero stones: a weapon gives oriharcon, armour
  // a relic piece as well, an accessory two oriharcon, one of them a sure bonus.
  r.extractMaterials[0] = 10005, r.extractMaterials[1] = 10007, r.extractMaterials[2] = 10025;
  // {item type, rarity, gold, {counts}, {chances}, {bonuses}}
  r.decompositions = {{1, 1, 50, {1, 0, 0}}, {1, 2, 120, {2, 1, 0}}, {1, 3, 200, {3, 1, 1}}, {6, 3, 160, {2, 2, 1}}};
  for (int32_t armour = 2; armour <= 7; ++armour) r.decompositions.push_back({armour, 1, 80, {1, 1, 0}});
  for (int32_t accessory = 8; accessory <= 12; ++accessory)
    r.decompositions.push_back({accessory, 1, 100, {1, 0, 0}, {100, 0, 0}, {1, 0, 0}});
  // A shop's goods: {id, item, count, gold, crystal}; the ancient card pack
  // (SampleKeepers.cpp); 1,000 gold and 100 dena for 10 crystals each.
  r.goods = {{16001, 14301, 1, 300, 0}, {16002, 14101, 1, 50, 0}, {16003, 14004, 5, 80, 0}, {16005, 14303, 1, 500, 0}};
  ShopGoods gold{16006, 0, 0, 0, 10};
  gold.givesGold = 1000;
  ShopGoods dena{16007, 0, 0, 0, 10};
  dena.givesDena = 100;
  r.goods.push_back(gold);
  r.goods.push_back(dena);
  StartContent warrior;
  warrior.gold = 2000;
  warrior.cards = {5001, 5001, 5101, 5102, 5401, 5011, 5011};
  warrior.deck = {0, 2, 3};  // a level-1 deck holds four cards
  // The gauntlet has a socket open for a holy stone; of the two flame stones
  // one goes into it, the other raises its level.
  warrior.items = {{14001, 1, true},  {14021, 1, true},  {14022, 1, true}, {14023, 1, true}, {14024, 1, true},
                   {14011, 1, false}, {14013, 1, false}, {14013, 1, false}, {14025, 1, false, 30, 1}, {14031, 1, false},
                   {14041, 1, false},
                   {14101, 3, false}, {14102, 3, false}, {14103, 1, false}, {14201, 2, false}, {14004, 3, false}};
  r.start[1] = warrior;
  AddSampleKeeperRules(r);
  return r;
}

bool LoadFights(WorldSettings& settings, std::string& error, const std::string& folder) {
  settings.fights.clear();
  return FightScript::LoadFolder(folder, settings.fights, error);
}

bool LoadSocial(WorldSettings& settings, std::string& error, const std::string& file) {
  return ReadSocialContent(file, settings.items, settings.social, error);
}

}  // namespace standins
