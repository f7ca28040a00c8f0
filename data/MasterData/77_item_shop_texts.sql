-- The general shop's banners and the notice line of each goods, and the
-- description of the secret trader's ancient card pack (its item comes with
-- the card rows, after the item descriptions of 71_content_names.sql).

-- Two banners rotate on each bar: the left one ("Left") opens the card and
-- the gold tabs, the right one ("Right") the equipment and the consumables.
INSERT INTO "Store_Notice" ("ID", "OS", "Notice_Pos", "OrderValue", "Sprite", "Script_Lang", "LinkedStoreTab") VALUES
  (1, 1, 'Left', 1, 'Banner_CardPack', 752001, 2),
  (2, 1, 'Left', 2, 'Banner_Gold', 752002, 4),
  (3, 1, 'Right', 1, 'Banner_WarriorBox', 752003, 1),
  (4, 1, 'Right', 2, 'Banner_EnchantStone', 752004, 6);

UPDATE "Store_Goods" SET "NoticeScript_Lang" = 752011 WHERE "ID" = 16001;
UPDATE "Store_Goods" SET "NoticeScript_Lang" = 752012 WHERE "ID" = 16002;
UPDATE "Store_Goods" SET "NoticeScript_Lang" = 752013 WHERE "ID" = 16003;
UPDATE "Store_Goods" SET "NoticeScript_Lang" = 752014 WHERE "ID" = 16004;
UPDATE "Store_Goods" SET "NoticeScript_Lang" = 752015 WHERE "ID" = 16005;
UPDATE "Store_Goods" SET "NoticeScript_Lang" = 752016 WHERE "ID" = 16006;
UPDATE "Store_Goods" SET "NoticeScript_Lang" = 752017 WHERE "ID" = 16007;
UPDATE "Store_Goods" SET "NoticeScript_Lang" = 752019 WHERE "ID" = 16008;
UPDATE "Store_Inapp" SET "NoticeScript_Lang" = 752018 WHERE "ID" = 16101;

UPDATE "Item" SET "Script_Lang" = 752021 WHERE "ID" = 14303;

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (752001, '고대의 카드팩에서 사막 폭풍을 만나 보세요'),
  (752002, '강화와 제작에 쓸 골드를 넉넉하게'),
  (752003, '전사의 상자: 무엇이 나올까요?'),
  (752004, '강화석으로 장비를 더 단단하게'),
  (752011, '검, 물약, 강화석, 카드팩 중 하나가 나옵니다'),
  (752012, '장비 강화의 재료입니다'),
  (752013, 'HP를 회복하는 물약 5개'),
  (752014, '한 시간 동안 사막의 축복을 받습니다'),
  (752015, '사막 폭풍 카드 두 장이 들어 있습니다'),
  (752016, '골드 1,000을 바로 받습니다'),
  (752017, '데나 100을 바로 받습니다'),
  (752018, '크리스탈 100개를 받습니다'),
  (752019, '활력을 40 회복합니다'),
  (752021, '열면 사막 폭풍 카드 두 장을 얻습니다.');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (752001, 'Meet the Desert Storm in the Ancient Card Pack'),
  (752002, 'Plenty of gold for reinforcing and crafting'),
  (752003, 'The Warrior Box: what will come out?'),
  (752004, 'Harden your gear with Enchant Stones'),
  (752011, 'A sword, potions, a stone or a card pack'),
  (752012, 'Material for reinforcing gear'),
  (752013, 'Five potions that restore HP'),
  (752014, 'The desert''s blessing for an hour'),
  (752015, 'Holds two Desert Storm cards'),
  (752016, '1,000 gold at once'),
  (752017, '100 dena at once'),
  (752018, '100 crystals'),
  (752019, 'Gives back 40 vitality'),
  (752021, 'Opened, it gives two Desert Storm cards.');
