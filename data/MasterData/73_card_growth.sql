-- The growth of cards beyond the enchantment: the card maker's recipe, the
-- ancient card pack of the secret shop, the awakening and the synthesis of
-- ninth-level cards, and the holy-stone and dark-stone extractions. The
-- Warrior's ninth-level cards come from the card maker (Oath of Steel) and
-- the ancient pack (two Desert Storms); the awakening makes the Awakened
-- Oath, the synthesis of two Desert Storms a Sandstorm; the extractions take
-- either back into stones. The stand-in game server's rules are in
-- tools/standins/SampleKeepers.cpp.

INSERT INTO "Card" ("ID", "CardDevName", "CardName_Lang", "GroupId", "Job", "CardRare", "CardIllust", "CardLevel",
  "UsageType", "CardFaction", "CardSchool", "ConsumeMP", "SellGold", "CardScore", "IconName") VALUES
  (5501, 'Oath_Of_Steel', 730001, 5501, 1, 1, 1, 9, 1, 2, 1, 8, 50, 0, 'Card_OathOfSteel'),
  (5502, 'Oath_Of_Steel_Awakened', 730002, 5501, 1, 2, 1, 9, 1, 2, 1, 8, 80, 0, 'Card_OathOfSteel_Awakened'),
  (5511, 'Desert_Storm', 730003, 5511, 1, 1, 1, 9, 1, 2, 1, 9, 50, 0, 'Card_DesertStorm'),
  (5512, 'Sandstorm', 730004, 5512, 1, 2, 1, 9, 1, 2, 1, 10, 80, 0, 'Card_Sandstorm');

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (730001, '강철의 맹세'), (730002, '깨어난 강철의 맹세'), (730003, '사막 폭풍'), (730004, '모래 폭풍'),
  (730011, '고대의 카드팩');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (730001, 'Oath of Steel'), (730002, 'Awakened Oath of Steel'), (730003, 'Desert Storm'), (730004, 'Sandstorm'),
  (730011, 'Ancient Card Pack');

-- The card maker's general recipe for the Warrior.
INSERT INTO "Card_Making" ("ID", "Job", "MakingType", "ResultCardID", "MaterialID", "Count", "RequireGold") VALUES
  (1, 1, 2, 5501, 14101, 1, 50);

-- The ancient card pack of the secret shop: two Desert Storms.
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Job", "Category", "ItemType", "Rare", "RequireLevel",
  "Level", "BuyGold", "SellGold", "Stackable", "Useable", "HolystoneGroupID", "RewardGroup", "ItemCount", "Icon")
  VALUES
  (14303, 'Ancient_CardPack', 730011, 1, 13, 17, 3, 1, 1, 300, 0, 99, 1, 0, 303, 2, 'Item_CardPack_02');
INSERT INTO "Reward_CardPackItem" ("ID", "RewardGroup", "RewardGrade", "RewardCard", "Chance") VALUES
  (3, 303, 1, 5511, 100), (4, 303, 1, 5511, 100);

INSERT INTO "Card_Awakening" ("ID", "MaterialCardID", "MaterialID", "Count", "RequireGold", "ResultCardID") VALUES
  (1, 5501, 14103, 1, 100, 5502);

INSERT INTO "Card_Synthesis" ("ID", "CardRare", "RequireGold") VALUES (1, 1, 100), (2, 2, 200);

-- A holy stone of flame from the grown cards, and dark stones (the item
-- 10004) by rarity and level.
INSERT INTO "Card_HolyStoneExtraction" ("ID", "CardGroupID", "ExtractionID", "RequireGold") VALUES
  (1, 5512, 14201, 50), (2, 5501, 14201, 50);
INSERT INTO "Card_DarkStoneExtraction" ("ID", "CardRare", "CardIllust", "CardLevel", "ExtractionID",
  "DarkstoneCount") VALUES
  (1, 1, 1, 1, 10004, 1), (2, 2, 1, 1, 10004, 1), (3, 1, 1, 9, 10004, 3), (4, 2, 1, 9, 10004, 3);

-- The cards' short texts: the oath empowers, the storms strike an area.
UPDATE "Card" SET "CardDefShort_Lang" = 187006 WHERE "ID" IN (5501, 5502);
UPDATE "Card" SET "CardDefShort_Lang" = 187009 WHERE "ID" IN (5511, 5512);

-- Their full descriptions, on the card faces and in the card detail window.
UPDATE "Card" SET "CardDefinition_Lang" = 730021 WHERE "ID" = 5501;
UPDATE "Card" SET "CardDefinition_Lang" = 730022 WHERE "ID" = 5502;
UPDATE "Card" SET "CardDefinition_Lang" = 730023 WHERE "ID" = 5511;
UPDATE "Card" SET "CardDefinition_Lang" = 730024 WHERE "ID" = 5512;
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (730021, '강철에 맹세하여 다음 공격을 강하게 합니다.'),
  (730022, '깨어난 맹세가 다음 공격을 한층 더 강하게 합니다.'),
  (730023, '사막의 바람을 일으켜 주위의 적을 모두 벱니다.'),
  (730024, '모래 폭풍이 휘몰아쳐 주위의 적에게 큰 피해를 줍니다.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (730021, 'Swears on steel and strengthens the next attack.'),
  (730022, 'The awakened oath strengthens the next attack even more.'),
  (730023, 'Raises the desert wind and cuts every enemy around.'),
  (730024, 'A sandstorm sweeps in and deals heavy damage to the enemies around.');

-- The effect line of every card's face (its script), the sample's cards all
-- made by now: the card's short text.
UPDATE "Card" SET "Script_Lang" = "CardDefShort_Lang" WHERE "Script_Lang" IS NULL;
