-- The stone desert's keepers, north of the gate: the relic-box keeper, the
-- secret shop and the adamantium keeper sell their goods for relic pieces,
-- gold and oriharcon; the card maker makes cards from a material and gold.
-- Each stands in the field (tools/standins/SampleWorld.cpp places them) with a
-- button over the head, shown while the avatar is near; a touch on the keeper
-- walks up to it and the button's shortcut opens the keeper's window. Their
-- talk panels play the lines of Npc_Contents.

INSERT INTO "Npc" ("ID", "DevName", "NPCName_Lang", "SubName_Lang", "NPCType", "OpenFiedID", "PrefabFolder",
  "Prefab", "Scale", "WalkSpeed", "RunSpeed", "Icon") VALUES
  (50001, 'CardMaker_Oren', 720001, 720011, 5, 1001, 'Npc', 'Npc_Gate', 1.0, 1.5, 3.0, 'Face_Npc_Oren'),
  (50002, 'RelicKeeper_Tova', 720002, 720012, 3, 1001, 'Npc', 'Npc_Gate', 1.0, 1.5, 3.0, 'Face_Npc_Tova'),
  (50003, 'SecretKeeper_Vex', 720003, 720013, 4, 1001, 'Npc', 'Npc_Gate', 1.0, 1.5, 3.0, 'Face_Npc_Vex'),
  (50004, 'AdamantiumKeeper_Brann', 720004, 720014, 6, 1001, 'Npc', 'Npc_Gate', 1.0, 1.5, 3.0, 'Face_Npc_Brann');

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (720001, '카드 장인 오렌'), (720002, '유물 상인 토바'), (720003, '비밀 상인 벡스'), (720004, '대장장이 브란'),
  (720011, '카드 제작'), (720012, '유물 상점'), (720013, '비밀 상점'), (720014, '아다만티움 상점'),
  (720021, '카드 제작'), (720022, '유물 상점'), (720023, '비밀 상점'), (720024, '아다만티움 상점');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (720001, 'Oren the Card Maker'), (720002, 'Tova the Relic Trader'), (720003, 'Vex the Secret Trader'),
  (720004, 'Brann the Smith'),
  (720011, 'Card making'), (720012, 'Relic shop'), (720013, 'Secret shop'), (720014, 'Adamantium shop'),
  (720021, 'Card making'), (720022, 'Relic shop'), (720023, 'Secret shop'), (720024, 'Adamantium shop');

-- The windows the keepers' buttons open (Type_UIWindow), by the shortcut
-- commands they name.
INSERT INTO "Type_UIWindow" ("ID", "DevName", "Name_Lang", "Name_Ref", "MinLevel", "Color") VALUES
  (51, 'Card_Making', 720021, 'Card_Making', 1, 'FFFFFF'),
  (52, 'RelicBox', 720022, 'RelicBox', 1, 'FFFFFF'),
  (53, 'ShopSecret', 720023, 'ShopSecret', 1, 'FFFFFF'),
  (54, 'Adamantium', 720024, 'Adamantium', 1, 'FFFFFF');

INSERT INTO "Npc_Button" ("ID", "Npc", "NpcType", "Radius", "IconName", "FieldBTN_Lang", "Shortcut") VALUES
  (1, 50001, 5, 3, 'Btn_Npc_CardMaking', 720021, 51),
  (2, 50002, 3, 3, 'Btn_Npc_Shop', 720022, 52),
  (3, 50003, 4, 3, 'Btn_Npc_Shop', 720023, 53),
  (4, 50004, 6, 3, 'Btn_Npc_Shop', 720024, 54);

-- What each keeper says in its window: the greeting (state 1, repeated while
-- the window is open); the card maker also talks over the ready page (2) and
-- when the player goes back to the list (3).
INSERT INTO "Npc_Contents" ("ID", "Npc", "NpcState", "NpcAni", "NpcAniLoop", "UIGameString") VALUES
  (1, 50001, 1, 'World_UI_Idle', 'World_UI_Idle', 720101),
  (2, 50001, 2, 'World_UI_Idle', 'World_UI_Idle', 720102),
  (3, 50001, 3, 'World_UI_Idle', 'World_UI_Idle', 720103),
  (4, 50002, 1, 'World_UI_Idle', 'World_UI_Idle', 720104),
  (5, 50003, 1, 'World_UI_Idle', 'World_UI_Idle', 720105),
  (6, 50004, 1, 'World_UI_Idle', 'World_UI_Idle', 720106);

INSERT INTO "Type_UIGameString" ("ID", "DevName", "Name_Ref", "Name_Lang") VALUES
  (720101, 'NpcTalk_CardMaker_Open', 'NpcTalk_CardMaker_Open', 720101),
  (720102, 'NpcTalk_CardMaker_Ready', 'NpcTalk_CardMaker_Ready', 720102),
  (720103, 'NpcTalk_CardMaker_Back', 'NpcTalk_CardMaker_Back', 720103),
  (720104, 'NpcTalk_RelicKeeper_Open', 'NpcTalk_RelicKeeper_Open', 720104),
  (720105, 'NpcTalk_SecretKeeper_Open', 'NpcTalk_SecretKeeper_Open', 720105),
  (720106, 'NpcTalk_AdamantiumKeeper_Open', 'NpcTalk_AdamantiumKeeper_Open', 720106);
INSERT INTO "Lang_UIString_Kor" ("ID", "Text") VALUES
  (720101, '어떤 카드를 만들어 줄까?'), (720102, '재료와 골드만 있으면 금방이지.'),
  (720103, '다른 카드도 골라 보게.'), (720104, '유물 조각을 모아 오면 좋은 물건과 바꿔 주지.'),
  (720105, '오늘만 파는 물건이 있다네. 서두르게.'), (720106, '오리하르콘이라면 얼마든지 받아 주지.');
INSERT INTO "Lang_UIString_Eng" ("ID", "Text") VALUES
  (720101, 'Which card shall I make for you?'), (720102, 'With the material and the gold it is done in no time.'),
  (720103, 'Have a look at the other cards too.'),
  (720104, 'Bring me relic pieces and I will trade you something good.'),
  (720105, 'Some goods are on sale today only. Be quick.'), (720106, 'Oriharcon is always welcome here.');

-- The keepers' goods (NPC_ShopSecret): the secret shop's group 1 for gold
-- (relic pieces, thirty a character, oriharcon and an ancient card pack,
-- twenty a character), the relic-box keeper's fortune feather for a relic
-- piece, the adamantium keeper's enchant stone for an oriharcon.
INSERT INTO "NPC_ShopSecret" ("ID", "NpcType", "GroupID", "TabOrderValue", "ProductDevName", "ProductName_Lang",
  "ItemID", "ItemCount", "PriceType", "PriceCount", "IconName", "IconFrame", "NoticeScript_Lang",
  "DetailScript_Lang", "AccountLimit", "MonthlyLimit", "CharLimit") VALUES
  (7301, 4, 1, 1, 'Secret_RelicPiece', 720201, 10007, 1, 1, 50, 'Item_RelicPiece_01', 'IconFrame_Rare', 720211,
   720221, 0, 0, 30),
  (7302, 4, 1, 2, 'Secret_Oriharcon', 720202, 10005, 1, 1, 50, 'Item_Oriharcon_01', 'IconFrame_Normal', 720212,
   720222, 0, 0, 0),
  (7303, 4, 1, 3, 'Secret_AncientCardPack', 720203, 14303, 1, 1, 200, 'Item_CardPack_02', 'IconFrame_Hero', 720213,
   720223, 0, 0, 20),
  (7201, 3, 0, 1, 'Relic_FortuneFeather', 720204, 14103, 1, 9, 1, 'Item_FortuneFeather_01', 'IconFrame_Rare', 0, 0,
   0, 0, 0),
  (7401, 6, 0, 1, 'Adamantium_EnchantStone', 720205, 14101, 1, 10, 1, 'Item_EnchantStone_01', 'IconFrame_Normal', 0,
   0, 0, 0, 0);

INSERT INTO "Lang_ContentString_Kor" ("ID", "Text") VALUES
  (720201, '유물 조각'), (720202, '오리하르콘'), (720203, '고대의 카드팩'), (720204, '행운의 깃털'), (720205, '강화석'),
  (720211, '유물 상인이 찾는 조각입니다.'), (720212, '대장장이가 받는 금속입니다.'),
  (720213, '레벨 9 카드 두 장이 들어 있습니다.'),
  (720221, '희귀'), (720222, '일반'), (720223, '영웅');
INSERT INTO "Lang_ContentString_Eng" ("ID", "Text") VALUES
  (720201, 'Relic Piece'), (720202, 'Oriharcon'), (720203, 'Ancient Card Pack'), (720204, 'Fortune Feather'),
  (720205, 'Enchant Stone'),
  (720211, 'The pieces the relic trader is after.'), (720212, 'The metal the smith takes.'),
  (720213, 'Holds two cards of the ninth level.'),
  (720221, 'Rare'), (720222, 'Normal'), (720223, 'Hero');

-- The keepers' names over their heads in the field.
UPDATE "Npc" SET "FieldName_Lang" = "NPCName_Lang" WHERE "ID" IN (50001, 50002, 50003, 50004);
