-- The Warrior's things for a day in the field: equipment of every slot (one
-- set of armour), enchant materials, a holy stone, a box and a card pack, the
-- cards an enchantment makes, reinforcement, promotion and set rows, the bag's
-- slots, and the goods of the shop. The stand-in game server knows the same
-- ids and prices (tools/standins/SampleWorld.cpp).

-- Equipment: a better sword than the old one, a training sword (a
-- reinforcement's material), the Guard set's six armour
-- pieces, five accessories and three avatar pieces.
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Job", "Category", "ItemType", "Rare", "SlotType",
  "RequireLevel", "Level", "SetID", "PhysicAp", "PhysicDp", "BuyGold", "SellGold", "MaterialEXP", "Stackable", "Icon")
  VALUES
  (14011, 'Knight_Sword', 14011, 1, 1, 1, 2, 1, 1, 1, 0, 25, 0, 400, 40, 60, 0, 'Item_Sword_02'),
  (14021, 'Guard_Helm', 14021, 1, 2, 2, 1, 2, 1, 1, 1, 0, 5, 100, 10, 30, 0, 'Item_Helm_01'),
  (14022, 'Guard_Pauldron', 14022, 1, 2, 3, 1, 3, 1, 1, 1, 0, 4, 100, 10, 30, 0, 'Item_Shoulder_01'),
  (14023, 'Guard_Mail', 14023, 1, 2, 4, 1, 4, 1, 1, 1, 0, 8, 100, 10, 30, 0, 'Item_Armor_01'),
  (14024, 'Guard_Belt', 14024, 1, 2, 5, 1, 5, 1, 1, 1, 0, 3, 100, 10, 30, 0, 'Item_Belt_01'),
  (14025, 'Guard_Gauntlet', 14025, 1, 2, 6, 1, 6, 1, 1, 1, 0, 3, 100, 10, 30, 0, 'Item_Gauntlet_01'),
  (14026, 'Guard_Boots', 14026, 1, 2, 7, 1, 7, 1, 1, 1, 0, 3, 100, 10, 30, 0, 'Item_Boots_01'),
  (14031, 'Copper_Ring', 14031, 0, 3, 8, 1, 8, 1, 1, 0, 0, 0, 80, 8, 20, 0, 'Item_Ring_01'),
  (14032, 'Copper_Earring', 14032, 0, 3, 9, 1, 9, 1, 1, 0, 0, 0, 80, 8, 20, 0, 'Item_Earring_01'),
  (14033, 'Copper_Necklace', 14033, 0, 3, 10, 1, 10, 1, 1, 0, 0, 0, 80, 8, 20, 0, 'Item_Necklace_01'),
  (14034, 'Feather_Deco', 14034, 0, 3, 11, 1, 11, 1, 1, 0, 0, 0, 80, 8, 20, 0, 'Item_Deco_01'),
  (14035, 'Lucky_Charm', 14035, 0, 3, 12, 1, 12, 1, 1, 0, 0, 0, 80, 8, 20, 0, 'Item_Charm_01'),
  (14041, 'Parade_Sword', 14041, 1, 4, 13, 1, 13, 1, 1, 0, 2, 0, 200, 20, 0, 0, 'Item_AvatarSword_01'),
  (14042, 'Parade_Armor', 14042, 1, 4, 14, 1, 14, 1, 1, 0, 0, 2, 200, 20, 0, 0, 'Item_AvatarArmor_01'),
  (14043, 'Parade_Wings', 14043, 1, 4, 15, 1, 15, 1, 1, 0, 0, 0, 200, 20, 0, 0, 'Item_AvatarWings_01'),
  (14012, 'Champion_Sword', 14012, 1, 1, 1, 3, 1, 5, 5, 0, 40, 0, 1200, 120, 90, 0, 'Item_Sword_03'),
  (14013, 'Training_Sword', 14013, 1, 1, 1, 1, 1, 1, 1, 0, 4, 0, 60, 6, 100, 0, 'Item_Sword_01');

-- Materials, the holy stone, the box and the card pack.
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Job", "Category", "ItemType", "Rare", "RequireLevel",
  "Level", "BuyGold", "SellGold", "Stackable", "Useable", "HolystoneGroupID", "RewardGroup", "ItemCount", "Icon")
  VALUES
  (14101, 'Enchant_Stone', 14101, 0, 12, 25, 1, 1, 1, 50, 5, 1, 0, 0, 0, 0, 'Item_EnchantStone_01'),
  (14102, 'Spirit_Dust', 14102, 0, 12, 25, 1, 1, 1, 50, 5, 1, 0, 0, 0, 0, 'Item_SpiritDust_01'),
  (14103, 'Fortune_Feather', 14103, 0, 12, 25, 2, 1, 1, 100, 10, 1, 0, 0, 0, 0, 'Item_FortuneFeather_01'),
  (14201, 'Flame_HolyStone', 14201, 0, 11, 24, 2, 1, 1, 300, 30, 0, 0, 1, 0, 0, 'Item_HolyStone_Fire_01'),
  (14301, 'Warrior_Box', 14301, 1, 10, 28, 2, 1, 1, 300, 0, 1, 1, 0, 301, 3, 'Item_Box_01'),
  (14302, 'Warrior_CardPack', 14302, 1, 13, 17, 2, 1, 1, 300, 0, 1, 1, 0, 302, 2, 'Item_CardPack_01');

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (14011, '기사의 검'), (14012, '용사의 검'), (14013, '연습용 검'), (14021, '수비대 투구'), (14022, '수비대 견갑'), (14023, '수비대 갑옷'),
  (14024, '수비대 허리띠'), (14025, '수비대 건틀릿'), (14026, '수비대 장화'), (14031, '구리 반지'),
  (14032, '구리 귀걸이'), (14033, '구리 목걸이'), (14034, '깃털 장식'), (14035, '행운의 부적'),
  (14041, '의장용 검'), (14042, '의장용 갑옷'), (14043, '의장용 날개'), (14101, '강화석'), (14102, '정령의 가루'),
  (14103, '행운의 깃털'), (14201, '화염의 신석'), (14301, '전사의 상자'), (14302, '전사의 카드팩'),
  (14501, '수비대'), (14601, '화염의 신석'), (15011, '내려찍기'), (15012, '내려찍기 +1'), (16001, '전사의 상자');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (14011, 'Knight Sword'), (14012, 'Champion Sword'), (14013, 'Training Sword'), (14021, 'Guard Helm'), (14022, 'Guard Pauldron'),
  (14023, 'Guard Mail'), (14024, 'Guard Belt'), (14025, 'Guard Gauntlet'), (14026, 'Guard Boots'),
  (14031, 'Copper Ring'), (14032, 'Copper Earring'), (14033, 'Copper Necklace'), (14034, 'Feather Deco'),
  (14035, 'Lucky Charm'), (14041, 'Parade Sword'), (14042, 'Parade Armor'), (14043, 'Parade Wings'),
  (14101, 'Enchant Stone'), (14102, 'Spirit Dust'), (14103, 'Fortune Feather'), (14201, 'Flame Holy Stone'),
  (14301, 'Warrior Box'), (14302, 'Warrior Card Pack'), (14501, 'Guard'), (14601, 'Flame Holy Stone'),
  (15011, 'Hammer Down'), (15012, 'Hammer Down +1'), (16001, 'Warrior Box');

-- Reinforcement: each kind's ladder, 100 experience a level, 50 gold per
-- material.
INSERT INTO "Item_Reinforcement" ("ID", "Job", "Catergory", "Itemtype", "Rare", "Level", "RequireEXP",
  "AccumulationEXP", "RequireGold", "PhysicAp", "PhysicDp") VALUES
  (1, 1, 1, 1, 1, 0, 100, 0, 50, 0, 0), (2, 1, 1, 1, 1, 1, 100, 100, 50, 2, 0), (3, 1, 1, 1, 1, 2, 100, 200, 50, 4, 0),
  (4, 1, 1, 1, 1, 3, 100, 300, 50, 6, 0),
  (11, 1, 1, 1, 2, 0, 100, 0, 50, 0, 0), (12, 1, 1, 1, 2, 1, 100, 100, 50, 3, 0), (13, 1, 1, 1, 2, 2, 100, 200, 50, 6, 0),
  (14, 1, 1, 1, 2, 3, 100, 300, 50, 9, 0),
  (21, 1, 2, 4, 1, 0, 100, 0, 50, 0, 0), (22, 1, 2, 4, 1, 1, 100, 100, 50, 0, 2), (23, 1, 2, 4, 1, 2, 100, 200, 50, 0, 4);

-- The Knight Sword becomes the Champion Sword.
INSERT INTO "Item_Advancement" ("ID", "Job", "ItemType", "ItemID", "TreeCount", "ResultItemID", "Material01",
  "Count01", "RequireGold") VALUES (1, 1, 1, 14011, 1, 14012, 14101, 2, 500);

-- The Guard set: two and four pieces add physical defence (a stat option: the
-- first value names the stat, the second the amount), six add to every stat.
INSERT INTO "Item_Set" ("ID", "Setname", "SetName_Lang", "ItemRare", "SetID", "Job", "SetCount", "Setoption",
  "Optionvalue01", "Optionvalue02") VALUES
  (1, 'Guard', 14501, 1, 1, 1, 2, 1, 12, 5), (2, 'Guard', 14501, 1, 1, 1, 4, 1, 12, 10),
  (3, 'Guard', 14501, 1, 1, 1, 6, 2, 0, 5);
-- The options the set's bonuses use, with the unit their amount shows in
-- (OptionType: the interface text "+{0}").
INSERT INTO "Type_ItemOption" ("ID", "DevName", "Name_Lang", "Name_Ref", "OptionType", "OptionName") VALUES
  (1, 'StatMod', 14701, 'StatMod', 9000630, 14701), (2, 'AllStatMod', 14702, 'AllStatMod', 9000630, 14702);
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES (14701, '능력치'), (14702, '모든 능력치');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES (14701, 'Stat'), (14702, 'All stats');

-- The flame stone's five levels: each level-up takes one more flame stone
-- (100 experience) and the gold of the level it leaves; the fire boost grows
-- by 3 a level.
INSERT INTO "Item_HolyStone" ("ID", "HolyStonename", "HolyStoneName_Lang", "HolyStoneGroupID", "Level",
  "UnequipDena", "RequireGold", "ItemOption", "OptionValue01", "OptionValue02", "ReqEXP") VALUES
  (1, 'Flame', 14601, 1, 1, 10, 100, 5, 3, 0, 100), (2, 'Flame', 14601, 1, 2, 10, 200, 5, 6, 0, 100),
  (3, 'Flame', 14601, 1, 3, 10, 300, 5, 9, 0, 100), (4, 'Flame', 14601, 1, 4, 10, 400, 5, 12, 0, 100),
  (5, 'Flame', 14601, 1, 5, 10, 500, 5, 15, 0, 100);

-- The box holds a knight sword, potions, an enchant stone and a card pack;
-- the pack two Warrior cards.
INSERT INTO "Reward_ItemBox" ("ID", "RewardGroup", "RewardItem", "ItemCount", "RewardCard") VALUES
  (1, 301, 14011, 1, 0), (2, 301, 14004, 2, 0), (3, 301, 14101, 1, 0), (4, 301, 14302, 1, 0);
INSERT INTO "Reward_CardPack" ("ID", "CardPackDevName", "RewardGroup", "RewardGrade", "Chance") VALUES
  (1, 'Warrior_CardPack', 302, 1, 100);
INSERT INTO "Reward_CardPackItem" ("ID", "RewardGroup", "RewardGrade", "RewardCard", "Chance") VALUES
  (1, 302, 1, 5011, 50), (2, 302, 1, 5101, 50);

-- Bag tabs of 30 slots, 5 more for 10 crystals up to 60.
INSERT INTO "Type_ItemInven" ("ID", "DevName", "Name_Ref", "BasicSlot") VALUES
  (1, 'Weapon', 'Weapon', 30), (2, 'Protection', 'Protection', 30), (3, 'Accessory', 'Accessory', 30),
  (4, 'Avatar', 'Avatar', 30), (5, 'Consumable', 'Consumable', 30);
INSERT INTO "Item_InvenSlot" ("ID", "InvenType", "SlotCount", "CrystalCount") VALUES
  (1, 1, 35, 10), (2, 1, 40, 10), (3, 2, 35, 10), (4, 2, 40, 10), (5, 3, 35, 10), (6, 4, 35, 10), (7, 5, 35, 10),
  (8, 5, 40, 10);

-- Cards: Hammer Down and its enchanted form; the enchantment of a plain
-- card of level 1 takes an enchant stone and spirit dust (a fortune feather
-- for luck) and 100 gold.
INSERT INTO "Card" ("ID", "CardDevName", "CardName_Lang", "GroupId", "Job", "CardRare", "CardIllust", "CardLevel",
  "UsageType", "CardFaction", "CardSchool", "ConsumeMP", "SellGold", "CardScore", "IconName") VALUES
  (5011, 'Hammer_Down', 15011, 5011, 1, 1, 1, 1, 1, 2, 1, 8, 10, 2, 'Card_HammerDown'),
  (5012, 'Hammer_Down_1', 15012, 5011, 1, 1, 1, 2, 1, 2, 1, 8, 15, 3, 'Card_HammerDown');
INSERT INTO "Card_Reinforcement" ("ID", "CardRare", "CardIllust", "CardLevel", "MaterialID01", "Count01",
  "MaterialID02", "Count02", "MaterialID03", "Count03", "RequireGold", "SuccessChance", "PlusChance") VALUES
  (1, 1, 1, 1, 14101, 1, 14102, 1, 14103, 1, 100, 100, 0);
-- The enchantment of every other level and rarity a sample card has or reaches:
-- the same three materials, more of them and more gold at each level.
INSERT INTO "Card_Reinforcement" ("ID", "CardRare", "CardIllust", "CardLevel", "MaterialID01", "Count01",
  "MaterialID02", "Count02", "MaterialID03", "Count03", "RequireGold", "SuccessChance", "PlusChance") VALUES
  (2, 1, 1, 2, 14101, 2, 14102, 2, 14103, 1, 200, 90, 0), (3, 1, 1, 3, 14101, 3, 14102, 3, 14103, 1, 300, 80, 0), (4, 1, 1, 4, 14101, 4, 14102, 4, 14103, 1, 400, 70, 0),
  (5, 1, 1, 5, 14101, 5, 14102, 5, 14103, 1, 500, 60, 0), (6, 1, 1, 6, 14101, 6, 14102, 6, 14103, 1, 600, 50, 0), (7, 1, 1, 7, 14101, 7, 14102, 7, 14103, 1, 700, 40, 0),
  (8, 1, 1, 8, 14101, 8, 14102, 8, 14103, 1, 800, 30, 0), (9, 2, 1, 1, 14101, 1, 14102, 1, 14103, 1, 200, 100, 0), (10, 2, 1, 2, 14101, 2, 14102, 2, 14103, 1, 400, 90, 0),
  (11, 2, 1, 3, 14101, 3, 14102, 3, 14103, 1, 600, 80, 0), (12, 2, 1, 4, 14101, 4, 14102, 4, 14103, 1, 800, 70, 0), (13, 2, 1, 5, 14101, 5, 14102, 5, 14103, 1, 1000, 60, 0),
  (14, 2, 1, 6, 14101, 6, 14102, 6, 14103, 1, 1200, 50, 0), (15, 2, 1, 7, 14101, 7, 14102, 7, 14103, 1, 1400, 40, 0), (16, 2, 1, 8, 14101, 8, 14102, 8, 14103, 1, 1600, 30, 0);

-- The shop: the Warrior's box for gold, enchant stones, and a potion pack.
INSERT INTO "Store_Goods" ("ID", "OS", "StoreTab", "TabOrderValue", "ProductDevName", "ProductName_Lang", "GoodsType",
  "ItemID01_Warrior", "ItemCount01_Warrior", "PriceType", "PriceCount", "IconName") VALUES
  (16001, 1, 1, 1, 'Warrior_Box', 16001, 1, 14301, 1, 1, 300, 'Item_Box_01'),
  (16002, 1, 6, 1, 'Enchant_Stone', 14101, 1, 14101, 1, 1, 50, 'Item_EnchantStone_01'),
  (16003, 1, 6, 2, 'Healing_Potion', 14004, 1, 14004, 5, 1, 80, 'Item_Potion_01');

-- The shop's other tabs: the cards' ancient card pack for gold, the gold's
-- and the dena's money for crystals (Money goods, delivered to the account),
-- and the crystals themselves, an in-app product priced in won.
INSERT INTO "Store_Goods" ("ID", "OS", "StoreTab", "TabOrderValue", "ProductDevName", "ProductName_Lang", "GoodsType",
  "ProvideRoute", "ItemID01_Warrior", "ItemCount01_Warrior", "PriceType", "PriceCount", "IconName") VALUES
  (16005, 1, 2, 1, 'Ancient_CardPack', 16005, 1, 0, 14303, 1, 1, 500, 'Item_CardPack_02'),
  (16006, 1, 4, 1, 'Gold_1000', 16006, 9, 9, 0, 1000, 2, 10, 'Item_Gold'),
  (16007, 1, 5, 1, 'Dena_100', 16007, 9, 9, 0, 100, 2, 10, 'Icon_Dena');
INSERT INTO "Store_Inapp" ("ID", "OS", "StoreTab", "TabOrderValue", "ProductDevName", "ProductName_Lang", "GoodsType",
  "ProvideRoute", "ItemID01_Warrior", "ItemCount01_Warrior", "PriceType", "PriceCount", "IconName") VALUES
  (16101, 1, 3, 1, 'Crystal_100', 16101, 2, 9, 0, 100, 3, 1100, 'Icon_Crystal');
INSERT INTO "Type_Price" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color", "Icon") VALUES
  (3, 'Won', 16201, 'Won', 'FFFFFF', 'Icon_Won');
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (16005, '고대의 카드팩'), (16006, '골드 1,000'), (16007, '데나 100'), (16101, '크리스탈 100개'), (16201, '원');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (16005, 'Ancient Card Pack'), (16006, '1,000 Gold'), (16007, '100 Dena'), (16101, '100 Crystals'), (16201, 'Won');
