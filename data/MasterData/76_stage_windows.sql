-- What the stage, entry and field windows show of rows that earlier files
-- made without it: the raid entry's second line, the stone desert's
-- stage-entry milestones, the membership grades' names and the keepers'
-- descriptions in the NPC list. Content texts of this file are numbered from
-- 755001.

-- The raid's party entry shows the field's NPC name under its title: the
-- hollow's gate, where the raid's NPC stands.
UPDATE "Field" SET "FieldNPCName_Lang" = 755001 WHERE "ID" = 3301;

-- The stone desert's stage-entry milestones (the level select's enter reward):
-- the entries of the field's stages, the same items for every class.
INSERT INTO "Reward_StageVenture" ("ID", "OpenFieldID", "OrderValue", "RequireNumber", "RewardItem_Warrior",
  "ItemCount_Warrior", "RewardItem_Magician", "ItemCount_Magician", "RewardItem_Assassin", "ItemCount_Assassin",
  "Script_Lang") VALUES
  (1201, 1001, 1, 5, 14004, 2, 14004, 2, 14004, 2, 755011),
  (1202, 1001, 2, 15, 14101, 2, 14101, 2, 14101, 2, 755011),
  (1203, 1001, 3, 30, 14103, 1, 14103, 1, 14103, 1, 755011);

-- The membership grades (the open field's grade label and the membership
-- window): a character without a grade yet reads as such.
INSERT INTO "Type_MembershipGrade" ("ID", "DevName", "Name_Lang", "NameEng_Lang", "Name_Ref", "Color") VALUES
  (0, 'None', 755020, 755020, 'None', 'FFFFFF'),
  (1, 'Normal', 755021, 755021, 'Normal', 'FFFFFF'),
  (2, 'Silver', 755022, 755022, 'Silver', 'C8C8D2'),
  (3, 'Gold', 755023, 755023, 'Gold', 'FFD25A'),
  (4, 'Prime', 755024, 755024, 'Prime', '5AC8FF'),
  (5, 'Majesty', 755025, 755025, 'Majesty', 'C88CFF'),
  (6, 'Royal', 755026, 755026, 'Royal', 'FF8C5A');

-- The keepers' descriptions (the NPC list shows the chosen one's).
UPDATE "Npc" SET "Script_Lang" = 755031 WHERE "ID" = 50001;
UPDATE "Npc" SET "Script_Lang" = 755032 WHERE "ID" = 50002;
UPDATE "Npc" SET "Script_Lang" = 755033 WHERE "ID" = 50003;
UPDATE "Npc" SET "Script_Lang" = 755034 WHERE "ID" = 50004;

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (755001, '동굴의 문'),
  (755011, '사막의 스테이지에 {0}번 입장하기'),
  (755020, '멤버십 없음'), (755021, '일반'), (755022, '실버'), (755023, '골드'), (755024, '프라임'),
  (755025, '마제스티'), (755026, '로열'),
  (755031, '재료와 골드로 새 카드를 만들어 줍니다.'),
  (755032, '유물 조각을 받고 좋은 물건과 바꿔 줍니다.'),
  (755033, '골드를 받고 귀한 물건을 몰래 팝니다.'),
  (755034, '오리하르콘을 받고 대장간 재료를 내어 줍니다.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (755001, 'The hollow''s gate'),
  (755011, 'Enter the desert''s stages {0} times'),
  (755020, 'No membership'), (755021, 'Normal'), (755022, 'Silver'), (755023, 'Gold'), (755024, 'Prime'),
  (755025, 'Majesty'), (755026, 'Royal'),
  (755031, 'Makes new cards from a material and gold.'),
  (755032, 'Trades good things for relic pieces.'),
  (755033, 'Secretly sells rare goods for gold.'),
  (755034, 'Trades forge materials for oriharcon.');
