-- The day's missions (one or more of each category the mission windows show)
-- and the daily attendance calendar. The stand-in game server counts the
-- missions and grants the days (tools/standins/SampleWorld.cpp names these ids).

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (176001, '오늘의 출석'), (176002, '오늘 접속하세요.'), (176003, '골드 100'),
  (176011, '첫 번째 임무'), (176012, '퀘스트를 {0}개 완료하세요.'), (176013, '골드 200'),
  (176014, '두 번째 임무'), (176015, '골드 300'),
  (176021, '모험의 시작'), (176022, '{0}일 접속하세요.'), (176023, '골드 150'),
  (176024, '모험의 길'), (176025, '모험의 끝'),
  (176031, '이달의 출석'), (176032, '이번 달에 {0}일 접속하세요.'), (176033, '골드 250'),
  (176101, '회복 물약 1개'), (176102, '회복 물약 2개'), (176103, '회복 물약 3개'), (176104, '회복 물약 4개'),
  (176105, '회복 물약 5개'), (176106, '회복 물약 6개'), (176107, '회복 물약 10개');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (176001, 'Today''s attendance'), (176002, 'Log in today.'), (176003, '100 gold'),
  (176011, 'First task'), (176012, 'Finish {0} quest(s).'), (176013, '200 gold'),
  (176014, 'Second task'), (176015, '300 gold'),
  (176021, 'The adventure begins'), (176022, 'Log in on {0} day(s).'), (176023, '150 gold'),
  (176024, 'The adventure''s road'), (176025, 'The adventure''s end'),
  (176031, 'This month''s attendance'), (176032, 'Log in on {0} day(s) this month.'), (176033, '250 gold'),
  (176101, '1 healing potion'), (176102, '2 healing potions'), (176103, '3 healing potions'),
  (176104, '4 healing potions'), (176105, '5 healing potions'), (176106, '6 healing potions'),
  (176107, '10 healing potions');

-- MissionCondition: 58 days attended, 90 quests finished (their dialogues told).
INSERT INTO "Mission_Period" ("ID", "Category", "MissionDetail", "Weekday", "MissionOrder", "MissionIcon",
  "MissionDevName", "MissionName_Lang", "MissionScript_Lang", "MissionCondition", "MissionValue",
  "RewardItem_Warrior", "RewardCount_Warrior", "RewardItem_Magician", "RewardCount_Magician",
  "RewardItem_Assassin", "RewardCount_Assassin", "RewardContext_Warrior_Lang", "RewardContext_Magician_Lang",
  "RewardContext_Assassin_Lang", "Shortcut") VALUES
  (1101, 1, 1, 0, 1, 'Mission_Icon_Attend', 'm_daily_login', 176001, 176002, 58, 1,
   14004, 1, 14004, 1, 14004, 1, 176003, 176003, 176003, 0);

INSERT INTO "Mission_General" ("ID", "Category", "MissionDetail", "MissionOrder", "GroupID", "Grade",
  "MissionIcon", "MissionDevName", "MissionName_Lang", "MissionScript_Lang", "MissionCondition", "MissionValue",
  "UIValue", "RewardItem_Warrior", "RewardCount_Warrior", "RewardItem_Magician", "RewardCount_Magician",
  "RewardItem_Assassin", "RewardCount_Assassin", "RewardContext_Warrior_Lang", "RewardContext_Magician_Lang",
  "RewardContext_Assassin_Lang", "Shortcut") VALUES
  (1201, 2, 4, 1, 1, 1, 'Mission_Icon_Quest', 'm_quest_1', 176011, 176012, 90, 1, 0,
   14004, 1, 14004, 1, 14004, 1, 176013, 176013, 176013, 0),
  (1202, 2, 4, 2, 1, 2, 'Mission_Icon_Quest', 'm_quest_2', 176014, 176012, 90, 2, 0,
   14004, 2, 14004, 2, 14004, 2, 176015, 176015, 176015, 0);

-- The sequence's rows are numbered from 0: its last is the row count less one.
INSERT INTO "Mission_Sequential" ("ID", "Category", "MissionDetail", "MissionOrder", "MissionIcon",
  "MissionDevName", "MissionName_Lang", "MissionScript_Lang", "MissionCondition", "MissionValue",
  "RewardItem_Warrior", "RewardCount_Warrior", "RewardItem_Magician", "RewardCount_Magician",
  "RewardItem_Assassin", "RewardCount_Assassin", "RewardContext_Warrior_Lang", "RewardContext_Magician_Lang",
  "RewardContext_Assassin_Lang", "Shortcut") VALUES
  (0, 3, 8, 1, 'Mission_Icon_Chapter', 'm_chapter1_1', 176021, 176022, 58, 1,
   14004, 1, 14004, 1, 14004, 1, 176023, 176023, 176023, 0),
  (1, 3, 8, 2, 'Mission_Icon_Chapter', 'm_chapter1_2', 176024, 176022, 58, 2,
   14004, 1, 14004, 1, 14004, 1, 176023, 176023, 176023, 0),
  (2, 3, 8, 7, 'Mission_Icon_Chapter', 'm_chapter1_7', 176025, 176022, 58, 3,
   14004, 1, 14004, 1, 14004, 1, 176023, 176023, 176023, 0);

-- One mission a month (MissionDetail 23 January .. 34 December).
INSERT INTO "Mission_MonthlySequential" ("ID", "Category", "MissionDetail", "MissionOrder", "MissionIcon",
  "MissionDevName", "MissionName_Lang", "MissionScript_Lang", "MissionCondition", "MissionValue", "UIValue",
  "RewardItem_Warrior", "RewardCount_Warrior", "RewardItem_Magician", "RewardCount_Magician",
  "RewardItem_Assassin", "RewardCount_Assassin", "RewardContext_Warrior_Lang", "RewardContext_Magician_Lang",
  "RewardContext_Assassin_Lang", "Shortcut") VALUES
  (1401, 4, 23, 1, 'Mission_Icon_Month', 'm_month_01', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1402, 4, 24, 1, 'Mission_Icon_Month', 'm_month_02', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1403, 4, 25, 1, 'Mission_Icon_Month', 'm_month_03', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1404, 4, 26, 1, 'Mission_Icon_Month', 'm_month_04', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1405, 4, 27, 1, 'Mission_Icon_Month', 'm_month_05', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1406, 4, 28, 1, 'Mission_Icon_Month', 'm_month_06', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1407, 4, 29, 1, 'Mission_Icon_Month', 'm_month_07', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1408, 4, 30, 1, 'Mission_Icon_Month', 'm_month_08', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1409, 4, 31, 1, 'Mission_Icon_Month', 'm_month_09', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1410, 4, 32, 1, 'Mission_Icon_Month', 'm_month_10', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1411, 4, 33, 1, 'Mission_Icon_Month', 'm_month_11', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0),
  (1412, 4, 34, 1, 'Mission_Icon_Month', 'm_month_12', 176031, 176032, 58, 1, 0, 14004, 1, 14004, 1, 14004, 1, 176033, 176033, 176033, 0);

-- The attendance calendar (AttendanceType 1): a week, day 7 the big one.
INSERT INTO "Reward_Attendance" ("ID", "AttendanceType", "OrderValue", "RewardItem_Warrior", "ItemCount_Warrior",
  "RewardItem_Magician", "ItemCount_Magician", "RewardItem_Assassin", "ItemCount_Assassin", "Reward_Icon",
  "Script_Lang") VALUES
  (1, 1, 1, 14004, 1, 14004, 1, 14004, 1, '', 176101),
  (2, 1, 2, 14004, 2, 14004, 2, 14004, 2, '', 176102),
  (3, 1, 3, 14004, 3, 14004, 3, 14004, 3, '', 176103),
  (4, 1, 4, 14004, 4, 14004, 4, 14004, 4, '', 176104),
  (5, 1, 5, 14004, 5, 14004, 5, 14004, 5, '', 176105),
  (6, 1, 6, 14004, 6, 14004, 6, 14004, 6, '', 176106),
  (7, 1, 7, 14004, 10, 14004, 10, 14004, 10, '', 176107);

-- The texts of the attendance and mission windows.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (250001, 'Attendance_NormalTitle', 'Attendance_NormalTitle', 250001),
  (250003, 'Attendance_Date', 'Attendance_Date', 250003),
  (250004, 'Attendance_Notice', 'Attendance_Notice', 250004),
  (270008, 'Mission_PopUp_NoticeReward', 'Mission_PopUp_NoticeReward', 270008);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (250001, '출석 보상'), (250003, '{0}일'), (250004, '{0}일째 출석했습니다.'),
  (270008, '{0}을(를) 받았습니다.');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (250001, 'Attendance rewards'), (250003, 'Day {0}'), (250004, 'You have attended {0} day(s).'),
  (270008, 'You received {0}.');
