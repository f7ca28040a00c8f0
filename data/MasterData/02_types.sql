-- Rows of the enumeration tables that the sample content names.

INSERT INTO "Type_Job" ("ID", "DevName", "Name_Lang", "Name_Ref", "CardJob") VALUES
  (1, 'Warrior', 10001, 'Warrior', 1),
  (2, 'Magician', 10002, 'Magician', 2),
  (3, 'Assassin', 10003, 'Assassin', 3);

INSERT INTO "Type_CardFaction" ("ID", "DevName", "Name_Lang", "Name_Ref", "FactionIcon") VALUES
  (1, 'Magic', 10021, 'Magic', 'Faction_Magic'),
  (2, 'Rage', 10022, 'Rage', 'Faction_Rage'),
  (3, 'Aegis', 10023, 'Aegis', 'Faction_Aegis'),
  (4, 'Stream', 10024, 'Stream', 'Faction_Stream'),
  (5, 'Express', 10025, 'Express', 'Faction_Express'),
  (6, 'Words', 10026, 'Words', 'Faction_Words'),
  (7, 'Scheme', 10027, 'Scheme', 'Faction_Scheme'),
  (8, 'SuddenAttack', 10028, 'SuddenAttack', 'Faction_SuddenAttack'),
  (9, 'MartialArts', 10029, 'MartialArts', 'Faction_MartialArts');

INSERT INTO "Type_Field" ("ID", "DevName", "Name_Ref") VALUES
  (1, 'WorldField', 'WorldField'), (2, 'BattleField', 'BattleField');

INSERT INTO "Type_OpenField" ("ID", "DevName", "Name_Ref") VALUES (1, 'Scenario', 'Scenario');

INSERT INTO "Type_ScenarioField" ("ID", "DevName", "Name_Ref", "OpenFieldID") VALUES
  (1, 'StoneDesert', 'StoneDesert', 1001),
  (2, 'Underground', 'Underground', 1002);

-- The targeting kinds of card spells: the guide's voice (none yet) and the
-- tint of its range circle.
INSERT INTO "Type_BattleControl" ("ID", "DevName", "Name_Ref", "EffectSound", "Ref_Color") VALUES
  (1, 'AllyTab', 'AllyTab', '', '33CC66'), (2, 'EnemyTab', 'EnemyTab', '', 'FF4433'),
  (3, 'SummonTab', 'SummonTab', '', '44CCFF'), (4, 'GroundTab', 'GroundTab', '', 'FFCC33'),
  (5, 'GroundFlick', 'GroundFlick', '', 'FFAA22'), (6, 'ChargingHold', 'ChargingHold', '', 'CC66FF'),
  (7, 'MultipleEnemyTab', 'MultipleEnemyTab', '', 'FF2266'), (8, 'SelfCast', 'SelfCast', '', 'FFFFFF');

-- The job-free cards' row (a card any class may hold): its mark on the card
-- faces and its name.
INSERT INTO "Type_Job" ("ID", "DevName", "Name_Lang", "Name_Ref", "CardJob", "Color") VALUES
  (0, 'None', 10000, 'None', '0', 'D8D8D8');
UPDATE "Type_Job" SET "Color" = 'FF6B4A' WHERE "ID" = 1;
UPDATE "Type_Job" SET "Color" = '6BA8FF' WHERE "ID" = 2;
UPDATE "Type_Job" SET "Color" = 'B77BFF' WHERE "ID" = 3;

-- The card rarities: the grade stars of the card faces (the id is the number
-- of stars) and the grade's name in its colour.
INSERT INTO "Type_CardRare" ("ID", "DevName", "Name_Lang", "Name_Ref", "CardFrame", "Color") VALUES
  (1, 'Rare', 10041, 'Rare', 'CardFrame_Rare', 'FFFFFF'),
  (2, 'Hero', 10042, 'Hero', 'CardFrame_Hero', '4FA3FF'),
  (3, 'Legend', 10043, 'Legend', 'CardFrame_Legend', 'C77DFF'),
  (4, 'Immortal', 10044, 'Immortal', 'CardFrame_Immortal', 'FFB347'),
  (5, 'Myth', 10045, 'Myth', 'CardFrame_Myth', 'FF5E5E');

-- The schools of cards and spells: the school mark of the card faces and the
-- head-up frames, and the school's name in its colour.
INSERT INTO "Type_School" ("ID", "DevName", "Name_Lang", "Name_Ref", "Icon", "Color") VALUES
  (1, 'Nothing', 10051, 'Nothing', 'School_Nothing', 'D8D8D8'),
  (2, 'Fire', 10052, 'Fire', 'School_Fire', 'FF6B4A'),
  (3, 'Water', 10053, 'Water', 'School_Water', '5AB4FF'),
  (4, 'Tree', 10054, 'Tree', 'School_Tree', '6BD66B'),
  (5, 'Holy', 10055, 'Holy', 'School_Holy', 'FFE066'),
  (6, 'Dark', 10056, 'Dark', 'School_Dark', 'A070FF');

-- The uses of cards: the card faces' usage line.
INSERT INTO "Type_SpellUsage" ("ID", "DevName", "Name_Lang", "Name_Ref", "CardBandImage", "Color") VALUES
  (1, 'Attack', 10061, 'Attack', 'CardBand_Attack', 'FF6B4A'),
  (2, 'Defence', 10062, 'Defence', 'CardBand_Defence', '5AB4FF'),
  (3, 'Special', 10063, 'Special', 'CardBand_Special', 'FFE066');

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (10000, '공용'),
  (10041, '레어'), (10042, '영웅'), (10043, '전설'), (10044, '불멸'), (10045, '신화'),
  (10051, '무속성'), (10052, '불'), (10053, '물'), (10054, '나무'), (10055, '신성'), (10056, '암흑'),
  (10061, '공격'), (10062, '방어'), (10063, '특수');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (10000, 'Any class'),
  (10041, 'Rare'), (10042, 'Hero'), (10043, 'Legend'), (10044, 'Immortal'), (10045, 'Myth'),
  (10051, 'None'), (10052, 'Fire'), (10053, 'Water'), (10054, 'Tree'), (10055, 'Holy'), (10056, 'Dark'),
  (10061, 'Attack'), (10062, 'Defence'), (10063, 'Special');
