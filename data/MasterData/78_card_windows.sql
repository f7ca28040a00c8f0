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

-- The hand's combo banner: a run of cards of one school (1 to 10 in a row)
-- names what the run gives, in three steps by its length.
INSERT INTO "Spell_Combo" ("ID", "CardSchool", "ComboCount", "ComboEffectScript_Lang", "ComboEffect") VALUES
  (101, 1, 1, 754001, 1), (102, 1, 2, 754001, 1), (103, 1, 3, 754001, 1), (104, 1, 4, 754002, 2), (105, 1, 5, 754002, 2),
  (106, 1, 6, 754002, 2), (107, 1, 7, 754003, 3), (108, 1, 8, 754003, 3), (109, 1, 9, 754003, 3), (110, 1, 10, 754003, 3),
  (201, 2, 1, 754004, 1), (202, 2, 2, 754004, 1), (203, 2, 3, 754004, 1), (204, 2, 4, 754005, 2), (205, 2, 5, 754005, 2),
  (206, 2, 6, 754005, 2), (207, 2, 7, 754006, 3), (208, 2, 8, 754006, 3), (209, 2, 9, 754006, 3), (210, 2, 10, 754006, 3),
  (301, 3, 1, 754007, 1), (302, 3, 2, 754007, 1), (303, 3, 3, 754007, 1), (304, 3, 4, 754008, 2), (305, 3, 5, 754008, 2),
  (306, 3, 6, 754008, 2), (307, 3, 7, 754009, 3), (308, 3, 8, 754009, 3), (309, 3, 9, 754009, 3), (310, 3, 10, 754009, 3),
  (401, 4, 1, 754010, 1), (402, 4, 2, 754010, 1), (403, 4, 3, 754010, 1), (404, 4, 4, 754011, 2), (405, 4, 5, 754011, 2),
  (406, 4, 6, 754011, 2), (407, 4, 7, 754012, 3), (408, 4, 8, 754012, 3), (409, 4, 9, 754012, 3), (410, 4, 10, 754012, 3),
  (501, 5, 1, 754013, 1), (502, 5, 2, 754013, 1), (503, 5, 3, 754013, 1), (504, 5, 4, 754014, 2), (505, 5, 5, 754014, 2),
  (506, 5, 6, 754014, 2), (507, 5, 7, 754015, 3), (508, 5, 8, 754015, 3), (509, 5, 9, 754015, 3), (510, 5, 10, 754015, 3),
  (601, 6, 1, 754016, 1), (602, 6, 2, 754016, 1), (603, 6, 3, 754016, 1), (604, 6, 4, 754017, 2), (605, 6, 5, 754017, 2),
  (606, 6, 6, 754017, 2), (607, 6, 7, 754018, 3), (608, 6, 8, 754018, 3), (609, 6, 9, 754018, 3), (610, 6, 10, 754018, 3);
INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (754001, '연속 공격: 다음 카드의 위력이 조금 오릅니다.'),
  (754002, '거센 연속 공격: 다음 카드의 위력이 오릅니다.'),
  (754003, '멈추지 않는 연속 공격: 다음 카드의 위력이 크게 오릅니다.'),
  (754004, '불씨 연계: 불 카드의 피해가 조금 오릅니다.'),
  (754005, '화염 연계: 불 카드의 피해가 오릅니다.'),
  (754006, '업화 연계: 불 카드의 피해가 크게 오릅니다.'),
  (754007, '물결 연계: 받는 피해가 조금 줄어듭니다.'),
  (754008, '파도 연계: 받는 피해가 줄어듭니다.'),
  (754009, '해일 연계: 받는 피해가 크게 줄어듭니다.'),
  (754010, '새싹 연계: HP가 조금 회복됩니다.'),
  (754011, '수풀 연계: HP가 회복됩니다.'),
  (754012, '세계수 연계: HP가 크게 회복됩니다.'),
  (754013, '빛 연계: MP가 조금 빨리 찹니다.'),
  (754014, '광휘 연계: MP가 빨리 찹니다.'),
  (754015, '성광 연계: MP가 아주 빨리 찹니다.'),
  (754016, '그림자 연계: 치명타 확률이 조금 오릅니다.'),
  (754017, '어둠 연계: 치명타 확률이 오릅니다.'),
  (754018, '심연 연계: 치명타 확률이 크게 오릅니다.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (754001, 'Chain: the next card hits a little harder.'),
  (754002, 'Strong chain: the next card hits harder.'),
  (754003, 'Unbroken chain: the next card hits much harder.'),
  (754004, 'Ember chain: fire cards deal a little more damage.'),
  (754005, 'Flame chain: fire cards deal more damage.'),
  (754006, 'Inferno chain: fire cards deal much more damage.'),
  (754007, 'Ripple chain: damage taken drops a little.'),
  (754008, 'Wave chain: damage taken drops.'),
  (754009, 'Tidal chain: damage taken drops sharply.'),
  (754010, 'Sprout chain: a little HP comes back.'),
  (754011, 'Grove chain: HP comes back.'),
  (754012, 'World-tree chain: much HP comes back.'),
  (754013, 'Light chain: MP fills a little faster.'),
  (754014, 'Radiance chain: MP fills faster.'),
  (754015, 'Holy light chain: MP fills much faster.'),
  (754016, 'Shadow chain: critical chance rises a little.'),
  (754017, 'Dark chain: critical chance rises.'),
  (754018, 'Abyss chain: critical chance rises sharply.');

-- The price of a revival in a fight, in crystals: the first of a stage, the
-- second and the third (the death window shows it beside what the player holds).
UPDATE "Field" SET "RevivePriceType01" = 2, "RevivePriceCount01" = 10, "RevivePriceType02" = 2,
  "RevivePriceCount02" = 20, "RevivePriceType03" = 2, "RevivePriceCount03" = 30
  WHERE "FieldType" IN (2, 3, 4, 9);
