-- The town's windows: the hot times of every day with their effects and the
-- blessings they may give, the blessing scroll of the shop (its use blesses
-- the avatar for an hour), and the scout in the monster book.

-- Every day has two hot times, the morning's and the afternoon's: one of
-- them always runs.
INSERT INTO "System_HotTime" ("ID", "HotTimeDevName", "HotTimeName_Lang", "HotTimeWeek", "HotTimeOrderValue",
  "StartTime", "EndTime", "HotTimeEffectType", "Script_Lang", "HotTimeEffectType02", "Script02_Lang",
  "HotTimeEffectType03", "Script03_Lang") VALUES
  (1, '사막의 핫타임', 740001, 1, 0, 0, 12, 1, 740011, 2, 740012, 0, 0),
  (2, '사막의 핫타임', 740001, 1, 1, 12, 24, 3, 740013, 4, 740014, 0, 0),
  (3, '사막의 핫타임', 740001, 2, 0, 0, 12, 1, 740011, 2, 740012, 0, 0),
  (4, '사막의 핫타임', 740001, 2, 1, 12, 24, 3, 740013, 4, 740014, 0, 0),
  (5, '사막의 핫타임', 740001, 3, 0, 0, 12, 1, 740011, 2, 740012, 0, 0),
  (6, '사막의 핫타임', 740001, 3, 1, 12, 24, 3, 740013, 4, 740014, 0, 0),
  (7, '사막의 핫타임', 740001, 4, 0, 0, 12, 1, 740011, 2, 740012, 0, 0),
  (8, '사막의 핫타임', 740001, 4, 1, 12, 24, 3, 740013, 4, 740014, 0, 0),
  (9, '사막의 핫타임', 740001, 5, 0, 0, 12, 1, 740011, 2, 740012, 0, 0),
  (10, '사막의 핫타임', 740001, 5, 1, 12, 24, 3, 740013, 4, 740014, 0, 0),
  (11, '주말 핫타임', 740002, 6, 0, 0, 12, 1, 740011, 2, 740012, 4, 740014),
  (12, '주말 핫타임', 740002, 6, 1, 12, 24, 1, 740011, 3, 740013, 4, 740014),
  (13, '주말 핫타임', 740002, 7, 0, 0, 12, 1, 740011, 2, 740012, 4, 740014),
  (14, '주말 핫타임', 740002, 7, 1, 12, 24, 1, 740011, 3, 740013, 4, 740014);

INSERT INTO "Type_HotTimeEffect" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (1, 'BlessBuff', 740021, 'BlessBuff', 'FFD278'), (2, 'GainGold', 740022, 'GainGold', 'FFD278'),
  (3, 'SavingEnergy', 740023, 'SavingEnergy', 'FFD278'), (4, 'RewardCardPlus', 740024, 'RewardCardPlus', 'FFD278');

-- The blessings a hot time may give: the buff pool.
INSERT INTO "System_HotTimeBuffPool" ("ID", "HotTimeBuffType", "BuffSpell", "SpellName_Lang", "SpellScript_Lang")
  VALUES
  (1, 1, 72501, 740031, 740041), (2, 1, 72502, 740032, 740042), (3, 1, 72503, 740033, 740043);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (740001, '사막의 핫타임'), (740002, '주말 핫타임'),
  (740011, '사냥터에서 축복을 받습니다.'), (740012, '골드를 더 얻습니다.'), (740013, '활력을 덜 씁니다.'),
  (740014, '보상 카드를 한 장 더 받습니다.'),
  (740021, '축복'), (740022, '골드 획득'), (740023, '활력 절약'), (740024, '보상 카드'),
  (740031, '사막의 축복'), (740032, '바람의 축복'), (740033, '별의 축복'),
  (740041, '공격력이 오릅니다.'), (740042, '이동 속도가 오릅니다.'), (740043, '경험치를 더 얻습니다.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (740001, 'Desert hot time'), (740002, 'Weekend hot time'),
  (740011, 'Blessings in the hunting grounds.'), (740012, 'More gold.'), (740013, 'Less energy spent.'),
  (740014, 'One more reward card.'),
  (740021, 'Blessing'), (740022, 'Gold'), (740023, 'Energy saving'), (740024, 'Reward card'),
  (740031, 'Desert Blessing'), (740032, 'Wind Blessing'), (740033, 'Star Blessing'),
  (740041, 'Attack rises.'), (740042, 'Movement speed rises.'), (740043, 'More experience.');

-- The blessing scroll, three for 60 gold at the shop: used from the bag, the
-- desert's blessing for an hour (the stand-in server adds its aura to the
-- avatar).
INSERT INTO "Spell_Aura" ("ID", "AuraDevName", "AuraName_Lang", "OpenFieldAura", "AuraType", "AuraDetail",
    "GroupID", "AuraUniqueType", "IconName", "OneshotString_Lang", "ShaderEffect", "EffectRenewal") VALUES
  (72501, 'desert_blessing', 740031, 1, 4, 0, 72501, 0, 'Aura_DesertBlessing', 0, 0, 1);
INSERT INTO "Spell" ("ID", "SpellDevName", "SpellName_Lang", "GroupID", "Level", "ConnectingAura01", "AuraChance01",
    "AuraTime01", "AuraValue01", "Script_Lang") VALUES
  (72501, 'desert_blessing', 740031, 72501, 1, 72501, 100, 3600000, 10, 740051);
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Job", "Category", "ItemType", "Rare", "RequireLevel",
  "Level", "BuyGold", "SellGold", "Stackable", "Useable", "SpellID", "Icon", "Script_Lang") VALUES
  (14401, 'Desert_Blessing_Scroll', 740061, 0, 7, 20, 1, 1, 1, 30, 3, 1, 1, 72501, 'Item_BlessingScroll_01', 740062);
INSERT INTO "Store_Goods" ("ID", "OS", "StoreTab", "TabOrderValue", "ProductDevName", "ProductName_Lang", "GoodsType",
  "ItemID01_Warrior", "ItemCount01_Warrior", "PriceType", "PriceCount", "IconName") VALUES
  (16004, 1, 6, 3, 'Blessing_Scroll', 740061, 1, 14401, 3, 1, 60, 'Item_BlessingScroll_01');
-- Its vitality potion, the expendables' fourth row, where the warning of too
-- little vitality leads: the top bar's vitality popup drinks it (40 points).
INSERT INTO "Store_Goods" ("ID", "OS", "StoreTab", "TabOrderValue", "ProductDevName", "ProductName_Lang", "GoodsType",
  "ItemID01_Warrior", "ItemCount01_Warrior", "PriceType", "PriceCount", "IconName") VALUES
  (16008, 1, 6, 4, 'VP_Potion', 610075, 1, 10001, 1, 1, 100, 'Item_VPPotion_01');

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (740051, '공격력이 {0}% 오릅니다.'), (740061, '사막의 축복 두루마리'), (740062, '사용하면 한 시간 동안 사막의 축복을 받습니다.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (740051, 'Attack rises by {0}%.'), (740061, 'Desert Blessing Scroll'),
  (740062, 'Used, it gives the desert''s blessing for an hour.');

-- The monster book lists the scout, who leads into the goblin cave; its
-- search walks to her group of the stone desert's graph
-- (Resources/PhaseFSM/StoneDesert.prefab), beside her.
UPDATE "Npc" SET "MonsterBook" = 1, "PositionGroup" = 'Cave_Scout' WHERE "ID" = 2003;

-- The general missions (quests to finish) lead on to the challenges: their
-- "Go" opens the challenge window (Type_UIWindow 45).
INSERT INTO "Type_UIWindow" ("ID", "DevName", "Name_Lang", "Name_Ref", "MinLevel", "Color") VALUES
  (45, 'Challenge', 740071, 'Challenge', 1, 'FFFFFF');
UPDATE "Mission_General" SET "Shortcut" = 45 WHERE "ID" IN (1201, 1202);
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES (740071, '도전');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES (740071, 'Challenge');

-- The rankings' rewards: the first three places of the combat points', the
-- fame's and the arena's rankings, and the reward of a rise (the ranking's
-- own rise kind: 2 combat points, 10 fame; the arena's first rise 6 and rise
-- 7 by league). The training's and the raid's are the modes' (75_modes.sql);
-- the places' names are here, for every ranking.
INSERT INTO "Type_RankingOrder" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (1, 'LeagueReward', 740084, 'LeagueReward', 'FFFFFF'), (2, 'Rank10Rate', 740085, 'Rank10Rate', 'FFFFFF'),
  (3, 'Rank1Rate', 740086, 'Rank1Rate', 'FFFFFF'), (4, 'Rank51100', 740087, 'Rank51100', 'FFFFFF'),
  (5, 'Rank1150', 740088, 'Rank1150', 'FFFFFF'), (6, 'Rank410', 740089, 'Rank410', 'FFFFFF'),
  (7, 'Rank3', 740081, 'Rank3', 'FFFFFF'), (8, 'Rank2', 740082, 'Rank2', 'FFFFFF'),
  (9, 'Rank1', 740083, 'Rank1', 'FFD278');
INSERT INTO "Reward_RankingPowerPoint" ("ID", "RewardGroup", "RankingRewardType", "RankingOrder",
  "RewardItem_Warrior", "ItemCount_Warrior", "RewardItem_Magician", "ItemCount_Magician", "RewardItem_Assassin",
  "ItemCount_Assassin", "Script_Lang") VALUES
  (1, 1, 1, 9, 14103, 3, 14103, 3, 14103, 3, 740091), (2, 1, 1, 8, 14103, 2, 14103, 2, 14103, 2, 740092),
  (3, 1, 1, 7, 14103, 1, 14103, 1, 14103, 1, 740093), (4, 1, 2, 0, 14101, 1, 14101, 1, 14101, 1, 740094);
INSERT INTO "Reward_RankingFame" ("ID", "RewardGroup", "RankingRewardType", "RankingOrder",
  "RewardItem_Warrior", "ItemCount_Warrior", "RewardItem_Magician", "ItemCount_Magician", "RewardItem_Assassin",
  "ItemCount_Assassin", "Script_Lang") VALUES
  (1, 1, 1, 9, 10005, 3, 10005, 3, 10005, 3, 740091), (2, 1, 1, 8, 10005, 2, 10005, 2, 10005, 2, 740092),
  (3, 1, 1, 7, 10005, 1, 10005, 1, 10005, 1, 740093), (4, 1, 10, 0, 10005, 1, 10005, 1, 10005, 1, 740094);
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (740081, '3위'), (740082, '2위'), (740083, '1위'), (740084, '리그 보상'), (740085, '상위 10%'),
  (740086, '상위 1%'), (740087, '51~100위'), (740088, '11~50위'), (740089, '4~10위'), (740091, '시즌 1위의 보상'), (740092, '시즌 2위의 보상'),
  (740093, '시즌 3위의 보상'), (740094, '순위가 오르면 받는 보상');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (740081, '3rd'), (740082, '2nd'), (740083, '1st'), (740084, 'League reward'), (740085, 'Top 10%'),
  (740086, 'Top 1%'), (740087, '51st to 100th'), (740088, '11th to 50th'), (740089, '4th to 10th'), (740091, 'The season''s first place'),
  (740092, 'The season''s second place'), (740093, 'The season''s third place'), (740094, 'For a rise in the ranking');
INSERT INTO "Reward_RankingArena" ("ID", "RewardGroup", "RankingRewardType", "LeagueCategory", "RankingOrder",
  "LeagueType", "RewardItem_Warrior", "ItemCount_Warrior", "RewardItem_Magician", "ItemCount_Magician",
  "RewardItem_Assassin", "ItemCount_Assassin", "Script_Lang") VALUES
  (1, 1, 1, 1, 9, 1, 10007, 3, 10007, 3, 10007, 3, 740091), (2, 1, 1, 1, 8, 1, 10007, 2, 10007, 2, 10007, 2, 740092),
  (3, 1, 1, 1, 7, 1, 10007, 1, 10007, 1, 10007, 1, 740093),
  (4, 1, 6, 1, 0, 1, 14103, 1, 14103, 1, 14103, 1, 740094), (5, 1, 6, 1, 0, 2, 14103, 2, 14103, 2, 14103, 2, 740094),
  (6, 1, 7, 1, 0, 1, 14101, 1, 14101, 1, 14101, 1, 740094);

-- A new character's mailbox: the operator's welcome (the gift tab's kind,
-- attendance) and the event manager's present (an event letter, the account
-- tab's); Mira's letters come to the friend tab. The stand-in game server
-- writes them (data/Social/social.json).
INSERT INTO "Type_Mail" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color", "AccountType", "ExpireTime", "MailCharge")
  VALUES (4, 'MailEvent', 740101, 'MailEvent', 'FFFFFF', 2, 0, 0);
INSERT INTO "System_MailForm" ("ID", "MailType", "Icon", "SenderName_Lang", "TitleScript_Lang", "Script_Lang") VALUES
  (4, 4, 'Icon_GM', 740102, 740103, 740104);
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (740101, '이벤트'), (740102, '이벤트 관리자'), (740103, '첫 접속 선물'), (740104, '첫 접속을 기념하는 선물입니다.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (740101, 'Event'), (740102, 'The event manager'), (740103, 'A first visit''s present'),
  (740104, 'A present for the first visit.');

-- The stone desert's quest line in three chapters: each quest handed in
-- plays its chapter's title over the field.
UPDATE "Quest" SET "ChapterNumber" = 1, "ChapterName_Lang" = 740111 WHERE "ID" = 100101;
UPDATE "Quest" SET "ChapterNumber" = 2, "ChapterName_Lang" = 740112 WHERE "ID" = 100102;
UPDATE "Quest" SET "ChapterNumber" = 3, "ChapterName_Lang" = 740113 WHERE "ID" = 100103;
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (740111, '관문의 부탁'), (740112, '마른 우물'), (740113, '사막을 굽어보며');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (740111, 'The gate''s request'), (740112, 'The dry well'), (740113, 'Over the desert');

-- The stone desert's entrance area gives its card to those who clear it on
-- the normal difficulty: the adventure map shows it, enlarged on a touch.
INSERT INTO "Reward_Area" ("ID", "OpenFieldID", "MapArea", "Difficulty", "Card_Warrior", "Item_Warrior",
  "Card_Magician", "Item_Magician", "Card_Assassin", "Item_Assassin") VALUES
  (1, 1001, 1001, 1, 5502, 14302, 5502, 14302, 5502, 14302);

-- A traveller by the cave, who has a word for whoever walks up to her (an
-- NPC of the environment: one of her two lines, by chance).
INSERT INTO "Npc" ("ID", "DevName", "NPCName_Lang", "SubName_Lang", "NPCType", "OpenFiedID", "PrefabFolder",
  "Prefab", "Scale", "WalkSpeed", "RunSpeed", "Icon", "Event_ScriptID1", "Event_ScriptID2") VALUES
  (2004, 'Traveller_Sela', 740121, 740122, 7, 1001, 'Npc', 'Npc_Gate', 1.0, 1.5, 3.0, 'Face_Npc_Sela', 740131, 740132);
INSERT INTO "Event_Script" ("ID", "EventDevName", "SpeakerNPC", "ScriptPhase", "Script_Lang", "ButtonType",
  "ScriptType", "Animation") VALUES
  (740131, 'sela_line1', 2004, 1, 740133, 0, 0, 'World_UI_Idle'),
  (740132, 'sela_line2', 2004, 1, 740134, 0, 0, 'World_UI_Idle');
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (740121, '여행자 셀라'), (740122, '떠돌이'), (740133, '동굴의 고블린들은 밤이 되면 더 사나워진대요.'),
  (740134, '사막의 바람이 오늘은 유난히 차네요.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (740121, 'Sela the Traveller'), (740122, 'Wanderer'), (740133, 'They say the goblins in the cave grow wilder at night.'),
  (740134, 'The desert wind is unusually cold today.');

-- The keepers' and the traveller's clips are the gate NPCs' ("NPC_Gate_...").
UPDATE "Npc" SET "AnimationFolder" = 'Npc', "AnimationName" = 'NPC_Gate' WHERE "ID" IN (50001, 50002, 50003, 50004, 2004);
UPDATE "Npc" SET "FieldName_Lang" = "NPCName_Lang" WHERE "ID" = 2004;

-- The titles of the mission pages: the sequence's chapter and each month's.
INSERT INTO "Type_MissionDetail" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (8, 'Chapter01', 740201, 'Chapter01', 'FFFFFF'),
  (23, 'JanuaryMission', 740211, 'JanuaryMission', 'FFFFFF'),
  (24, 'FebruaryMission', 740212, 'FebruaryMission', 'FFFFFF'),
  (25, 'MarchMission', 740213, 'MarchMission', 'FFFFFF'),
  (26, 'AprilMission', 740214, 'AprilMission', 'FFFFFF'),
  (27, 'MayMission', 740215, 'MayMission', 'FFFFFF'),
  (28, 'JuneMission', 740216, 'JuneMission', 'FFFFFF'),
  (29, 'JulyMission', 740217, 'JulyMission', 'FFFFFF'),
  (30, 'AugustMission', 740218, 'AugustMission', 'FFFFFF'),
  (31, 'SeptemberMission', 740219, 'SeptemberMission', 'FFFFFF'),
  (32, 'OctoberMission', 740220, 'OctoberMission', 'FFFFFF'),
  (33, 'NovemberMission', 740221, 'NovemberMission', 'FFFFFF'),
  (34, 'DecemberMission', 740222, 'DecemberMission', 'FFFFFF');
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (740201, '1장'), (740211, '1월의 미션'), (740212, '2월의 미션'), (740213, '3월의 미션'), (740214, '4월의 미션'), (740215, '5월의 미션'), (740216, '6월의 미션'), (740217, '7월의 미션'), (740218, '8월의 미션'), (740219, '9월의 미션'), (740220, '10월의 미션'), (740221, '11월의 미션'), (740222, '12월의 미션');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (740201, 'Chapter 1'), (740211, 'January''s mission'), (740212, 'February''s mission'), (740213, 'March''s mission'), (740214, 'April''s mission'), (740215, 'May''s mission'), (740216, 'June''s mission'), (740217, 'July''s mission'), (740218, 'August''s mission'), (740219, 'September''s mission'), (740220, 'October''s mission'), (740221, 'November''s mission'), (740222, 'December''s mission');
