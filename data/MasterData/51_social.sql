-- Social: the kinds of mail and the form of a player's mail, the military rank
-- ladder (the stand-in game server's data/Social/social.json holds the same
-- caps and points), guild levels, marks and positions, and the interface texts
-- of the mail, friend, guild and military-rank windows.

-- Gold as an item (an attachment of gold is shown and summed as item 1).
INSERT INTO "Item" ("ID", "ItemDevName", "ItemName_Lang", "Category", "Stackable", "Icon") VALUES
  (1, 'Gold', 51004, 14, 1, 'Item_Gold');

INSERT INTO "Type_Mail" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color", "AccountType", "ExpireTime", "MailCharge") VALUES
  (1, 'Attendance', 51001, 'Attendance', 'FFFFFF', 1, 0, 0),
  (11, 'FriendMail', 51002, 'FriendMail', 'FFFFFF', 3, 0, 100),
  (14, 'Mission', 51003, 'Mission', 'FFFFFF', 1, 0, 0);

INSERT INTO "System_MailForm" ("ID", "MailType", "Icon", "SenderName_Lang", "TitleScript_Lang", "Script_Lang") VALUES
  (1, 11, '', 51010, 51011, 51012),
  (2, 1, 'Icon_GM', 51013, 51014, 51015),
  (3, 14, 'Icon_GM', 51013, 51016, 51015);

INSERT INTO "Type_MilitaryRank" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (1, 'Recruit', 51021, 'Recruit', 'FFFFFF'),
  (2, 'Private', 51022, 'Private', 'FFFFFF'),
  (3, 'Corporal', 51023, 'Corporal', 'FFFFFF'),
  (4, 'Sergeant', 51024, 'Sergeant', 'FFFFFF'),
  (5, 'Lieutenant', 51025, 'Lieutenant', 'FFFFFF');

INSERT INTO "MilitaryRank" ("ID", "MilitaryRankName", "RankOrder", "MaxGrade", "RequirePoint", "SpellID", "Script_Lang", "Icon") VALUES
  (1, 1, 1, 2, 10, 0, 51031, 'MilitaryRank_1'),
  (2, 2, 2, 4, 20, 0, 51031, 'MilitaryRank_2'),
  (3, 3, 3, 6, 30, 0, 51031, 'MilitaryRank_3'),
  (4, 4, 4, 8, 40, 0, 51031, 'MilitaryRank_4'),
  (5, 5, 5, 10, 50, 0, 51031, 'MilitaryRank_5');

INSERT INTO "Guild_EXP" ("ID", "Level", "RequirePoint", "GuildMemberMax", "GuildPointMax", "RequireGold", "GuildLevelPoint") VALUES
  (1, 1, 0, 20, 1000, 300, 0),
  (2, 2, 1000, 25, 3000, 0, 1000);

INSERT INTO "Type_GuildMark" ("ID", "DevName", "Name_Lang", "Name_Ref", "GuildMark", "Color", "ChangePrice") VALUES
  (1, 'Sword', 51041, 'Sword', 'GuildMark_Sword', 'FFFFFF', 50),
  (2, 'Shield', 51042, 'Shield', 'GuildMark_Shield', 'FFFFFF', 50),
  (3, 'Star', 51043, 'Star', 'GuildMark_Star', 'FFFFFF', 80);

INSERT INTO "Type_GuildPosition" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (1, 'GuildMaster', 51051, 'GuildMaster', 'FFD278'),
  (2, 'GuildViceMaster', 51052, 'GuildViceMaster', '5AC8FF'),
  (3, 'GuildMember', 51053, 'GuildMember', 'FFFFFF');

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (51001, '출석'), (51002, '친구 우편'), (51003, '미션'), (51004, '골드'),
  (51010, '친구'), (51011, '친구의 우편'), (51012, '{0} {1}개'),
  (51013, '운영자'), (51014, '출석 보상'), (51015, '{0} {1}개를 보내드립니다.'), (51016, '미션 보상'),
  (51021, '훈련병'), (51022, '이병'), (51023, '상병'), (51024, '병장'), (51025, '소위'),
  (51031, '능력치를 모두 올리면 다음 계급으로 진급합니다.'),
  (51041, '검'), (51042, '방패'), (51043, '별'),
  (51051, '길드장'), (51052, '부길드장'), (51053, '길드원');

INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (51001, 'Attendance'), (51002, 'Friend mail'), (51003, 'Mission'), (51004, 'Gold'),
  (51010, 'Friend'), (51011, 'A letter from a friend'), (51012, '{0} x{1}'),
  (51013, 'Game master'), (51014, 'Attendance reward'), (51015, 'Here are {0} x{1}.'), (51016, 'Mission reward'),
  (51021, 'Recruit'), (51022, 'Private'), (51023, 'Corporal'), (51024, 'Sergeant'), (51025, 'Lieutenant'),
  (51031, 'Raise every ability to be promoted to the next rank.'),
  (51041, 'Sword'), (51042, 'Shield'), (51043, 'Star'),
  (51051, 'Guild master'), (51052, 'Vice master'), (51053, 'Member');

INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (100229, 'Party_Social_NoUser_PopUp', 'Party_Social_NoUser_PopUp', 100229),
  (100230, 'Party_Social_NoSearch_PopUp', 'Party_Social_NoSearch_PopUp', 100230),
  (100231, 'Party_Social_FriendRequest_PopUp', 'Party_Social_FriendRequest_PopUp', 100231),
  (100235, 'Party_Social_AcceptFriend_PopUp', 'Party_Social_AcceptFriend_PopUp', 100235),
  (100240, 'Party_Social_MedalSendMax_PopUp', 'Party_Social_MedalSendMax_PopUp', 100240),
  (100241, 'Party_Social_AlreadyRequested_PopUp', 'Party_Social_AlreadyRequested_PopUp', 100241),
  (130103, 'Guild_PopUp_CreationComplete', 'Guild_PopUp_CreationComplete', 130103),
  (131210, 'Guild_CreationInfo_CreationConditionInfo', 'Guild_CreationInfo_CreationConditionInfo', 131210),
  (131213, 'Guild_CreationInfo_LevelShortagePopUp_Text', 'Guild_CreationInfo_LevelShortagePopUp_Text', 131213),
  (140210, 'MilitaryRank_RankReinforcePopUp_Contents', 'MilitaryRank_RankReinforcePopUp_Contents', 140210),
  (180001, 'Mail_Menu_GiftMail', 'Mail_Menu_GiftMail', 180001),
  (180002, 'Mail_Menu_FriendMail', 'Mail_Menu_FriendMail', 180002),
  (180003, 'Mail_Menu_AccountMail', 'Mail_Menu_AccountMail', 180003),
  (180006, 'Mail_GiftMailCount', 'Mail_GiftMailCount', 180006),
  (180009, 'Mail_TimeInfinite', 'Mail_TimeInfinite', 180009),
  (180028, 'Mail_PopUp_MailDelete', 'Mail_PopUp_MailDelete', 180028),
  (180031, 'Mail_PopUp_MailFull', 'Mail_PopUp_MailFull', 180031),
  (180034, 'Mail_PopUp_SendMail', 'Mail_PopUp_SendMail', 180034),
  (180036, 'Mail_PopUp_ShortageGold', 'Mail_PopUp_ShortageGold', 180036),
  (180037, 'Mail_PopUp_NoUser', 'Mail_PopUp_NoUser', 180037),
  (180044, 'Mail_PopUp_AlreadyReceive', 'Mail_PopUp_AlreadyReceive', 180044),
  (180055, 'Mail_FreeSendCount', 'Mail_FreeSendCount', 180055),
  (9001207, 'TopBar_ContentsName_Mail', 'TopBar_ContentsName_Mail', 9001207);

INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (100229, '해당 유저가 없습니다.'), (100230, '자신의 캐릭터는 검색할 수 없습니다.'),
  (100231, '친구 요청을 보냈습니다.'), (100235, '친구가 되었습니다.'), (100240, '더 이상 메달을 보낼 수 없습니다.'), (100241, '이미 친구 요청을 보냈습니다.'),
  (130103, '길드가 창설되었습니다.'), (131210, '길드 창설에는 {0} 골드가 필요합니다.'),
  (131213, '15레벨부터 길드를 만들 수 있습니다.'),
  (140210, '{0} 포인트로 능력치를 올리시겠습니까?'),
  (180001, '선물함'), (180002, '친구 우편'), (180003, '계정 우편'), (180006, ' ({0}/{1})'), (180009, '무제한'),
  (180028, '우편을 삭제하시겠습니까?'), (180031, '받을 수 있는 우편이 없습니다.'), (180034, '우편을 보냈습니다.'),
  (180036, '골드가 부족합니다.'), (180037, '존재하지 않는 유저입니다.'), (180044, '이미 받은 우편입니다.'),
  (180055, '무료 발송 {0}/{1}'), (9001207, '우편함');

INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (100229, 'No such player.'), (100230, 'You cannot search for your own character.'),
  (100231, 'Friend request sent.'), (100235, 'You are friends now.'), (100240, 'You cannot send more medals.'), (100241, 'You have already asked.'),
  (130103, 'Your guild has been founded.'), (131210, 'Founding a guild costs {0} gold.'),
  (131213, 'Guilds can be founded from level 15.'),
  (140210, 'Raise the ability for {0} points?'),
  (180001, 'Gifts'), (180002, 'Friend mail'), (180003, 'Account mail'), (180006, ' ({0}/{1})'), (180009, 'No limit'),
  (180028, 'Delete this mail?'), (180031, 'No mail to take.'), (180034, 'Your mail has been sent.'),
  (180036, 'Not enough gold.'), (180037, 'No such player.'), (180044, 'Already taken.'),
  (180055, 'Free mails {0}/{1}'), (9001207, 'Mailbox');

-- The refusal of a friend request to a friend, told by its error message.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (1000194, 'Error_Msn_AlreadyFriend', 'Error_Msn_AlreadyFriend', 1000194);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES (1000194, '이미 친구입니다.');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES (1000194, 'You are friends already.');
INSERT INTO "System_ErrorMessage" ("ID", "ErrorCode", "StringID", "WindowType") VALUES
  (1300, 'Msn_AlreadyFriend', 1000194, 1);
