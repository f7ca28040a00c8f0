-- Two fields of the open field (the scenario regions 1 and 2) with their maps.
-- MapPrefab names the field's scene; the open-field and character-selection
-- mode scenes travel in the bundle "preprocess.map".

INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField",
  "MapPrefab", "MinLevel", "MaxLevel", "Script_Lang", "CameraType", "LookAtAngleXMin", "LookAtAngleXMax",
  "LookAtDistanceMin", "LookAtDistanceMax", "LookAtFov", "FieldNPCName_Lang") VALUES
  (1001, 'StoneDesert', 11001, 1, 1, 1, 'Field_Sample', 1, 20, 11011, 1, 30, 50, 8, 14, 40, 0),
  (1002, 'Underground', 11002, 1, 1, 2, 'Field_Sample', 10, 30, 0, 1, 30, 50, 8, 14, 40, 0);

INSERT INTO "Map_Field" ("ID", "FieldDevName", "FieldName_Lang", "MinimapPrefab") VALUES
  (1001, 'StoneDesert', 11001, 'Minimap_StoneDesert'),
  (1002, 'Underground', 11002, 'Minimap_Underground');

-- Their map pictures (UI/Textures/Map/), drawn over the square of the scene's "Minimap".
UPDATE "Field" SET "Map2D" = 'Map_StoneDesert', "WorldMapIcon" = 'WorldMap_Area_StoneDesert' WHERE "ID" = 1001;
UPDATE "Field" SET "Map2D" = 'Map_Underground', "WorldMapIcon" = 'WorldMap_Area_Underground' WHERE "ID" = 1002;

-- The stone desert's phase graph (Resources/PhaseFSM/StoneDesert.prefab): its NPC group and spawn points.
UPDATE "Field" SET "SpawnData" = 'StoneDesert' WHERE "ID" = 1001;
