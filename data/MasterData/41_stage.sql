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
