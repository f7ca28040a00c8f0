-- The goblin cave, the stone desert's first stage: a battle field on the sample
-- field's map, entered from the scout at the gate (NPC 2003, of the kind that
-- opens the stage entry) on its normal difficulty. The stand-in game server
-- fights it by its script, data/Fights/2101.fight.

INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField",
  "MapPrefab", "MinLevel", "MaxLevel", "Script_Lang", "CameraType", "LookAtAngleXMin", "LookAtAngleXMax",
  "LookAtDistanceMin", "LookAtDistanceMax", "LookAtFov", "FieldNPCName_Lang", "SpawnData") VALUES
  (2101, 'GoblinCave', 11101, 2, 0, 1, 'Field_Sample', 1, 20, 11111, 1, 30, 50, 8, 14, 40, 0, 'GoblinCave');
-- Its mission: defeat the monsters (Type_StageMission Basic; a boss would get its frame on the HUD).
UPDATE "Field" SET "StageMissionType" = 1 WHERE "ID" = 2101;
-- Its difficulty (the normal one, Type_DifficultyBattle), named by its give-up window beside its title.
UPDATE "Field" SET "Difficulty" = 1 WHERE "ID" = 2101;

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

-- The scout's word before the fight: the battle dialogue of the cave's phase
-- graph (its state 2, Resources/PhaseFSM/GoblinCave.prefab), spoken by the
-- scout; {0} is the character's name. The dialogue's name line is the NPC's
-- title and name.
INSERT INTO "Event_Script" ("ID", "EventDevName", "SpeakerNPC", "ScriptPhase", "Script_Lang", "ButtonType",
  "ScriptType", "Animation") VALUES
  (21001, 'GoblinCave_ScoutWarning', 2003, 1, 11121, 0, 1, '');
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (11121, '{0}님, 고블린들이 동굴 안쪽에 숨어 있어요. 몽둥이를 조심하세요!');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (11121, '{0}, the goblins are hiding deep in the cave. Watch out for their clubs!');
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (70406, 'Quest_Dialog_NPCName', 'Quest_Dialog_NPCName', 70406);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES (70406, '{1} {0}');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES (70406, '{0}, {1}');

-- The stone desert's star reward (the adventure map's star reward and its
-- list): three steps on the stars of the field's stages, the same items for
-- every class. The training star reward (the training window's reward and its
-- list) in three steps of training stars.
INSERT INTO "Reward_StageStar" ("ID", "OpenFieldID", "OrderValue", "StarNumber", "RewardItem_Warrior",
  "ItemCount_Warrior", "RewardItem_Magician", "ItemCount_Magician", "RewardItem_Assassin", "ItemCount_Assassin",
  "Reward_Warrior", "Reward_Magician", "Reward_Assassin", "Script_Lang") VALUES
  (1101, 1001, 1, 1, 14004, 3, 14004, 3, 14004, 3, 11131, 11131, 11131, 11130),
  (1102, 1001, 2, 2, 14101, 2, 14101, 2, 14101, 2, 11132, 11132, 11132, 11130),
  (1103, 1001, 3, 3, 14103, 1, 14103, 1, 14103, 1, 11133, 11133, 11133, 11130);
INSERT INTO "Reward_TrainStar" ("ID", "OrderValue", "StarNumber", "RewardItem_Warrior", "ItemCount_Warrior",
  "RewardItem_Magician", "ItemCount_Magician", "RewardItem_Assassin", "ItemCount_Assassin", "Reward_Lang",
  "Script_Lang") VALUES
  (1, 1, 3, 14004, 5, 14004, 5, 14004, 5, 11141, 0),
  (2, 2, 6, 14102, 3, 14102, 3, 14102, 3, 11142, 0),
  (3, 3, 9, 14103, 2, 14103, 2, 14103, 2, 11143, 0);
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (11130, '별 {0}개 모으기'), (11131, '회복 물약 3개'), (11132, '강화석 2개'), (11133, '행운의 깃털 1개'),
  (11141, '회복 물약 5개'), (11142, '정령의 가루 3개'), (11143, '행운의 깃털 2개');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (11130, 'Gather {0} stars'), (11131, '3 Healing Potions'), (11132, '2 Enchant Stones'),
  (11133, '1 Fortune Feather'), (11141, '5 Healing Potions'), (11142, '3 Spirit Dust'), (11143, '2 Fortune Feathers');
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (30202, 'Contents_Train_StarRewardInfo', 'Contents_Train_StarRewardInfo', 30202),
  (203019, 'Mode_Train_StarReward_Title', 'Mode_Train_StarReward_Title', 203019),
  (9000710, 'Map_Local_StarTitle', 'Map_Local_StarTitle', 9000710);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (30202, '훈련 별 {0}개'), (203019, '훈련 별 보상'), (9000710, '{0} 별 보상');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (30202, '{0} training stars'), (203019, 'Training star rewards'), (9000710, '{0} star rewards');
