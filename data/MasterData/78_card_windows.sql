-- Captions of the card windows: the card zoom's buttons, the card storage's
-- toggles, auto build and slot button, the growth tabs' guides and buttons,
-- their result pop-ups, and the card maker's two kinds.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (7001, 'Card_Zoom_Enchant', 'Card_Zoom_Enchant', 7001),
  (7002, 'Card_Zoom_ExtractHoly', 'Card_Zoom_ExtractHoly', 7002),
  (7003, 'Card_Zoom_ExtractDark', 'Card_Zoom_ExtractDark', 7003),
  (7004, 'Card_Zoom_Sell', 'Card_Zoom_Sell', 7004),
  (7008, 'Card_Zoom_Multiply', 'Card_Zoom_Multiply', 7008),
  (7009, 'Card_Zoom_Awaken', 'Card_Zoom_Awaken', 7009),
  (9004, 'Card_CardInfo_Equip', 'Card_CardInfo_Equip', 9004),
  (10105, 'Card_Inventory_AutoMake', 'Card_Inventory_AutoMake', 10105),
  (10201, 'Card_Multiply_SelectGuide', 'Card_Multiply_SelectGuide', 10201),
  (10209, 'Card_Multiply_UsableCard', 'Card_Multiply_UsableCard', 10209),
  (10301, 'Card_Awaken_SelectGuide', 'Card_Awaken_SelectGuide', 10301),
  (10312, 'Card_Awaken_UsableCard', 'Card_Awaken_UsableCard', 10312),
  (10401, 'Card_ExtractHoly_SelectGuide', 'Card_ExtractHoly_SelectGuide', 10401),
  (10707, 'Card_Enchant_MaterialUse', 'Card_Enchant_MaterialUse', 10707),
  (10715, 'Card_Enchant_Res_Confirm', 'Card_Enchant_Res_Confirm', 10715),
  (10808, 'Card_Making_MakingOnly', 'Card_Making_MakingOnly', 10808),
  (10810, 'Card_Making_MakingAble', 'Card_Making_MakingAble', 10810),
  (9000148, 'Card_ExtractHoly_Res_Title', 'Card_ExtractHoly_Res_Title', 9000148),
  (9000177, 'Card_Enchant_EnchantTitle', 'Card_Enchant_EnchantTitle', 9000177),
  (9000210, 'Card_Enchant_Res_ReinforceExplain', 'Card_Enchant_Res_ReinforceExplain', 9000210),
  (9000217, 'Card_Enchant_ItemShortage', 'Card_Enchant_ItemShortage', 9000217);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (7001, '강화'),
  (7002, '신석 추출'),
  (7003, '암흑석 추출'),
  (7004, '판매'),
  (7008, '합성'),
  (7009, '각성'),
  (9004, '덱 넣기·빼기'),
  (10105, '자동 구성'),
  (10201, '합성할 카드 두 장을 선택하세요.'),
  (10209, '합성 가능'),
  (10301, '각성할 카드를 선택하세요.'),
  (10312, '각성 가능'),
  (10401, '신석을 추출할 카드를 선택하세요.'),
  (10707, '보조 재료 사용'),
  (10715, '뒤로 가기를 누르면 닫힙니다.'),
  (10808, '특별 제작'),
  (10810, '일반 제작'),
  (9000148, '신석 추출'),
  (9000177, '카드 강화'),
  (9000210, '강화한 카드는 효과가 강해집니다.'),
  (9000217, '재료 구매');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (7001, 'Enchant'),
  (7002, 'Holy stone'),
  (7003, 'Dark stones'),
  (7004, 'Sell'),
  (7008, 'Synthesise'),
  (7009, 'Awaken'),
  (9004, 'Deck in/out'),
  (10105, 'Auto build'),
  (10201, 'Choose two cards to synthesise.'),
  (10209, 'Can synthesise'),
  (10301, 'Choose a card to awaken.'),
  (10312, 'Can awaken'),
  (10401, 'Choose a card to extract a holy stone from.'),
  (10707, 'Extra material'),
  (10715, 'Press back to close.'),
  (10808, 'Special'),
  (10810, 'General'),
  (9000148, 'Holy stone extraction'),
  (9000177, 'Card enchantment'),
  (9000210, 'An enchanted card''s effects grow stronger.'),
  (9000217, 'Buy materials');

-- Captions of the information book: its monster book tab and the monster
-- book's three ways to a monster.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (90305, 'EntryStage_MonsterBook_FindMonster', 'EntryStage_MonsterBook_FindMonster', 90305),
  (190001, 'Book_MenuBar_MonsterBook', 'Book_MenuBar_MonsterBook', 190001),
  (190011, 'Book_MonsterBook_Main_JustBattle', 'Book_MonsterBook_Main_JustBattle', 190011),
  (190025, 'Book_MonsterBook_Main_MoveBattle', 'Book_MonsterBook_Main_MoveBattle', 190025);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (90305, '찾아가기'),
  (190001, '몬스터 도감'),
  (190011, '바로 전투'),
  (190025, '가서 도전');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (90305, 'Find it'),
  (190001, 'Monster book'),
  (190011, 'Fight now'),
  (190025, 'Go and fight');
