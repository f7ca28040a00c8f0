-- The stone desert's quest line of three steps: Hans at the gate sends the
-- player to the goblin camp, to the old well and to the watchtower; each is
-- finished by the walk there and handed in to Hans, who gives one of three
-- rewards. Their scripts are the field's quest graphs
-- (Resources/QuestFSM/StoneDesert.prefab); the stand-in game server knows
-- their goals (tools/standins/SampleWorld.cpp).

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (17001, '관문의 부탁'),
  (17002, '고블린 야영지를 정리하세요.'),
  (17003, '한스에게 돌아가세요.'),
  (17011, '모험가여, 고블린들이 관문을 위협하고 있소.'),
  (17012, '야영지를 정리해 주겠소?'),
  (17013, '고맙소. 이 사막도 조금은 조용해지겠군.'),
  (17021, '옛 우물'), (17022, '옛 우물을 살펴보세요.'), (17031, '감시탑'), (17032, '감시탑에 올라가 보세요.'),
  (17041, '관문을 지키는 경비병 한스의 부탁입니다.'), (17042, '우물이 마른 까닭을 알아봅시다.'),
  (17043, '감시탑에서 사막을 내려다봅시다.'),
  (17051, '우물에 무언가 있다던데, 가 보겠소?'), (17052, '탑 위라면 사막이 한눈에 보일 거요.'),
  (17053, '수고했소. 이것을 받으시오.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (17001, 'The gate''s request'),
  (17002, 'Clear the goblin camp.'),
  (17003, 'Return to Hans.'),
  (17011, 'Adventurer, goblins threaten the gate.'),
  (17012, 'Will you clear their camp?'),
  (17013, 'Thank you. The desert will be a little quieter now.'),
  (17021, 'The old well'), (17022, 'Look into the old well.'), (17031, 'The watchtower'),
  (17032, 'Climb the watchtower.'),
  (17041, 'Hans, who guards the gate, asks a favour.'), (17042, 'Find out why the well ran dry.'),
  (17043, 'Look out over the desert from the watchtower.'),
  (17051, 'They say something lies in the well. Will you go?'),
  (17052, 'From the tower the whole desert lies in view.'),
  (17053, 'Well done. Take this.');

INSERT INTO "Quest" ("ID", "QuestDevName", "QuestName_Lang", "QuestEpisodeNumber", "QuestNumber", "OpenFieldID",
  "QuestNPC", "CompleteNPC", "ProgressMiniScript_Lang", "CompleteMiniScript_Lang", "QuestValue", "BattleFieldID",
  "BattleFieldPortal", "RewardEXP", "QuestScript_Lang", "NextID", "RewardItem_Main", "RewardItemCount_Main",
  "RewardItem_Warrior01", "RewardItemCount_Warrior01", "RewardItem_Warrior02", "RewardItemCount_Warrior02",
  "RewardItem_Warrior03", "RewardItemCount_Warrior03", "RewardItem_Magician01", "RewardItemCount_Magician01",
  "RewardItem_Magician02", "RewardItemCount_Magician02", "RewardItem_Magician03", "RewardItemCount_Magician03",
  "RewardItem_Assassin01", "RewardItemCount_Assassin01", "RewardItem_Assassin02", "RewardItemCount_Assassin02",
  "RewardItem_Assassin03", "RewardItemCount_Assassin03") VALUES
  (100101, 'q_gate_request', 17001, 1, 1, 1001, 2001, 2001, 17002, 17003, 1, 2101, 1, 100, 17041, 100102,
   14004, 1, 14001, 1, 14004, 2, 14004, 3, 14002, 1, 14004, 2, 14004, 3, 14003, 1, 14004, 2, 14004, 3),
  (100102, 'q_old_well', 17021, 1, 2, 1001, 2001, 2001, 17022, 17003, 1, 2101, 1, 120, 17042, 100103,
   14004, 1, 14004, 1, 14004, 2, 14004, 3, 14004, 1, 14004, 2, 14004, 3, 14004, 1, 14004, 2, 14004, 3),
  (100103, 'q_watchtower', 17031, 1, 3, 1001, 2001, 2001, 17032, 17003, 1, 2101, 1, 150, 17043, 100101,
   14004, 2, 14004, 1, 14004, 2, 14004, 3, 14004, 1, 14004, 2, 14004, 3, 14004, 1, 14004, 2, 14004, 3);

-- The line's portal (BattleFieldPortal 1; the field scene's Portal_1 names it
-- too): the camp's gate into the goblin cave, the quests' battle stage
-- (BattleFieldID) on its normal difficulty. A quest's route ends there: its
-- arrival offers the cave's entry, which the player may take or close.
INSERT INTO "Npc_Portal" ("ID", "DevName", "PortalName_Lang", "OpenFieldID", "FieldNormal", "FieldHard",
  "FieldHell") VALUES
  (1, 'Portal_GoblinCamp', 17061, 1001, 2101, 0, 0);
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES (17061, '고블린 야영지');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES (17061, 'The goblin camp');

-- QuestStep: 1 offered, 3 handed in; QuestButtontype 1 next, 2 accept, 3 done,
-- 4 the reward popup.
INSERT INTO "Quest_EpicScript" ("ID", "QuestID", "QuestStep", "QuestNPCID", "ScriptPhase", "Script_Lang",
  "Speaker", "QuestButtontype") VALUES
  (1701, 100101, 1, 2001, 1, 17011, 2001, 1),
  (1702, 100101, 1, 2001, 2, 17012, 2001, 2),
  (1703, 100101, 3, 2001, 1, 17013, 2001, 4),
  (1711, 100102, 1, 2001, 1, 17051, 2001, 2),
  (1712, 100102, 3, 2001, 1, 17053, 2001, 4),
  (1721, 100103, 1, 2001, 1, 17052, 2001, 2),
  (1722, 100103, 3, 2001, 1, 17053, 2001, 4);

UPDATE "Field" SET "QuestFSMData" = 'StoneDesert' WHERE "ID" = 1001;
