-- The game modes beside the stages and the arena: the training tower, the
-- raid, the weekday dungeon and the duel's field, with their rewards and
-- rankings' rewards. The stand-in game server fights each of their fields by
-- its fight script (data/Fights/<field>.fight) and knows their rules by these
-- ids (tools/standins/SampleModes.cpp). Content texts of this file are
-- numbered from 710001.

-- The training tower: three floors (training fields, taken in table order),
-- each on the sample field's map with the training's phase graph
-- (Resources/PhaseFSM/Train.prefab). A floor opens once the one below it is
-- cleared; its first clear gives an item of the class, its clears the
-- experience that takes a new character far (the first floor's 400 pass the
-- first six levels), and three stars a clear for the star rewards.
INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField",
  "StageMissionType", "Difficulty", "TrainNumber", "MapPrefab", "SpawnData", "MinLevel", "MaxLevel",
  "Script_Lang", "CameraType", "LookAtAngleXMin", "LookAtAngleXMax", "LookAtDistanceMin", "LookAtDistanceMax",
  "LookAtFov", "VitalPowerCount", "OnceReward_Warrior", "OnceRewardCount_Warrior", "OnceReward_Magician",
  "OnceRewardCount_Magician", "OnceReward_Assassin", "OnceRewardCount_Assassin", "GuideRewardItem01",
  "GuideRewardItem02", "ClearEXP", "ClearGold", "ClearTrainPoint") VALUES
  (4001, 'Train01', 710001, 4, 0, 0, 1, 1, 1, 'Field_Sample', 'Train', 1, 99, 710011, 1, 30, 50, 8, 14, 40, 5,
   14101, 2, 14101, 2, 14101, 2, 14004, 14101, 400, 100, 10),
  (4002, 'Train02', 710002, 4, 0, 0, 1, 1, 2, 'Field_Sample', 'Train', 1, 99, 710012, 1, 30, 50, 8, 14, 40, 5,
   14102, 2, 14102, 2, 14102, 2, 14004, 14102, 300, 150, 20),
  (4003, 'Train03', 710003, 4, 0, 0, 1, 1, 3, 'Field_Sample', 'Train', 1, 99, 710013, 1, 30, 50, 8, 14, 40, 5,
   14103, 1, 14103, 1, 14103, 1, 14004, 14103, 400, 200, 30);

-- The training is open from the first level (the challenge screen's training
-- icon and the training ranking's way there).
UPDATE "Map_Challenge" SET "MinLevel" = 1 WHERE "ID" = 8;

-- The training ranking's rewards (its reward popup and the ranking page's two
-- claims): the reward of the rank and the reward for rising, the same for every
-- class; the stand-in game server sends them by mail.
INSERT INTO "Reward_RankingTrain" ("ID", "RewardGroup", "RankingRewardType", "RankingOrder", "RewardItem_Warrior",
  "ItemCount_Warrior", "RewardItem_Magician", "ItemCount_Magician", "RewardItem_Assassin", "ItemCount_Assassin",
  "Script_Lang") VALUES
  (1, 1, 1, 9, 14103, 3, 14103, 3, 14103, 3, 710021),
  (2, 1, 1, 5, 14103, 1, 14103, 1, 14103, 1, 710022),
  (3, 1, 4, 0, 14102, 2, 14102, 2, 14102, 2, 710023);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (710001, '훈련장 1층'), (710002, '훈련장 2층'), (710003, '훈련장 3층'),
  (710011, '훈련용 고블린 둘을 쓰러뜨리세요.'), (710012, '훈련용 고블린 셋을 쓰러뜨리세요.'),
  (710013, '바위 골렘을 쓰러뜨리세요.'),
  (710021, '1위: 행운의 깃털 3개'), (710022, '11~50위: 행운의 깃털 1개'), (710023, '순위 상승: 정령의 가루 2개');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (710001, 'Training floor 1'), (710002, 'Training floor 2'), (710003, 'Training floor 3'),
  (710011, 'Fell the two training goblins.'), (710012, 'Fell the three training goblins.'),
  (710013, 'Fell the rock golem.'),
  (710021, '1st: 3 Fortune Feathers'), (710022, '11th to 50th: 1 Fortune Feather'),
  (710023, 'Rising: 2 Spirit Dust');
