-- Chat: the channels and line kinds with their colours, the emoticons with
-- their pictures, and the chat window's interface texts.

INSERT INTO "Type_Chat" ("ID", "DevName", "Name_Lang", "Name_Ref", "Color") VALUES
  (1, 'Normal', 23001, 'Normal', 'FFFFFF'),
  (2, 'Whisper', 23002, 'Whisper', 'F08CF0'),
  (3, 'Party', 23003, 'Party', '5AC8FF'),
  (4, 'Guild', 23004, 'Guild', '78F078'),
  (5, 'Battle', 23005, 'Battle', 'FFB43C'),
  (6, 'System', 23006, 'System', 'FFE650'),
  (7, 'User', 0, 'User', '8CDCFF'),
  (8, 'Enemy', 0, 'Enemy', 'FF6E5A'),
  (9, 'Friend', 0, 'Friend', '78F078'),
  (10, 'Spell', 0, 'Spell', 'FFD278'),
  (11, 'Buff', 0, 'Buff', '64E664'),
  (12, 'Debuff', 0, 'Debuff', 'E65050'),
  (13, 'Who', 0, 'Who', '5AC8FF'),
  (16, 'Notice', 23016, 'Notice', 'FFE650'),
  (17, 'Tip', 23017, 'Tip', 'B4E6FF'),
  (18, 'Event', 23018, 'Event', 'FFC8F0'),
  (19, 'Error', 23019, 'Error', 'FF5050');

INSERT INTO "Type_ChatEmoticon" ("ID", "DevName", "Name_Lang", "Name_Ref", "CardIcon", "Color") VALUES
  (1, 'Smile', 23101, 'Smile', 'Emoticon_Smile', 'FFFFFF'),
  (2, 'Cry', 23102, 'Cry', 'Emoticon_Cry', 'FFFFFF'),
  (3, 'Shame', 23103, 'Shame', 'Emoticon_Shame', 'FFFFFF'),
  (4, 'Strong', 23104, 'Strong', 'Emoticon_Strong', 'FFFFFF'),
  (5, 'Hope', 23105, 'Hope', 'Emoticon_Hope', 'FFFFFF'),
  (6, 'Wink', 23106, 'Wink', 'Emoticon_Wink', 'FFFFFF'),
  (7, 'Lovely', 23107, 'Lovely', 'Emoticon_Lovely', 'FFFFFF'),
  (8, 'Surprise', 23108, 'Surprise', 'Emoticon_Surprise', 'FFFFFF'),
  (9, 'love', 23109, 'love', 'Emoticon_love', 'FFFFFF'),
  (10, 'Opposition', 23110, 'Opposition', 'Emoticon_Opposition', 'FFFFFF'),
  (11, 'GoodBye', 23111, 'GoodBye', 'Emoticon_GoodBye', 'FFFFFF'),
  (12, 'Curious', 23112, 'Curious', 'Emoticon_Curious', 'FFFFFF'),
  (13, 'Outcry', 23113, 'Outcry', 'Emoticon_Outcry', 'FFFFFF');

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (23001, '일반'), (23002, '귓속말'), (23003, '파티'), (23004, '길드'), (23005, '전투'), (23006, '시스템'),
  (23016, '공지'), (23017, '팁'), (23018, '이벤트'), (23019, '오류'),
  (23101, '웃음'), (23102, '울음'), (23103, '부끄럼'), (23104, '힘내'), (23105, '희망'), (23106, '윙크'),
  (23107, '사랑스러움'), (23108, '놀람'), (23109, '사랑'), (23110, '반대'), (23111, '안녕'), (23112, '궁금'),
  (23113, '외침');

INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (23001, 'Local'), (23002, 'Whisper'), (23003, 'Party'), (23004, 'Guild'), (23005, 'Battle'), (23006, 'System'),
  (23016, 'Notice'), (23017, 'Tip'), (23018, 'Event'), (23019, 'Error'),
  (23101, 'Smile'), (23102, 'Cry'), (23103, 'Shame'), (23104, 'Strong'), (23105, 'Hope'), (23106, 'Wink'),
  (23107, 'Lovely'), (23108, 'Surprise'), (23109, 'Love'), (23110, 'No way'), (23111, 'Goodbye'), (23112, 'Curious'),
  (23113, 'Outcry');

INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (210017, 'ChatWindow_SysMsg_GiveDamage', 'ChatWindow_SysMsg_GiveDamage', 210017),
  (210018, 'ChatWindow_SysMsg_GiveCritical', 'ChatWindow_SysMsg_GiveCritical', 210018),
  (210020, 'ChatWindow_SysMsg_ReceiveDamage', 'ChatWindow_SysMsg_ReceiveDamage', 210020),
  (210021, 'ChatWindow_SysMsg_ReceiveCritical', 'ChatWindow_SysMsg_ReceiveCritical', 210021),
  (210022, 'ChatWindow_SysMsg_ReceiveDeBuff', 'ChatWindow_SysMsg_ReceiveDeBuff', 210022),
  (210023, 'ChatWindow_SysMsg_GiveBuff', 'ChatWindow_SysMsg_GiveBuff', 210023),
  (210030, 'ChatWindow_Popup_NoParty', 'ChatWindow_Popup_NoParty', 210030),
  (210031, 'ChatWindow_Popup_NoGuild', 'ChatWindow_Popup_NoGuild', 210031);

INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (210017, '{0}님이 {1}(으)로 {2}에게 {3}의 피해를 입혔습니다.'),
  (210018, '{0}님이 {1}(으)로 {2}에게 {3}의 치명적인 피해를 입혔습니다!'),
  (210020, '{0}님이 {1}의 {2}에 맞아 {3}의 피해를 입었습니다.'),
  (210021, '{0}님이 {1}의 {2}에 맞아 {3}의 치명적인 피해를 입었습니다!'),
  (210022, '{0}님이 {1}(으)로 {2} 상태가 되었습니다.'),
  (210023, '{0}님이 {1}(으)로 {2} 효과를 얻었습니다.'),
  (210030, '파티에 속해 있지 않습니다.'),
  (210031, '길드에 가입되어 있지 않습니다.');

INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (210017, '{0} dealt {3} damage to {2} with {1}.'),
  (210018, '{0} dealt {3} critical damage to {2} with {1}!'),
  (210020, '{0} took {3} damage from {1}''s {2}.'),
  (210021, '{0} took {3} critical damage from {1}''s {2}!'),
  (210022, '{0} is {2} by {1}.'),
  (210023, '{0} gained {2} from {1}.'),
  (210030, 'You are not in a party.'),
  (210031, 'You are not in a guild.');
