-- The NPCs and monsters that the stand-in game server puts into field 1001.
-- PrefabFolder is the folder under Monster/ of their templates.

INSERT INTO "Npc" ("ID", "DevName", "NPCName_Lang", "SubName_Lang", "NPCType", "OpenFiedID", "PrefabFolder",
  "Prefab", "Scale", "WalkSpeed", "RunSpeed") VALUES
  (2001, 'Guard_Hans', 12001, 12011, 1, 1001, 'Npc', 'Npc_Gate', 1.0, 1.5, 3.0),
  (2002, 'Merchant_Mira', 12002, 12012, 1, 1001, 'Npc', 'Npc_Gate', 1.0, 1.5, 3.0);

INSERT INTO "Monster" ("ID", "DevName", "MonName_Lang", "MonsterType", "MonsterSize", "BattleReach", "BodyRadius",
  "MonsterLevel", "HPMax", "PhysicAp", "PhysicDp", "DropGold", "DropEXP", "PrefabFolder", "Prefab", "Scale",
  "WalkSpeed", "RunSpeed", "AttackInterval") VALUES
  (3001, 'Goblin', 13001, 1, 1, 1.5, 0.5, 1, 60, 8, 2, 5, 10, 'Goblin', 'Goblin_01', 1.0, 1.5, 3.0, 1500),
  (3002, 'Rock_Golem', 13002, 2, 2, 2.5, 1.2, 2, 180, 14, 8, 15, 30, 'Golem', 'Golem_01', 1.3, 1.0, 2.0, 2200);

-- The gate's NPCs stand together in the stone desert's graph (group "Gate_Guards").
UPDATE "Npc" SET "PositionGroup" = 'Gate_Guards' WHERE "ID" IN (2001, 2002);
