-- Captions of the social, mail, ranking, duel and arena windows' buttons and
-- guides: the texts their templates name (a caption's GUIKavraFont), none with
-- a placeholder.

INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (23, 'Accept', 'Accept', 23),
  (24, 'Reject', 'Reject', 24),
  (203, 'PartyMemberKick', 'PartyMemberKick', 203),
  (23025, 'Ranking_BTN_RiseReward', 'Ranking_BTN_RiseReward', 23025),
  (23026, 'Ranking_BTN_RankingReward', 'Ranking_BTN_RankingReward', 23026),
  (100105, 'Party_Social_Info', 'Party_Social_Info', 100105),
  (100107, 'Party_Social_Change', 'Party_Social_Change', 100107),
  (100110, 'Party_Social_FriendInvite', 'Party_Social_FriendInvite', 100110),
  (100111, 'Party_Social_PartyLeave', 'Party_Social_PartyLeave', 100111),
  (100112, 'Party_Social_PartyBreak', 'Party_Social_PartyBreak', 100112),
  (100201, 'Party_Social_GameFriends', 'Party_Social_GameFriends', 100201),
  (100217, 'Party_Social_Recommend', 'Party_Social_Recommend', 100217),
  (100218, 'Party_Social_SearchFriend', 'Party_Social_SearchFriend', 100218),
  (100219, 'Party_Social_Refresh', 'Party_Social_Refresh', 100219),
  (180010, 'Mail_AllRecieve', 'Mail_AllRecieve', 180010),
  (180012, 'Mail_AppendingReceive', 'Mail_AppendingReceive', 180012),
  (180013, 'Mail_Delete', 'Mail_Delete', 180013),
  (180017, 'Mail_Reply', 'Mail_Reply', 180017),
  (180025, 'Mail_SendMail_Guide', 'Mail_SendMail_Guide', 180025),
  (200003, 'Mode_Arena_BTN_League', 'Mode_Arena_BTN_League', 200003),
  (200004, 'Mode_Arena_BTN_Reward', 'Mode_Arena_BTN_Reward', 200004),
  (200019, 'Mode_Arena_Equip', 'Mode_Arena_Equip', 200019),
  (200030, 'Mode_Arena_BTN_Join', 'Mode_Arena_BTN_Join', 200030),
  (202001, 'Mode_Duel_Propose', 'Mode_Duel_Propose', 202001),
  (202002, 'Mode_Duel_ReadyGuide', 'Mode_Duel_ReadyGuide', 202002);

INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (23, '수락'), (24, '거절'), (203, '내보내기'),
  (23025, '상승 보상'), (23026, '순위 보상'),
  (100105, '정보'), (100107, '파티장 위임'), (100110, '친구 초대'), (100111, '파티 나가기'),
  (100112, '파티 해산'),
  (100201, '친구'), (100217, '추천'), (100218, '검색'), (100219, '새로 고침'),
  (180010, '모두 받기'), (180012, '받기'), (180013, '삭제'), (180017, '답장'),
  (180025, '받는 사람의 이름'),
  (200003, '리그'), (200004, '순위 보상'), (200019, '장비'), (200030, '입장'),
  (202001, '결투 신청'), (202002, '장비를 살펴보고 결투를 신청하세요.');

INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (23, 'Accept'), (24, 'Decline'), (203, 'Remove'),
  (23025, 'Rise reward'), (23026, 'Rank reward'),
  (100105, 'Info'), (100107, 'Make leader'), (100110, 'Invite a friend'), (100111, 'Leave party'),
  (100112, 'Break up'),
  (100201, 'Friends'), (100217, 'Suggested'), (100218, 'Search'), (100219, 'Refresh'),
  (180010, 'Take all'), (180012, 'Take'), (180013, 'Delete'), (180017, 'Reply'),
  (180025, 'Recipient''s name'),
  (200003, 'Leagues'), (200004, 'Rank rewards'), (200019, 'Gear'), (200030, 'Enter'),
  (202001, 'Challenge'), (202002, 'Look over the gear, then send your challenge.');
