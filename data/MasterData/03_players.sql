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

INSERT INTO "Player_LevelEXP" ("ID", "Level", "RequireEXP") VALUES (1, 1, 100), (2, 2, 250), (3, 3, 500);

INSERT INTO "Player_BasicDeck" ("ID", "Job", "CardID") VALUES (1, 1, 5001), (2, 2, 5002), (3, 3, 5003);

INSERT INTO "Player_SlotPrice" ("ID", "PlayerSlot", "PriceCrystal") VALUES (1, 4, 100), (2, 5, 200), (3, 6, 300);

INSERT INTO "System_ErrorMessage" ("ID", "ErrorCode", "StringID", "WindowType") VALUES
  (1, 850, 260014, 1), (2, 854, 260016, 1);
