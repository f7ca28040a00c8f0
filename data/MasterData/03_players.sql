-- The three classes, their factions, their first levels and decks, and the
-- price of character slots.

INSERT INTO "Player" ("ID", "Job", "BattleReach", "BodyRadius", "BasicHP", "HPPoint", "WalkSpeed", "BattleRunSpeed",
  "OpenRunSpeed", "AttackInterval", "BasicInvenCount", "BasicCardInvenCount", "BasicBody", "BasicCharIconCircle",
  "BasicCharIconSquare", "BasicFieldID", "BasicPositionX", "BasicPositionY", "BasicPositionZ", "BasicDirection",
  "JobScript_Lang", "BasicArmor", "BasicWeapon") VALUES
  (1, 1, 2.0, 0.5, 300, 30, 2.0, 5.0, 6.0, 1000, 40, 60, 'Warrior', 'Icon_Warrior_Circle', 'Icon_Warrior_Square',
   1001, 0, 0, 0, 0, 10011, 0, 14001),
  (2, 2, 8.0, 0.5, 220, 22, 2.0, 5.0, 6.0, 1200, 40, 60, 'Magician', 'Icon_Magician_Circle', 'Icon_Magician_Square',
   1001, 0, 0, 0, 0, 10012, 0, 14002),
  (3, 3, 1.5, 0.4, 250, 25, 2.2, 5.5, 6.5, 800, 40, 60, 'Assassin', 'Icon_Assassin_Circle', 'Icon_Assassin_Square',
   1001, 0, 0, 0, 0, 10013, 0, 14003);

INSERT INTO "JobFaction_Info" ("ID", "Job", "FactionOrder", "Faction", "FactionIcon", "FactionScript_Lang") VALUES
  (1, 1, 1, 2, 'Faction_Rage', 10022), (2, 1, 2, 3, 'Faction_Aegis', 10023), (3, 1, 3, 9, 'Faction_MartialArts', 10029),
  (4, 2, 1, 1, 'Faction_Magic', 10021), (5, 2, 2, 4, 'Faction_Stream', 10024), (6, 2, 3, 6, 'Faction_Words', 10026),
  (7, 3, 1, 7, 'Faction_Scheme', 10027), (8, 3, 2, 8, 'Faction_SuddenAttack', 10028), (9, 3, 3, 5, 'Faction_Express', 10025);

INSERT INTO "Player_LevelAbility" ("ID", "Job", "Level", "Strength", "Intelligence", "Vitality", "Wisdom",
  "Concentration", "Decktime", "MP", "RegenMP", "CardCount", "NormalAttackLevel", "ShuffleMax", "LevelPoint") VALUES
  (1, 1, 1, 12, 4, 10, 4, 6, 30, 50, 5, 4, 1, 3, 0),
  (2, 2, 1, 4, 12, 6, 10, 6, 30, 80, 8, 4, 1, 3, 0),
  (3, 3, 1, 8, 4, 6, 4, 12, 30, 60, 6, 4, 1, 3, 0);

-- The experience of each level: the first levels pass quickly (a won goblin
-- cave gives 40), the stand-in game server levels the characters by this table.
INSERT INTO "Player_LevelEXP" ("ID", "Level", "RequireEXP") VALUES
  (1, 1, 20), (2, 2, 20), (3, 3, 20), (4, 4, 20), (5, 5, 120), (6, 6, 200), (7, 7, 300), (8, 8, 400), (9, 9, 500),
  (10, 10, 600);

-- The levels above the first: the abilities grow, the deck keeps its four
-- cards (the sample decks are made for four).
INSERT INTO "Player_LevelAbility" ("ID", "Job", "Level", "Strength", "Intelligence", "Vitality", "Wisdom",
  "Concentration", "Decktime", "MP", "RegenMP", "CardCount", "NormalAttackLevel", "ShuffleMax", "LevelPoint") VALUES
  (4, 1, 2, 14, 6, 12, 6, 8, 30, 55, 5, 4, 1, 3, 0),
  (5, 2, 2, 6, 14, 8, 12, 8, 30, 85, 8, 4, 1, 3, 0),
  (6, 3, 2, 10, 6, 8, 6, 14, 30, 65, 6, 4, 1, 3, 0),
  (7, 1, 3, 16, 8, 14, 8, 10, 30, 60, 5, 4, 1, 3, 0),
  (8, 2, 3, 8, 16, 10, 14, 10, 30, 90, 8, 4, 1, 3, 0),
  (9, 3, 3, 12, 8, 10, 8, 16, 30, 70, 6, 4, 1, 3, 0),
  (10, 1, 4, 18, 10, 16, 10, 12, 30, 65, 5, 4, 1, 3, 0),
  (11, 2, 4, 10, 18, 12, 16, 12, 30, 95, 8, 4, 1, 3, 0),
  (12, 3, 4, 14, 10, 12, 10, 18, 30, 75, 6, 4, 1, 3, 0),
  (13, 1, 5, 20, 12, 18, 12, 14, 30, 70, 5, 4, 1, 3, 0),
  (14, 2, 5, 12, 20, 14, 18, 14, 30, 100, 8, 4, 1, 3, 0),
  (15, 3, 5, 16, 12, 14, 12, 20, 30, 80, 6, 4, 1, 3, 0),
  (16, 1, 6, 22, 14, 20, 14, 16, 30, 75, 5, 4, 1, 3, 0),
  (17, 2, 6, 14, 22, 16, 20, 16, 30, 105, 8, 4, 1, 3, 0),
  (18, 3, 6, 18, 14, 16, 14, 22, 30, 85, 6, 4, 1, 3, 0),
  (19, 1, 7, 24, 16, 22, 16, 18, 30, 80, 5, 4, 1, 3, 0),
  (20, 2, 7, 16, 24, 18, 22, 18, 30, 110, 8, 4, 1, 3, 0),
  (21, 3, 7, 20, 16, 18, 16, 24, 30, 90, 6, 4, 1, 3, 0),
  (22, 1, 8, 26, 18, 24, 18, 20, 30, 85, 5, 4, 1, 3, 0),
  (23, 2, 8, 18, 26, 20, 24, 20, 30, 115, 8, 4, 1, 3, 0),
  (24, 3, 8, 22, 18, 20, 18, 26, 30, 95, 6, 4, 1, 3, 0),
  (25, 1, 9, 28, 20, 26, 20, 22, 30, 90, 5, 4, 1, 3, 0),
  (26, 2, 9, 20, 28, 22, 26, 22, 30, 120, 8, 4, 1, 3, 0),
  (27, 3, 9, 24, 20, 22, 20, 28, 30, 100, 6, 4, 1, 3, 0),
  (28, 1, 10, 30, 22, 28, 22, 24, 30, 95, 5, 4, 1, 3, 0),
  (29, 2, 10, 22, 30, 24, 28, 24, 30, 125, 8, 4, 1, 3, 0),
  (30, 3, 10, 26, 22, 24, 22, 30, 30, 105, 6, 4, 1, 3, 0);

INSERT INTO "Player_BasicDeck" ("ID", "Job", "CardID") VALUES (1, 1, 5001), (2, 2, 5002), (3, 3, 5003);

INSERT INTO "Player_SlotPrice" ("ID", "PlayerSlot", "PriceCrystal") VALUES (1, 3, 100), (2, 4, 200), (3, 5, 300);

INSERT INTO "System_ErrorMessage" ("ID", "ErrorCode", "StringID", "WindowType") VALUES
  (850, 'AlreadyExistName', 260014, 1), (854, 'NotEnoughPlayerSlot', 260016, 1);
