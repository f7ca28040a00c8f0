-- The stone desert's first quest: Hans at the gate asks for the goblin camp to
-- be cleared. Its script is the field's quest graph (Resources/QuestFSM/StoneDesert.prefab).

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (17001, '관문의 부탁'),
  (17002, '고블린 야영지를 정리하세요.'),
  (17003, '한스에게 돌아가세요.'),
  (17011, '모험가여, 고블린들이 관문을 위협하고 있소.'),
  (17012, '야영지를 정리해 주겠소?'),
  (17013, '고맙소. 이 사막도 조금은 조용해지겠군.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (17001, 'The gate''s request'),
  (17002, 'Clear the goblin camp.'),
  (17003, 'Return to Hans.'),
  (17011, 'Adventurer, goblins threaten the gate.'),
  (17012, 'Will you clear their camp?'),
  (17013, 'Thank you. The desert will be a little quieter now.');

INSERT INTO "Quest" ("ID", "QuestDevName", "QuestName_Lang", "QuestEpisodeNumber", "QuestNumber", "OpenFieldID",
  "QuestNPC", "CompleteNPC", "ProgressMiniScript_Lang", "CompleteMiniScript_Lang", "QuestValue", "BattleFieldID",
  "BattleFieldPortal", "RewardEXP") VALUES
  (100101, 'q_gate_request', 17001, 1, 1, 1001, 2001, 2001, 17002, 17003, 1, 1001, 1, 100);

-- QuestStep: 1 offered, 3 handed in; QuestButtontype 1 next, 2 accept, 3 done.
INSERT INTO "Quest_EpicScript" ("ID", "QuestID", "QuestStep", "QuestNPCID", "ScriptPhase", "Script_Lang",
  "Speaker", "QuestButtontype") VALUES
  (1701, 100101, 1, 2001, 1, 17011, 2001, 1),
  (1702, 100101, 1, 2001, 2, 17012, 2001, 2),
  (1703, 100101, 3, 2001, 1, 17013, 2001, 3);

UPDATE "Field" SET "QuestFSMData" = 'StoneDesert' WHERE "ID" = 1001;
