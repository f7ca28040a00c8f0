-- The shop's and the box's side of the day: the rarities whose names and
-- colours the item popups show, what the Warrior's box may hold as its
-- roulette rolls, and the interface texts of the shop, its purchase popup,
-- the box popup, the box's result and the account window a guest sees over
-- the shop.

INSERT INTO "Type_ItemRare" ("ID", "DevName", "Name_Lang", "Name_Ref", "IconFrame", "Color") VALUES
  (1, 'Normal', 26001, 'Normal', 'IconFrame_Normal', 'FFFFFF'),
  (2, 'Rare', 26002, 'Rare', 'IconFrame_Rare', '4FA3FF'),
  (3, 'Hero', 26003, 'Hero', 'IconFrame_Hero', 'C77DFF');

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES (26001, '일반'), (26002, '희귀'), (26003, '영웅');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES (26001, 'Normal'), (26002, 'Rare'), (26003, 'Hero');

-- The roulette of the Warrior's box rolls over its four kinds of content.
INSERT INTO "Reward_LotteryBoxItem" ("ID", "RewardGroup", "RewardGrade", "RewardItem", "ItemCount", "Chance") VALUES
  (1, 301, 1, 14011, 1, 25), (2, 301, 1, 14004, 2, 25), (3, 301, 1, 14101, 1, 25), (4, 301, 1, 14302, 1, 25);

INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (6, 'SkillLabel', 'SkillLabel', 6),
  (8014, 'Item_Info_Job', 'Item_Info_Job', 8014),
  (8015, 'Item_Info_AllJob', 'Item_Info_AllJob', 8015),
  (8042, 'Item_Info_BTN_Use', 'Item_Info_BTN_Use', 8042),
  (8044, 'Item_Info_BTN_Open', 'Item_Info_BTN_Open', 8044),
  (8059, 'Item_Info_PopUp_UseControlBar', 'Item_Info_PopUp_UseControlBar', 8059),
  (8065, 'Item_Info_PopUp_Itembox_MoreUse', 'Item_Info_PopUp_Itembox_MoreUse', 8065),
  (230019, 'Shop_EquipOpen_BTN_MoreOpen', 'Shop_EquipOpen_BTN_MoreOpen', 230019),
  (230027, 'Shop_PopUp_BuyComplete', 'Shop_PopUp_BuyComplete', 230027),
  (9000616, 'Item_DetailInfo_UseLevel', 'Item_DetailInfo_UseLevel', 9000616),
  (9001042, 'Option_GameInfo_AccountLinkage', 'Option_GameInfo_AccountLinkage', 9001042),
  (9001204, 'TopBar_ContentsName_Shop', 'TopBar_ContentsName_Shop', 9001204);

INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (6, '{0}. {1}'), (8014, '{0} 전용'), (8015, '모든 직업'), (8042, '사용'), (8044, '열기'),
  (8059, '몇 개를 사용하시겠습니까?'), (8065, '{0}개 더 열기'), (230019, '하나 더 구매 {0}'),
  (230027, '구매가 완료되었습니다.'), (9000616, '사용 레벨 {0}'), (9001042, '계정 연동'), (9001204, '상점');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (6, '{0}. {1}'), (8014, '{0} only'), (8015, 'Every job'), (8042, 'Use'), (8044, 'Open'),
  (8059, 'How many to use?'), (8065, 'Open {0} more'), (230019, 'Buy another {0}'),
  (230027, 'Your purchase is complete.'), (9000616, 'Level {0}'), (9001042, 'Account linkage'), (9001204, 'Shop');
