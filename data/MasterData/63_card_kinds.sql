-- The first cards of each class (06_items_cards.sql) with their school and
-- use, which the card faces show beside the rarity.
UPDATE "Card" SET "CardSchool" = 1, "UsageType" = 1 WHERE "ID" = 5001;
UPDATE "Card" SET "CardSchool" = 2, "UsageType" = 1 WHERE "ID" = 5002;
UPDATE "Card" SET "CardSchool" = 6, "UsageType" = 1 WHERE "ID" = 5003;

-- The schools' pages of the card loading page: what each school is and does.
INSERT INTO "School_Info" ("ID", "School", "SchoolIcon", "SchoolScript_Lang", "Effect_Lang") VALUES
  (1, 1, 'School_Nothing', 630001, 630011),
  (2, 2, 'School_Fire', 630002, 630012),
  (3, 3, 'School_Water', 630003, 630013),
  (4, 4, 'School_Tree', 630004, 630014),
  (5, 5, 'School_Holy', 630005, 630015),
  (6, 6, 'School_Dark', 630006, 630016);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (630001, '어느 원소에도 기대지 않고 몸과 무기로 싸웁니다.'),
  (630002, '타오르는 불길로 적을 몰아붙입니다.'),
  (630003, '차가운 물결로 몸을 지키고 적을 묶습니다.'),
  (630004, '자라나는 나무의 힘으로 상처를 다독입니다.'),
  (630005, '맑은 빛으로 아군을 감싸고 어둠을 물리칩니다.'),
  (630006, '그림자에 숨어 적의 빈틈을 찌릅니다.'),
  (630011, '막히는 속성이 없어 어떤 적에게도 고르게 통합니다.'),
  (630012, '불에 약한 나무 속성의 적에게 더 큰 피해를 줍니다.'),
  (630013, '물에 약한 불 속성의 적에게 더 큰 피해를 줍니다.'),
  (630014, '나무에 약한 물 속성의 적에게 더 큰 피해를 줍니다.'),
  (630015, '신성에 약한 암흑 속성의 적에게 더 큰 피해를 줍니다.'),
  (630016, '암흑에 약한 신성 속성의 적에게 더 큰 피해를 줍니다.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (630001, 'Fights with body and weapon, leaning on no element.'),
  (630002, 'Drives the enemy back with roaring flames.'),
  (630003, 'Guards the body and binds the enemy with cold waves.'),
  (630004, 'Soothes wounds with the strength of growing trees.'),
  (630005, 'Shields allies in clear light and drives back the dark.'),
  (630006, 'Hides in shadow and strikes where the enemy is open.'),
  (630011, 'Nothing resists it: it hits every enemy alike.'),
  (630012, 'Deals more damage to tree enemies, who fear fire.'),
  (630013, 'Deals more damage to fire enemies, who fear water.'),
  (630014, 'Deals more damage to water enemies, who fear trees.'),
  (630015, 'Deals more damage to dark enemies, who fear the holy light.'),
  (630016, 'Deals more damage to holy enemies, who fear the dark.');
