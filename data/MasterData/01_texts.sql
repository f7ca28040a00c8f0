-- Content texts (names and descriptions of the rows below) and interface texts,
-- in Korean and English.

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (10001, '전사'), (10002, '마법사'), (10003, '암살자'),
  (10011, '강인한 육체로 최전선에서 싸우는 전사입니다.'),
  (10012, '원소의 힘을 다루는 마법사입니다.'),
  (10013, '그림자 속에서 급소를 노리는 암살자입니다.'),
  (10021, '마법'), (10022, '분노'), (10023, '수호'), (10024, '흐름'), (10025, '표현'), (10026, '언령'),
  (10027, '책략'), (10028, '기습'), (10029, '무술'),
  (11001, '돌의 사막'), (11002, '지하 수로'),
  (11011, '모래 바람이 부는 첫 번째 들판입니다.'),
  (12001, '경비병 한스'), (12002, '상인 미라'), (12011, '마을 경비'), (12012, '잡화 상인'),
  (13001, '고블린'), (13002, '바위 골렘'),
  (14001, '낡은 검'), (14002, '견습 지팡이'), (14003, '단검'), (14004, '회복 물약'),
  (15001, '강타'), (15002, '화염구'), (15003, '그림자 베기');

INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (10001, 'Warrior'), (10002, 'Magician'), (10003, 'Assassin'),
  (10011, 'A warrior who fights on the front line with a tough body.'),
  (10012, 'A magician who commands the power of the elements.'),
  (10013, 'An assassin who strikes at weak points from the shadows.'),
  (10021, 'Magic'), (10022, 'Rage'), (10023, 'Aegis'), (10024, 'Stream'), (10025, 'Express'), (10026, 'Words'),
  (10027, 'Scheme'), (10028, 'Sudden Attack'), (10029, 'Martial Arts'),
  (11001, 'Stone Desert'), (11002, 'Underground'),
  (11011, 'The first field, swept by sand winds.'),
  (12001, 'Guard Hans'), (12002, 'Merchant Mira'), (12011, 'Town Guard'), (12012, 'General Goods'),
  (13001, 'Goblin'), (13002, 'Rock Golem'),
  (14001, 'Old Sword'), (14002, 'Apprentice Staff'), (14003, 'Dagger'), (14004, 'Healing Potion'),
  (15001, 'Smash'), (15002, 'Fireball'), (15003, 'Shadow Slash');

-- Interface strings: the ids of Type_UIGameString, the texts by language.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (15, 'Confirm', 'Confirm', 15),
  (16, 'Cancel', 'Cancel', 16),
  (260001, 'Character_Select', 'Character_Select', 260001),
  (260002, 'Character_Create', 'Character_Create', 260002),
  (260003, 'Character_GameStart', 'Character_GameStart', 260003),
  (260011, 'Character_PopUp_InputName', 'Character_PopUp_InputName', 260011),
  (260012, 'Character_PopUp_IDInputRule', 'Character_PopUp_IDInputRule', 260012),
  (260013, 'Character_PopUp_WrongName', 'Character_PopUp_WrongName', 260013),
  (260014, 'Character_PopUp_AlreadyName', 'Character_PopUp_AlreadyName', 260014),
  (260016, 'Character_PopUp_FullCharacter', 'Character_PopUp_FullCharacter', 260016);

INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (15, '확인'), (16, '취소'),
  (260001, '캐릭터 선택'), (260002, '캐릭터 생성'), (260003, '게임 시작'),
  (260011, '이름을 입력하세요'),
  (260012, '이름은 2~8자의 한글, 영문, 숫자만 사용할 수 있습니다.'),
  (260013, '사용할 수 없는 이름입니다.'),
  (260014, '이미 사용 중인 이름입니다.'),
  (260016, '캐릭터 슬롯이 가득 찼습니다.');

INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (15, 'OK'), (16, 'Cancel'),
  (260001, 'Select Character'), (260002, 'Create Character'), (260003, 'Start Game'),
  (260011, 'Enter a name'),
  (260012, 'Names are 2 to 8 Korean or Latin letters or digits.'),
  (260013, 'This name cannot be used.'),
  (260014, 'This name is already in use.'),
  (260016, 'All character slots are in use.');

-- The patch page's download guide.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (270001, 'Loading_Resources_DawnLoadGuide', 'Loading_Resources_DawnLoadGuide', 270001);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES (270001, '게임에 필요한 리소스를 받고 있습니다.');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES (270001, 'Downloading the resources of the game.');
