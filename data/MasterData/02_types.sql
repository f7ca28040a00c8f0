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
