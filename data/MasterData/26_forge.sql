-- The forge's reinforcement page: its texts, and the ladders of every weapon
-- and armour piece up to level 30 (100 experience a level, 50 gold per
-- material; each level passes on 100 experience more when the item is itself
-- a material). The stand-in game server reinforces by the same numbers.

INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (152, 'Pieces', 'Pieces', 152),
  (451, 'Reinforce_SelectGuide', 'Reinforce_SelectGuide', 451),
  (454, 'Reinforce_RegisterWin_LevelPercent', 'Reinforce_RegisterWin_LevelPercent', 454),
  (8012, 'Item_Info_Level', 'Item_Info_Level', 8012),
  (20211, 'Forge_Promotion_StatHigh', 'Forge_Promotion_StatHigh', 20211),
  (20212, 'Forge_Promotion_StatLow', 'Forge_Promotion_StatLow', 20212),
  (20213, 'Forge_Promotion_StatSame', 'Forge_Promotion_StatSame', 20213),
  (40417, 'CharMenu_Bag_MaxItemSelect', 'CharMenu_Bag_MaxItemSelect', 40417),
  (9000663, 'Item_DetailInfo_SelectUnable', 'Item_DetailInfo_SelectUnable', 9000663),
  (9000807, 'Forge_ItemReinforce_Reinforce', 'Forge_ItemReinforce_Reinforce', 9000807),
  (9000808, 'Forge_ItemReinforce_cancel', 'Forge_ItemReinforce_cancel', 9000808),
  (9000811, 'Forge_ItemReinforce_MaxReinforce_PopUp01', 'Forge_ItemReinforce_MaxReinforce_PopUp01', 9000811),
  (9000812, 'Forge_ItemReinforce_ShortageGold_PopUp', 'Forge_ItemReinforce_ShortageGold_PopUp', 9000812),
  (9000818, 'Forge_ItemReinforce_PreLevel', 'Forge_ItemReinforce_PreLevel', 9000818),
  (9000819, 'Forge_ItemReinforce_CurrentLevel', 'Forge_ItemReinforce_CurrentLevel', 9000819),
  (9000820, 'Forge_ItemReinforce_CompareMaterialRare_PopUp', 'Forge_ItemReinforce_CompareMaterialRare_PopUp', 9000820),
  (9001203, 'TopBar_ContentsName_Forge', 'TopBar_ContentsName_Forge', 9001203);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (152, '{0}개'), (451, '강화에 쓸 재료를 고르세요.'), (454, '{0}%'), (8012, 'Lv.{0}/{1}'),
  (20211, '+{0}'), (20212, '{0}'), (20213, '={0}'), (40417, '한 번에 10개까지 고를 수 있습니다.'),
  (9000663, '선택할 수 없습니다'), (9000807, '강화'), (9000808, '강화 취소'),
  (9000811, '경험치가 가득 찼습니다. 재료를 더 고를 수 없습니다.'),
  (9000812, '골드가 부족합니다. 상점으로 갈까요?'), (9000818, '강화 전 Lv.{0}'), (9000819, '강화 후 Lv.{0}'),
  (9000820, '장비보다 등급이 높은 재료가 있습니다. 강화할까요?'), (9001203, '대장간');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (152, '{0} pieces'), (451, 'Choose the materials to reinforce with.'), (454, '{0}%'), (8012, 'Lv.{0}/{1}'),
  (20211, '+{0}'), (20212, '{0}'), (20213, '={0}'),
  (40417, 'You can choose up to 10 at once.'), (9000663, 'Cannot be chosen'), (9000807, 'Reinforce'),
  (9000808, 'Cancel'), (9000811, 'The experience is full: no more materials.'),
  (9000812, 'Not enough gold. Go to the shop?'), (9000818, 'Before Lv.{0}'), (9000819, 'After Lv.{0}'),
  (9000820, 'A material is rarer than the item. Reinforce?'), (9001203, 'Forge');

-- Levels 4 to 30 of the plain and the rare swords and level 3 to 30 of the
-- mail; from level 0 the ladders of the Champion Sword, of the guard's other
-- pieces, of the Champion Gauntlet and of the Magician's staff and the
-- Assassin's dagger.
WITH RECURSIVE lv(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM lv WHERE n < 30)
INSERT INTO "Item_Reinforcement" ("ID", "Job", "Catergory", "Itemtype", "Rare", "Level", "RequireEXP",
  "AccumulationEXP", "RequireGold", "PhysicAp", "MagicAp", "PhysicDp")
  SELECT 100 + n, 1, 1, 1, 1, n, 100, 100 * n, 50, 2 * n, 0, 0 FROM lv WHERE n >= 4
  UNION ALL SELECT 200 + n, 1, 1, 1, 2, n, 100, 100 * n, 50, 3 * n, 0, 0 FROM lv WHERE n >= 4
  UNION ALL SELECT 300 + n, 1, 1, 1, 3, n, 100, 100 * n, 50, 4 * n, 0, 0 FROM lv
  UNION ALL SELECT 400 + n, 1, 2, 4, 1, n, 100, 100 * n, 50, 0, 0, 2 * n FROM lv WHERE n >= 3
  UNION ALL SELECT 500 + n, 1, 2, 2, 1, n, 100, 100 * n, 50, 0, 0, n FROM lv
  UNION ALL SELECT 600 + n, 1, 2, 3, 1, n, 100, 100 * n, 50, 0, 0, n FROM lv
  UNION ALL SELECT 700 + n, 1, 2, 5, 1, n, 100, 100 * n, 50, 0, 0, n FROM lv
  UNION ALL SELECT 800 + n, 1, 2, 6, 1, n, 100, 100 * n, 50, 0, 0, n FROM lv
  UNION ALL SELECT 900 + n, 1, 2, 7, 1, n, 100, 100 * n, 50, 0, 0, n FROM lv
  UNION ALL SELECT 1000 + n, 1, 2, 6, 3, n, 100, 100 * n, 50, 0, 0, 2 * n FROM lv
  UNION ALL SELECT 1100 + n, 2, 1, 1, 1, n, 100, 100 * n, 50, 0, 2 * n, 0 FROM lv
  UNION ALL SELECT 1200 + n, 3, 1, 1, 1, n, 100, 100 * n, 50, 2 * n, 0, 0 FROM lv;

-- The names of the attack and defence stats, which the forge's stat rows show
-- (the reinforcement preview, the promotion's branch and both result screens).
INSERT INTO "Type_Ability" ("ID", "DevName", "Name_Lang", "Name_Ref") VALUES
  (9, 'PhysicAp', 751001, 'PhysicAp'), (10, 'MagicAp', 751002, 'MagicAp'), (11, 'SoulAp', 751003, 'SoulAp'),
  (12, 'PhysicDp', 751004, 'PhysicDp'), (13, 'MagicDp', 751005, 'MagicDp'), (14, 'SoulDp', 751006, 'SoulDp');
-- The flame stone's effect at each level, filled from its own row: the carving
-- sockets, the level-up popup and the carving result show it.
UPDATE "Item_HolyStone" SET "Script_Lang" = 751011 WHERE "HolyStoneGroupID" = 1;
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (751001, '물리 공격력'), (751002, '마법 공격력'), (751003, '영혼 공격력'),
  (751004, '물리 방어력'), (751005, '마법 방어력'), (751006, '영혼 방어력'),
  (751011, '화염 증폭 +{0:Item_HolyStone.OptionValue01}');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (751001, 'Physical ATK'), (751002, 'Magic ATK'), (751003, 'Soul ATK'),
  (751004, 'Physical DEF'), (751005, 'Magic DEF'), (751006, 'Soul DEF'),
  (751011, 'Fire boost +{0:Item_HolyStone.OptionValue01}');
