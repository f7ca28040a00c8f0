-- The goblin cave, the stone desert's first stage: a battle field on the sample
-- field's map, entered from the scout at the gate (NPC 2003, of the kind that
-- opens the stage entry) on its normal difficulty. The stand-in game server
-- fights it by its script, data/Fights/2101.fight.

INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField",
  "MapPrefab", "MinLevel", "MaxLevel", "Script_Lang", "CameraType", "LookAtAngleXMin", "LookAtAngleXMax",
  "LookAtDistanceMin", "LookAtDistanceMax", "LookAtFov", "FieldNPCName_Lang", "SpawnData") VALUES
  (2101, 'GoblinCave', 11101, 2, 0, 1, 'Field_Sample', 1, 20, 11111, 1, 30, 50, 8, 14, 40, 0, 'GoblinCave');

INSERT INTO "Npc" ("ID", "DevName", "NPCName_Lang", "SubName_Lang", "NPCType", "OpenFiedID", "PrefabFolder",
  "Prefab", "Scale", "WalkSpeed", "RunSpeed", "FieldNormal") VALUES
  (2003, 'Scout_Ria', 12003, 12013, 2, 1001, 'Npc', 'Npc_Gate', 1.0, 1.5, 3.0, 2101);

-- The stone desert's stages are offered on their normal difficulty.
INSERT INTO "Map_Area" ("ID", "FieldID", "Normal", "Hard", "Hell") VALUES (1001, 1001, 1, 0, 0);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (11101, '고블린 동굴'), (11111, '동굴에 숨어든 고블린들을 물리치세요.'), (12003, '정찰병 리아'), (12013, '동굴 안내');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (11101, 'Goblin Cave'), (11111, 'Drive out the goblins hiding in the cave.'), (12003, 'Ria the Scout'),
  (12013, 'Cave guide');

-- The Warrior's cards of the cave aim at an enemy: the card is tapped, then
-- the goblin (5 s without a tap take the current target). The monsters' one
-- attack. The stand-in game server deals the damage of its fight script.
INSERT INTO "Spell" ("ID", "SpellDevName", "GroupID", "Level", "NormalAttack", "BattleControl",
    "BattleControlDefault", "BattleControlTime", "BattelContorolRange", "MaxTarget", "IsPhysicDamage", "Melee",
    "CastingTime", "Dmg01", "Radius", "AttackRange", "AggroValue", "ScriptID", "School", "FireAniStart") VALUES
  (51001, 'cave_smash', 51001, 1, 0, 2, 1, 5000, 20, 1, 1, 1, 0, 30, 1, 1.5, 10, 'Warrior_Hit3', 1, 'Atk3'),
  (51101, 'cave_iron_wall_bash', 51101, 1, 0, 2, 1, 5000, 20, 1, 1, 1, 0, 12, 1, 1.5, 10, 'Warrior_Hit1', 1, 'Atk1'),
  (51102, 'cave_war_cry', 51102, 1, 0, 2, 1, 5000, 20, 1, 1, 1, 0, 18, 1, 1.5, 10, 'Warrior_Hit2', 1, 'Atk2'),
  (53001, 'cave_goblin_hit', 53001, 1, 1, 0, 0, 0, 0, 0, 1, 1, 0, 4, 0, 1.5, 8, 'Mob_Hit1', 1, 'Atk1');
UPDATE "Card" SET "SpellID" = 51001 WHERE "ID" = 5001;
UPDATE "Card" SET "SpellID" = 51101 WHERE "ID" = 5101;
UPDATE "Card" SET "SpellID" = 51102 WHERE "ID" = 5102;
