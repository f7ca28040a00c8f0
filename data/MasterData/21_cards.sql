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
