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
-- first six levels), and three stars a clear for the star rewards. The first
-- floor, the tower's trial, costs half of a character's vitality (40), the
-- floors above it 3.
INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField",
  "StageMissionType", "Difficulty", "TrainNumber", "MapPrefab", "SpawnData", "MinLevel", "MaxLevel",
  "Script_Lang", "CameraType", "LookAtAngleXMin", "LookAtAngleXMax", "LookAtDistanceMin", "LookAtDistanceMax",
  "LookAtFov", "VitalPowerCount", "OnceReward_Warrior", "OnceRewardCount_Warrior", "OnceReward_Magician",
  "OnceRewardCount_Magician", "OnceReward_Assassin", "OnceRewardCount_Assassin", "GuideRewardItem01",
  "GuideRewardItem02", "ClearEXP", "ClearGold", "ClearTrainPoint") VALUES
  (4001, 'Train01', 710001, 4, 0, 0, 1, 1, 1, 'Field_Sample', 'Train', 1, 99, 710011, 1, 30, 50, 8, 14, 40, 40,
   14101, 2, 14101, 2, 14101, 2, 14004, 14101, 400, 100, 10),
  (4002, 'Train02', 710002, 4, 0, 0, 1, 1, 2, 'Field_Sample', 'Train', 1, 99, 710012, 1, 30, 50, 8, 14, 40, 3,
   14102, 2, 14102, 2, 14102, 2, 14004, 14102, 300, 150, 20),
  (4003, 'Train03', 710003, 4, 0, 0, 1, 1, 3, 'Field_Sample', 'Train', 1, 99, 710013, 1, 30, 50, 8, 14, 40, 3,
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

-- The weekday dungeon: one dungeon for every day of the week (Mode_WeekDayDungeon,
-- Monday 1), its three difficulties fields of their own (Normal opens at once,
-- Hard with the Normal one's clear, Hell with the Hard one's), one entry a day.
-- The Normal dungeon is a defence (mission type 3): the goblins must fall
-- before its time runs out; its phase graph (Resources/PhaseFSM/WeekDay.prefab)
-- first tells the mission (the mission popup), then the battle HUD counts the
-- time down. Each pays gold and shows its one reward item.
INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField",
  "StageMissionType", "Difficulty", "MapPrefab", "SpawnData", "MinLevel", "MaxLevel", "Script_Lang", "CameraType",
  "LookAtAngleXMin", "LookAtAngleXMax", "LookAtDistanceMin", "LookAtDistanceMax", "LookAtFov", "VitalPowerCount",
  "FieldImage", "StaticReward01", "StaticRewardCount01", "FieldNPCName_Lang", "StageMissionScript_Lang",
  "SuccessConditionScript_Lang", "FailedConditionScript_Lang") VALUES
  (9101, 'WeekDay_Normal', 710101, 9, 0, 0, 3, 1, 'Field_Sample', 'WeekDay', 1, 99, 710111, 1, 30, 50, 8, 14, 40, 6,
   'Face_Goblin', 14101, 1, 710121, 710131, 710132, 710133),
  (9102, 'WeekDay_Hard', 710102, 9, 0, 0, 1, 2, 'Field_Sample', 'Train', 1, 99, 710112, 1, 30, 50, 8, 14, 40, 9,
   'Face_RockGolem', 14102, 1, 710121, 0, 0, 0),
  (9103, 'WeekDay_Hell', 710103, 9, 0, 0, 1, 3, 'Field_Sample', 'Train', 1, 99, 710113, 1, 30, 50, 8, 14, 40, 12,
   'Face_GoblinChief', 14103, 1, 710121, 0, 0, 0);
INSERT INTO "Mode_WeekDayDungeon" ("ID", "WeekDayDevName", "WeekDayName_Lang", "WeekDayType", "FieldNormal",
  "FieldHard", "FieldHell", "EnterCount") VALUES
  (1, 'Monday', 710141, 1, 9101, 9102, 9103, 1), (2, 'Tuesday', 710142, 2, 9101, 9102, 9103, 1),
  (3, 'Wednesday', 710143, 3, 9101, 9102, 9103, 1), (4, 'Thursday', 710144, 4, 9101, 9102, 9103, 1),
  (5, 'Friday', 710145, 5, 9101, 9102, 9103, 1), (6, 'Saturday', 710146, 6, 9101, 9102, 9103, 1),
  (7, 'Sunday', 710147, 7, 9101, 9102, 9103, 1);

-- The challenge screen's raid and weekday dungeon, open from the seventh level
-- (the screen itself opens there).
INSERT INTO "Map_Challenge" ("ID", "DevName", "ChallengeName_Lang", "Type", "OpenFieldID", "ModeType", "MinLevel")
VALUES
  (2, 'Raid', 710151, 2, 0, 3, 7),
  (9, 'WeekDay', 710152, 2, 0, 9, 7);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (710101, '요일 던전: 성문 방어'), (710102, '요일 던전: 골렘의 굴'), (710103, '요일 던전: 족장의 굴'),
  (710111, '시간 안에 고블린을 모두 물리치세요.'), (710112, '바위 골렘을 쓰러뜨리세요.'),
  (710113, '고블린 족장을 쓰러뜨리세요.'), (710121, '요일 던전'),
  (710131, '성문을 지켜라'), (710132, '제한 시간 안에 고블린을 모두 쓰러뜨리면 승리'),
  (710133, '시간이 다 되면 패배'),
  (710141, '월요일'), (710142, '화요일'), (710143, '수요일'), (710144, '목요일'), (710145, '금요일'),
  (710146, '토요일'), (710147, '일요일'), (710151, '레이드'), (710152, '요일 던전');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (710101, 'Weekday dungeon: the gate''s defence'), (710102, 'Weekday dungeon: the golem''s den'),
  (710103, 'Weekday dungeon: the chief''s den'), (710111, 'Fell every goblin in time.'),
  (710112, 'Fell the rock golem.'), (710113, 'Fell the goblin chief.'), (710121, 'Weekday dungeon'),
  (710131, 'Hold the gate'), (710132, 'Win by felling every goblin within the time'),
  (710133, 'Lose when the time runs out'),
  (710141, 'Monday'), (710142, 'Tuesday'), (710143, 'Wednesday'), (710144, 'Thursday'), (710145, 'Friday'),
  (710146, 'Saturday'), (710147, 'Sunday'), (710151, 'Raid'), (710152, 'Weekday dungeon');

-- The raid: the golems' hollow, a party stage of three phases (the goblins at
-- its mouth, the rock golem, then the goblin chief), each announced by its
-- title (its phase graph Resources/PhaseFSM/Raid.prefab names the raid and the
-- phase), three entries a day from the seventh level, entered from the raid
-- menu through its entry (the raid's NPC names the field). A win pays the raid
-- points and a fortune feather; the raid ranking's rewards come by mail.
INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField",
  "StageMissionType", "Difficulty", "MapPrefab", "SpawnData", "MinLevel", "MaxLevel", "Script_Lang", "CameraType",
  "LookAtAngleXMin", "LookAtAngleXMax", "LookAtDistanceMin", "LookAtDistanceMax", "LookAtFov", "VitalPowerCount",
  "EnterCount", "FieldImage", "GuideMonster01", "GuideMonster02", "GuideMonster03", "GuideRewardItem01",
  "ClearRaidPoint", "ReqPowerPoint") VALUES
  (3301, 'Raid_GolemHollow', 710201, 3, 0, 0, 1, 1, 'Field_Sample', 'Raid', 7, 99, 710211, 1, 30, 50, 8, 14, 40,
   4, 3, 'Face_RockGolem', 3001, 3002, 3199, 14103, 100, 0);
INSERT INTO "Npc" ("ID", "DevName", "NPCName_Lang", "SubName_Lang", "NPCType", "OpenFiedID", "PrefabFolder",
  "Prefab", "Scale", "WalkSpeed", "RunSpeed", "FieldNormal") VALUES
  (2101, 'Raid_GolemHollow', 710201, 710202, 2, 1001, 'Npc', 'Npc_Gate', 1.0, 1.5, 3.0, 3301);
UPDATE "Npc" SET "FieldName_Lang" = 710201, "Icon" = 'Face_RockGolem', "AnimationFolder" = 'Npc', "AnimationName" = 'NPC_Gate'
  WHERE "ID" = 2101;
INSERT INTO "Mode_Raid" ("ID", "RaidOrder", "RaidDevName", "RaidName_Lang", "ReqLevel", "FieldID", "Script_Lang",
  "Icon", "RewardEXP", "EnterCount", "RaidNPCID", "PhaseScript01_Lang", "PhaseSummery01_Lang", "PhaseScript02_Lang",
  "PhaseSummery02_Lang", "PhaseScript03_Lang", "PhaseSummery03_Lang") VALUES
  (1, 1, 'GolemHollow', 710201, 7, 3301, 710211, 'Face_RockGolem', 300, 3, 2101, 710221, 710222, 710223, 710224,
   710225, 710226);

-- The raid ranking's rewards (its reward popup and the ranking page's two claims).
INSERT INTO "Reward_RankingRaid" ("ID", "RewardGroup", "RankingRewardType", "RankingOrder", "RewardItem_Warrior",
  "ItemCount_Warrior", "RewardItem_Magician", "ItemCount_Magician", "RewardItem_Assassin", "ItemCount_Assassin",
  "Script_Lang") VALUES
  (1, 1, 1, 9, 14103, 5, 14103, 5, 14103, 5, 710231),
  (2, 1, 1, 5, 14103, 2, 14103, 2, 14103, 2, 710232),
  (3, 1, 5, 0, 14101, 3, 14101, 3, 14101, 3, 710233);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (710201, '골렘의 동굴'), (710202, '레이드'), (710211, '파티원과 함께 동굴의 세 무리를 차례로 물리치세요.'),
  (710221, '1 페이즈: 동굴 입구'), (710222, '입구를 지키는 고블린들을 물리치세요.'),
  (710223, '2 페이즈: 바위 골렘'), (710224, '깨어난 바위 골렘을 쓰러뜨리세요.'),
  (710225, '3 페이즈: 고블린 족장'), (710226, '동굴의 주인, 고블린 족장과 싸우세요.'),
  (710231, '1위: 행운의 깃털 5개'), (710232, '11~50위: 행운의 깃털 2개'), (710233, '순위 상승: 강화석 3개'),
  (710241, '골렘의 동굴 토벌'), (710242, '세 무리가 차례로 길을 막습니다. '),
  (710243, '골렘은 단단하니 철벽으로 버티며 파티원과 함께 공격을 이어 가세요.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (710201, 'The Golems'' Hollow'), (710202, 'Raid'),
  (710211, 'With your party, defeat the hollow''s three bands one after another.'),
  (710221, 'Phase 1: the mouth of the hollow'), (710222, 'Defeat the goblins guarding the mouth.'),
  (710223, 'Phase 2: the rock golem'), (710224, 'Fell the awakened rock golem.'),
  (710225, 'Phase 3: the goblin chief'), (710226, 'Fight the master of the hollow, the goblin chief.'),
  (710231, '1st: 5 Fortune Feathers'), (710232, '11th to 50th: 2 Fortune Feathers'),
  (710233, 'Rising: 3 Enchant Stones'),
  (710241, 'Clearing the Golems'' Hollow'), (710242, 'Three bands bar the way, one after another. '),
  (710243, 'The golem is hard: hold on with Iron Wall and keep striking with your party.');
-- The raid entry's guide: the stage's concept and its two lines of guidance.
UPDATE "Field" SET "StageConcept_Lang" = 710241, "StageGuide01_Lang" = 710242, "StageGuide02_Lang" = 710243
  WHERE "ID" = 3301;

-- The arena's leagues move with the score: the second from 1040 (two wins
-- from the start's 1000), the third from 1200; five free entries a day.
UPDATE "ArenaLeague" SET "StandardScore" = 1040 WHERE "ID" = 2;
UPDATE "ArenaLeague" SET "ParticipationMax" = 5;

-- The duel's field: the accepted duel's two players meet there (the phase
-- graph Resources/PhaseFSM/Duel.prefab shows the battle HUD, starts the game
-- and lets the hand play).
INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField",
  "StageMissionType", "Difficulty", "MapPrefab", "SpawnData", "MinLevel", "MaxLevel", "Script_Lang", "CameraType",
  "LookAtAngleXMin", "LookAtAngleXMax", "LookAtDistanceMin", "LookAtDistanceMax", "LookAtFov", "VitalPowerCount")
VALUES
  (5001, 'Duel', 710301, 5, 0, 0, 1, 1, 'Field_Sample', 'Duel', 1, 99, 0, 1, 30, 50, 8, 14, 40, 0);
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES (710301, '결투장');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES (710301, 'Duelling ground');

-- The field's auto play walks to the monster book's NPC groups: the cave's
-- scout is one (the stone desert's graph holds her group), and its stage
-- entry plays the cave on its own.
UPDATE "Npc" SET "MonsterBook" = 1 WHERE "ID" = 2003;

-- The messages of the modes' refusals: the weekday dungeon's entries, its
-- difficulties and its other refusals, the duel's, a mode's entry whose
-- conditions are not met, and a ranking reward taken or missing.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (1075001, 'Error_WeekDay_OverEntrance', 'Error_WeekDay_OverEntrance', 1075001),
  (1075002, 'Error_WeekDay_Error', 'Error_WeekDay_Error', 1075002),
  (1075003, 'Error_WeekDay_NeedClear', 'Error_WeekDay_NeedClear', 1075003),
  (1075004, 'Error_Pvp_Error', 'Error_Pvp_Error', 1075004),
  (1075005, 'Error_InvalidRequire', 'Error_InvalidRequire', 1075005),
  (1075006, 'Error_DoneReward', 'Error_DoneReward', 1075006),
  (1075007, 'Error_NotExistReward', 'Error_NotExistReward', 1075007);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (1075001, '오늘은 더 입장할 수 없습니다.'), (1075002, '요일 던전에 입장할 수 없습니다.'),
  (1075003, '아래 난이도를 먼저 클리어하세요.'), (1075004, '대전을 시작할 수 없습니다.'),
  (1075005, '입장 조건이 맞지 않습니다.'), (1075006, '이미 받은 보상입니다.'), (1075007, '받을 보상이 없습니다.');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (1075001, 'No more entries today.'), (1075002, 'The weekday dungeon cannot be entered.'),
  (1075003, 'Clear the difficulty below first.'), (1075004, 'The duel cannot start.'),
  (1075005, 'The entry''s conditions are not met.'), (1075006, 'The reward was taken already.'),
  (1075007, 'There is no reward to take.');
INSERT INTO "System_ErrorMessage" ("ID", "ErrorCode", "StringID", "WindowType") VALUES
  (1500, 'WeekDay_OverEntrance', 1075001, 1), (1501, 'WeekDay_Error', 1075002, 1),
  (1502, 'WeekDay_NeedClear', 1075003, 1), (1101, 'Pvp_Error', 1075004, 1), (1052, 'InvalidRequire', 1075005, 1),
  (1554, 'DoneReward', 1075006, 1), (1555, 'NotExistReward', 1075007, 1);

-- A party member before the entry calls it (the raid's entry window lists the
-- party first).
INSERT INTO "Type_EntryMemberStatus" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (0, 'None', 710401, 'None', 'FFFFFF');
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES (710401, '대기');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES (710401, 'Waiting');

-- The modes' names: the first line of a training floor's, a weekday
-- dungeon's and a raid's stage title.
INSERT INTO "Type_Mode" ("ID", "DevName", "Name_Lang", "Name_Ref") VALUES
  (1, 'Raid', 710501, 'Raid'), (2, 'Arena', 710502, 'Arena'), (4, 'Train', 710504, 'Train'),
  (6, 'WeekDayDungeon', 710506, 'WeekDayDungeon');
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (710501, '레이드'), (710502, '아레나'), (710504, '훈련장'), (710506, '요일 던전');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (710501, 'Raid'), (710502, 'Arena'), (710504, 'Training Grounds'), (710506, 'Weekday Dungeon');
