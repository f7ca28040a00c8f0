-- The loading pages. The tip page shows row 1 or 2, the scenario page (on the
-- way to the character selection and into the open fields) row 4 or 5: the
-- story and who tells it. Rows of kind 7 are the awakening page's tips.
INSERT INTO "Loading" ("ID", "LoadingType", "Script01_Lang", "Script02_Lang") VALUES
  (1, 1, 660001, 660002),
  (2, 1, 660003, 660004),
  (4, 2, 660011, 660012),
  (5, 2, 660013, 660014),
  (7, 7, 660021, 0),
  (8, 7, 660022, 0);

-- The cards the card loading pages show, per class: the card page (kind 3),
-- the school page (kind 6) and the awakening page (kind 7: the card before,
-- MaterialCardID, and after, CardID).
INSERT INTO "Loading_Card" ("ID", "LoadingType", "Job", "CardID", "MaterialCardID") VALUES
  (1, 3, 1, 5001, 0), (2, 3, 1, 5101, 0), (3, 3, 1, 5102, 0),
  (4, 3, 2, 5002, 0), (5, 3, 2, 5201, 0), (6, 3, 2, 5202, 0),
  (7, 3, 3, 5003, 0), (8, 3, 3, 5301, 0), (9, 3, 3, 5302, 0),
  (11, 6, 1, 5001, 0), (12, 6, 1, 5011, 0),
  (13, 6, 2, 5002, 0), (14, 6, 2, 5201, 0),
  (15, 6, 3, 5003, 0), (16, 6, 3, 5301, 0),
  (21, 7, 1, 5012, 5011);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (660001, 'MP가 모자라면 비용이 낮은 카드부터 내 보세요.'),
  (660002, '덱은 자동 구성으로 한 번에 채울 수 있습니다.'),
  (660003, '카드를 강화하면 같은 카드라도 더 큰 힘을 냅니다.'),
  (660004, '출석만 해도 매일 보상을 받을 수 있습니다.'),
  (660011, '돌사막의 성문에 고블린이 다시 나타났다. 누군가는 동굴로 가야 한다.'),
  (660012, '성문 경비병 한스'),
  (660013, '지하의 길은 아직 아무도 끝까지 걸어 본 적이 없다.'),
  (660014, '정찰병 리아'),
  (660021, '각성한 카드는 같은 이름이라도 전혀 다른 힘을 냅니다.'),
  (660022, '카드 창의 각성 탭에서 카드를 각성할 수 있습니다.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (660001, 'Short of MP? Play your cheapest cards first.'),
  (660002, 'The automatic build fills a deck in one go.'),
  (660003, 'An enchanted card hits harder than its plain copy.'),
  (660004, 'Just attending each day earns a reward.'),
  (660011, 'Goblins are back at the gate of the stone desert. Someone must go into the cave.'),
  (660012, 'Hans, guard of the gate'),
  (660013, 'Nobody has yet walked the road below to its end.'),
  (660014, 'Ria the scout'),
  (660021, 'An awakened card has powers of its own, even under the same name.'),
  (660022, 'Cards are awakened on the awakening tab of the card window.');
