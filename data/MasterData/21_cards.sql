-- More cards for the sample decks: per class a defence and a special card, and
-- one card any class may play. Each card is its own group; the scores rank
-- them for the automatic deck build.

INSERT INTO "Card" ("ID", "CardDevName", "CardName_Lang", "GroupId", "Job", "CardRare", "CardIllust", "CardLevel",
  "UsageType", "CardFaction", "CardSchool", "ConsumeMP", "SellGold", "CardScore", "IconName") VALUES
  (5101, 'Iron_Wall', 15101, 5101, 1, 1, 1, 1, 2, 2, 1, 6, 10, 2, 'Card_IronWall'),
  (5102, 'War_Cry', 15102, 5102, 1, 2, 1, 1, 3, 2, 1, 9, 20, 3, 'Card_WarCry'),
  (5201, 'Frost_Shield', 15201, 5201, 2, 1, 1, 1, 2, 1, 3, 7, 10, 2, 'Card_FrostShield'),
  (5202, 'Mana_Surge', 15202, 5202, 2, 2, 1, 1, 3, 1, 5, 10, 20, 3, 'Card_ManaSurge'),
  (5301, 'Smoke_Veil', 15301, 5301, 3, 1, 1, 1, 2, 7, 6, 5, 10, 2, 'Card_SmokeVeil'),
  (5302, 'Ambush', 15302, 5302, 3, 2, 1, 1, 3, 7, 6, 9, 20, 3, 'Card_Ambush'),
  (5401, 'First_Aid', 15401, 5401, 0, 1, 1, 1, 2, 1, 1, 4, 5, 1, 'Card_FirstAid');

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (15101, '철벽'), (15102, '함성'), (15201, '서리 방패'), (15202, '마력 해방'), (15301, '연막'), (15302, '매복'),
  (15401, '응급 처치');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (15101, 'Iron Wall'), (15102, 'War Cry'), (15201, 'Frost Shield'), (15202, 'Mana Surge'), (15301, 'Smoke Veil'),
  (15302, 'Ambush'), (15401, 'First Aid');

-- The enchant tab's texts: the guide, the two level lines, the questions and
-- refusals of its page, and the titles of its result.
INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (10701, 'Card_Enchant_SelectGuide', 'Card_Enchant_SelectGuide', 10701),
  (10704, 'Card_Enchant_Buy', 'Card_Enchant_Buy', 10704),
  (10705, 'Card_Enchant_ExtractDark', 'Card_Enchant_ExtractDark', 10705),
  (10706, 'Card_Enchant_CardLevel', 'Card_Enchant_CardLevel', 10706),
  (10710, 'Card_Enchant_Res_Success', 'Card_Enchant_Res_Success', 10710),
  (10711, 'Card_Enchant_Res_Fail', 'Card_Enchant_Res_Fail', 10711),
  (10716, 'Card_Enchant_Enchant_PopUp', 'Card_Enchant_Enchant_PopUp', 10716),
  (10719, 'Card_Enchant_ShortageGold_PopUp', 'Card_Enchant_ShortageGold_PopUp', 10719),
  (10730, 'Card_Enchant_Enchant_UnablePopUp', 'Card_Enchant_Enchant_UnablePopUp', 10730);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (10701, '강화할 카드를 선택하세요.'), (10704, '재료가 부족합니다. 상점으로 이동할까요?'),
  (10705, '암흑석이 부족합니다. 카드를 추출할까요?'), (10706, '레벨 {0}'), (10710, '강화 성공'), (10711, '강화 실패'),
  (10716, '카드를 강화할까요?'), (10719, '골드가 부족합니다. 상점으로 이동할까요?'), (10730, '강화할 수 없는 카드입니다.');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (10701, 'Choose a card to enchant.'), (10704, 'Not enough materials. Go to the shop?'),
  (10705, 'Not enough dark stones. Extract cards?'), (10706, 'Level {0}'), (10710, 'Enchanted'),
  (10711, 'The enchantment failed'), (10716, 'Enchant the card?'), (10719, 'Not enough gold. Go to the shop?'),
  (10730, 'This card cannot be enchanted.');
